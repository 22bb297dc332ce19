import QtQuick 2.15
import QtTest 1.2

// A favorite keeps the unit its values were typed in: stored with the star in one unit and
// reopened from the favorites list after the unit was switched, its page builds the very call
// the row stores, says in which unit it was saved, and builds every other control's call in that
// unit too. Rows stored without a unit take the unit under which their call is built again.
FavoritesTestCase {
    id: testCase
    name: "FavoritesUnits"
    startsWindow: false

    readonly property int mm: 0
    readonly property int inch: 1

    // Each key of `values` through the value object's setter: { Radius: 5 } calls setRadius(5).
    function fill(object, values) {
        object.setDefaults()
        for (var key in values)
            object["set" + key](values[key])
    }

    // The unit as the settings page switches it.
    function setUnit(unit) {
        app.settings.indexOfMeasurement = unit
        app.window.indexOfMeasurement = unit
    }

    // End mill, initial measurement of length and radius, with single-cutting-edge monitoring:
    // the offsets of its laser call take the unit's allowance.
    function laser(control) {
        return { object: toolLaser, hostRow: indexRaylance, hostLoader: "loaderLaserCyclePage",
                 favoriteLoader: "loaderFavoriteLaserCyclePage",
                 values: { ControlIndex: control, Nr: 20100, MeasurementNr: 13, Name: "End mill", Radius: 5,
                           CornerRadius: 0.5, NumberCuttingEdges: 4, BreakageToleranceR: 0.1, HCode: 12,
                           DCode: 32 } }
    }

    // Heidenhain (3 in the full control list) writes the probing resolution of the unit.
    function toolSetting(loader, measurementNr) {
        return { object: toolZProbe, hostRow: indexToolSettingProbe, hostLoader: "loader" + loader,
                 favoriteLoader: "loaderFavorite" + loader,
                 values: { ControlIndex: 3, Nr: 20100, MeasurementNr: measurementNr, Name: "End mill", Radius: 5,
                           CornerRadius: 0.5, WearToleranceL: 0.02, WearToleranceR: 0.02, TCTolerance: 0.01 } }
    }

    // Single point on Fanuc (2 in the touch-probe list): no value of its call depends on the unit.
    readonly property var touchProbe: ({
        object: workpieceMeasurement, hostRow: indexTouchProbe, hostLoader: "loaderTouchProbeCyclePage",
        favoriteLoader: "loaderFavoriteTouchProbeCyclePage",
        values: { ControlIndex: 2, Nr: 50100, Name: "Single point", DimensionAbsolute: true,
                  TouchingPositionX: -12.5, NominalPosX: -10, PositionTolerance: 0.1, NumberWCS: "54" } })

    // Stores the favorite of `product` with the star while the unit is `unit`; answers its row.
    function store(product, unit, name) {
        app.start(true, { indexOfMeasurement: unit })
        fill(product.object, product.values)
        var row = road.store(product.hostRow, product.hostLoader, name)
        compare(favoritesModel.getUnit(row), unit, "the row keeps its unit")
        return row
    }

    // Reopens the favorite at `row` and checks the unit its page builds in and says.
    function reopen(product, row, unit) {
        var favorites = road.openFavorites()
        var page = road.reopen(favorites, row, product.favoriteLoader)
        compare(page.unitIndex, unit, "the page builds in the unit")
        var note = road.findIn(page, "unitNote")
        compare(note.visible, unit !== app.window.indexOfMeasurement, "the page says the unit when it differs")
        if (note.visible) {
            compare(note.text, unit === inch ? "Saved in inch" : "Saved in mm")
            // a note, in the colour of the page's text, not the red of a warning
            verify(Qt.colorEqual(note.color, app.window.primaryColor), "note drawn in " + note.color)
        }
        return page
    }

    function leave(product) {
        app.back()
        tryCompare(app.find(product.favoriteLoader), "active", false)
    }

    // Every product, stored in one unit and reopened in the other: the stored call again, in the
    // stored unit; then the same row as a row stored before units were kept (no unit), which
    // takes the unit under which its call is built again. A touch-probe call reads the same in
    // both units, so such a row takes the unit setting.
    function test_reopenedFavoriteBuildsItsStoredCall_data() {
        var products = [
            { tag: "laser Fanuc", product: laser(1) },
            { tag: "laser Siemens", product: laser(6) },
            { tag: "laser Heidenhain", product: laser(2) },
            { tag: "1D Heidenhain", product: toolSetting("ZProbeCyclePage", 10) },
            { tag: "3D Heidenhain", product: toolSetting("ZProbe3DCyclePage", 13) },
            { tag: "touch probe Fanuc", product: touchProbe, sameInBothUnits: true }
        ]
        var rows = []
        products.forEach(function (p) {
            [[mm, inch], [inch, mm]].forEach(function (units) {
                rows.push({ tag: p.tag + (units[0] === mm ? ", saved in mm" : ", saved in inch"),
                            product: p.product, saved: units[0], now: units[1],
                            olderRowUnit: p.sameInBothUnits ? units[1] : units[0] })
            })
        })
        return rows
    }

    function test_reopenedFavoriteBuildsItsStoredCall(data) {
        var row = store(data.product, data.saved, data.tag)
        var storedCall = favoritesModel.getCycleCall(row)
        setUnit(data.now)

        var page = reopen(data.product, row, data.saved)
        compare(page.callTextToStore(), storedCall)
        leave(data.product)

        compare(testSupport.runSql("UPDATE FavoriteTable SET Unit = NULL"), [])
        favoritesModel.updateModel()
        compare(favoritesModel.getUnit(row), -1)
        page = reopen(data.product, row, data.olderRowUnit)
        compare(page.callTextToStore(), storedCall)
    }

    // The star of a tool product's page lights for a favorite of its values stored in the page's
    // unit: the same numbers typed in the other unit are another call, and the star stays dark.
    function test_starHoldsToTheUnit_data() {
        return [
            { tag: "laser", product: laser(1) },
            { tag: "1D", product: toolSetting("ZProbeCyclePage", 10) },
            { tag: "3D", product: toolSetting("ZProbe3DCyclePage", 13) }
        ]
    }

    function test_starHoldsToTheUnit(data) {
        var product = data.product
        store(product, mm, data.tag)
        ;[{ unit: inch, lit: false }, { unit: mm, lit: true }].forEach(function (c) {
            setUnit(c.unit)
            fill(product.object, product.values)
            var page = road.openCyclePage(product.hostRow, product.hostLoader)
            compare(road.findIn(page, "buttonAddFavorites").favorite, c.lit, c.unit === mm ? "in mm" : "in inch")
            road.leaveCyclePage(product.hostRow, product.hostLoader)
        })
    }

    // A row without a unit whose call neither unit builds again (changed outside the program)
    // takes the unit setting, as before units were kept.
    function test_callOfNeitherUnitTakesTheSetting() {
        var product = laser(1)
        var row = store(product, mm, "Mill")
        compare(testSupport.runSql("UPDATE FavoriteTable SET Unit = NULL, CycleCall = 'G65 P9603 H12.'"), [])
        favoritesModel.updateModel()
        setUnit(inch)
        var page = reopen(product, row, inch)
        compare(page.callTextToStore(), "G65 P9603 H12. D32. B3. Z0.51968 X4.48032 C4. Q0.1")
    }

    // Another control chosen on a reopened favorite builds its call in the favorite's unit.
    function test_otherControlKeepsTheUnit_data() {
        return [
            { tag: "laser mm favorite, inch setting", product: laser(1), saved: mm, now: inch,
              calls: [[6, "VL9903(3, , , 1, 4, , , 4, 0.1)"],
                      [0, "G65 P8603 H12. D32. B3. Z1. X4. C4. Q0.1"]],
              heidenhain: 2, resolution: "Q362=0.01" },
            { tag: "3D inch favorite, mm setting", product: toolSetting("ZProbe3DCyclePage", 13), saved: inch,
              now: mm, calls: [], heidenhain: 3, resolution: "Q362=0.0004" }
        ]
    }

    function test_otherControlKeepsTheUnit(data) {
        var product = Object.assign({}, data.product)
        product.values = Object.assign({}, product.values, { ControlIndex: data.heidenhain === 2 ? 1 : 2,
                                                            HCode: 12, DCode: 32 })
        var row = store(product, data.saved, data.tag)
        setUnit(data.now)
        var page = reopen(product, row, data.saved)
        var box = road.findIn(page, "controlComboBox")
        data.calls.forEach(function (c) {
            box.currentIndex = c[0]
            compare(page.callTextToStore(), c[1])
        })
        box.currentIndex = data.heidenhain
        verify(page.callTextToStore().indexOf(data.resolution) !== -1, page.callTextToStore())
        compare(page.unitIndex, data.saved)
    }
}
