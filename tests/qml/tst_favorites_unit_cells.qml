import QtQuick 2.15
import QtTest 1.2

// The unit a reopened favorite builds in, by its Unit cell and its stored call: the unit under
// which the page builds the stored call again, the stored unit tried first (without one, the unit
// setting); where neither unit does (the call was changed outside the program), the stored unit,
// else the setting. So a cell that contradicts its call (a mm call marked 1, changed outside the
// program) never turns the call into the other unit's, and an empty cell is no unit, as NULL is.
// The touch-probe call reads the same in both units: its page takes the stored unit, else the
// setting.
FavoritesTestCase {
    id: testCase
    name: "FavoriteUnitCells"

    readonly property int mm: 0
    readonly property int inch: 1

    // A Fanuc end mill with single-cutting-edge monitoring: the offsets of its call take the
    // unit's allowance.
    readonly property string laserMm: "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1"
    readonly property string laserInch: "G65 P9603 H12. D32. B3. Z0.51968 X4.48032 C4. Q0.1"
    readonly property string probeCall: "VP9700(1, , , 1, 2, 3, , 7, 0.1, 4, 5, 6)"

    readonly property var laser: ({
        loader: "loaderFavoriteLaserCyclePage",
        add: function (call) {
            stored.addTool(0, { radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1,
                                hCode: 12, dCode: 32, call: call })
        }
    })
    readonly property var touchProbe: ({
        loader: "loaderFavoriteTouchProbeCyclePage",
        add: function (call) { stored.addTouchProbe({ call: call }) }
    })

    function test_unitCellAndStoredCall_data() {
        var changed = "G65 P9603 H12."
        var rows = [
            // cell, stored call, unit setting, the unit the page builds in, the call it shows
            ["NULL", laserMm, inch, mm, laserMm],
            ["''", laserMm, inch, mm, laserMm],
            ["0", laserMm, inch, mm, laserMm],
            ["1", laserMm, inch, mm, laserMm],
            ["NULL", laserInch, mm, inch, laserInch],
            ["''", laserInch, mm, inch, laserInch],
            ["0", laserInch, mm, inch, laserInch],
            ["1", laserInch, mm, inch, laserInch],
            ["NULL", changed, inch, inch, laserInch],
            ["''", changed, inch, inch, laserInch],
            ["0", changed, inch, mm, laserMm],
            ["1", changed, mm, inch, laserInch]
        ].map(function (r) {
            var kind = r[1] === laserMm ? "mm call" : r[1] === laserInch ? "inch call" : "changed call"
            return { tag: "laser, " + r[0] + ", " + kind, product: laser, cell: r[0], call: r[1], setting: r[2],
                     unit: r[3], shown: r[4] }
        })
        return rows.concat([
            ["NULL", probeCall, inch, inch],
            ["''", probeCall, inch, inch],
            ["0", probeCall, inch, mm],
            ["1", probeCall, mm, inch],
            ["NULL", "VP9700(1)", mm, mm],
            ["''", "VP9700(1)", inch, inch],
            ["0", "VP9700(1)", inch, mm],
            ["1", "VP9700(1)", mm, inch]
        ].map(function (r) {
            return { tag: "touch probe, " + r[0] + (r[1] === probeCall ? ", its call" : ", changed call"),
                     product: touchProbe, cell: r[0], call: r[1], setting: r[2], unit: r[3], shown: probeCall }
        }))
    }

    function test_unitCellAndStoredCall(data) {
        app.settings.indexOfMeasurement = data.setting
        app.window.indexOfMeasurement = data.setting
        data.product.add(data.call)
        compare(testSupport.runSql("UPDATE FavoriteTable SET Unit = " + data.cell), [])
        favoritesModel.updateModel()

        var page = road.reopen(road.openFavorites(), 0, data.product.loader)
        compare(page.unitIndex, data.unit, "the page builds in the unit")
        compare(page.callTextToStore(), data.shown)
        var note = road.findIn(page, "unitNote")
        compare(note.visible, data.unit !== data.setting, "the page says the unit when it differs")
        if (note.visible)
            compare(note.text, data.unit === inch ? "Saved in inch" : "Saved in mm")
    }
}
