import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2
import "qrc:/qml/CallText.js" as CallText

// Reopening stored favorites from the favorites list on the real main window: laser favorites
// stored with the star of the laser cycle page come back in favorite mode with the very call
// they were stored with; the full-screen view and back navigation on the favorites stack.
FavoritesTestCase {
    id: testCase
    name: "FavoritesReopen"

    readonly property int fanuc: 1
    readonly property int heidenhain: 2
    readonly property int okuma: 5
    readonly property int siemens: 6

    // End mill, initial measurement of length and radius, with single-cutting-edge monitoring.
    readonly property var endMill: ({ nr: 20100, measurementNr: 13, name: "End mill", radius: 5, cornerRadius: 0.5,
                                      numberCuttingEdges: 4, breakageToleranceR: 0.1 })

    function findIn(root, name) {
        return road.findIn(root, name)
    }

    // Stores a laser favorite with the star of the laser cycle page, opened for `tool`.
    function storeLaserFavorite(control, tool, name) {
        toolLaser.setControlIndex(control)
        toolLaser.setNr(tool.nr)
        toolLaser.setMeasurementNr(tool.measurementNr)
        toolLaser.setName(tool.name)
        toolLaser.setDefaults()
        toolLaser.setRadius(tool.radius || 0)
        toolLaser.setCornerRadius(tool.cornerRadius || 0)
        toolLaser.setNumberCuttingEdges(tool.numberCuttingEdges || 0)
        toolLaser.setBreakageToleranceR(tool.breakageToleranceR || 0)
        toolLaser.setWearToleranceL(tool.wearToleranceL || 0)
        toolLaser.setWearToleranceR(tool.wearToleranceR || 0)
        toolLaser.setHCode(tool.hCode || 0)
        toolLaser.setDCode(tool.dCode || 0)
        return road.store(app.window.indexRaylance, "loaderLaserCyclePage", name)
    }

    // The rows of a Heidenhain pane, top to bottom.
    function paneRows(pane) {
        var layout = pane.contentItem.children[0]
        var rows = []
        for (var i = 0; i < layout.children.length; ++i) {
            var row = layout.children[i]
            if (row.children && row.children.length > 0 && row.children[0].text !== undefined)
                rows.push({ y: row.y, text: row.children[0].text })
        }
        rows.sort(function (a, b) { return a.y - b.y })
        return rows.map(function (r) { return r.text })
    }

    // The call as the page would store it again.
    function rebuiltCall(page) {
        if (page.controlIndex === heidenhain)
            return CallText.heidenhainStoredText(paneRows(findIn(page, "paneHeidenhain")),
                                                 paneRows(findIn(page, "paneToolTable")))
        return findIn(page, "cycleText").text
    }

    function test_reopenBuildsTheStoredCall_data() {
        return [
            { tag: "Fanuc with H and D", control: fanuc, tool: { hCode: 12, dCode: 32 },
              hdAvailable: true, noOptional: false, entry: false },
            { tag: "Siemens", control: siemens, tool: { hCode: 7, dCode: 7 },
              hdAvailable: true, noOptional: false, entry: false },
            { tag: "Heidenhain", control: heidenhain, tool: { measurementNr: 23, wearToleranceL: 0.02,
                                                              wearToleranceR: 0.02 },
              hdAvailable: false, noOptional: false, entry: false },
            { tag: "Okuma without H and D", control: okuma, tool: {},
              hdAvailable: false, noOptional: true, entry: false },
            { tag: "Fanuc with D only", control: fanuc, tool: { dCode: 5 },
              hdAvailable: false, noOptional: false, entry: true }
        ]
    }

    function test_reopenBuildsTheStoredCall(data) {
        var tool = Object.assign({}, endMill, data.tool)
        var row = storeLaserFavorite(data.control, tool, data.tag)
        var storedCall = favoritesModel.getCycleCall(row)
        verify(storedCall.length > 0)
        toolLaser.setDefaults()
        toolLaser.setRadius(9)

        var favorites = road.openFavorites()
        var page = road.reopen(favorites, road.rowNamed(data.tag), "loaderFavoriteLaserCyclePage")
        compare(page.isFavorite, true)
        compare(page.controlIndex, data.control)
        compare(page.toolID, tool.nr + tool.measurementNr)
        compare(rebuiltCall(page), storedCall)
        compare(page.hdAvailable, data.hdAvailable)
        compare(page.noOptionalHDParams, data.noOptional)
        compare(findIn(page, "paneInputHD").visible && findIn(page, "rowInfo").visible, data.entry,
                "tool-offset entry offered")
        verify(!findIn(page, "buttonAddFavorites").visible, "no star on a favorite")
        compare(toolLaser.getRadius(), 9, "reopening leaves the tool object alone")
    }

    // Half a character (a lone surrogate) in the name is stored as U+FFFD; the character after it
    // stays.
    function test_loneSurrogateInTheName() {
        var row = storeLaserFavorite(fanuc, Object.assign({ hCode: 12 }, endMill), "Mill \uD800X")
        compare(favoritesModel.getFavoriteName(row), "Mill \uFFFDX")
    }

    // A control switch rebuilds the call; full screen opens on the favorites stack; leaving the
    // destination keeps the open page; back frees each loader and brings the bars back.
    function test_favoriteStack() {
        var row = storeLaserFavorite(fanuc, Object.assign({ hCode: 12, dCode: 32 }, endMill), "Mill")
        toolLaser.setDefaults()
        toolLaser.setRadius(9)
        var favorites = road.openFavorites()
        var page = road.reopen(favorites, row, "loaderFavoriteLaserCyclePage")
        compare(rebuiltCall(page), "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")

        findIn(page, "controlComboBox").currentIndex = okuma
        compare(rebuiltCall(page), "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1")

        mouseClick(findIn(page, "cycleRect"))
        var callLoader = app.find("loaderFavoriteCycleCallPage")
        tryCompare(favorites, "depth", 3)
        compare(callLoader.item.text, "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1")
        compare(app.window.hideBottomBar, true)
        road.waitShown(callLoader.item)

        app.open(0)
        compare(road.openFavorites(), favorites)
        compare(favorites.depth, 3, "the open pages are kept")

        app.back()
        tryCompare(favorites, "depth", 2)
        compare(callLoader.active, false)
        compare(app.window.hideTitleBar, false)
        compare(app.window.hideBottomBar, false)
        compare(app.find("loaderFavoriteLaserCyclePage").item, page)

        testSupport.clearLog()
        app.back()
        tryCompare(favorites, "depth", 1)
        compare(app.find("loaderFavoriteLaserCyclePage").active, false)
        verify(testSupport.logContains("Cleanup done from CyclePage"))
        compare(toolLaser.getRadius(), 9, "closing a favorite leaves the tool object alone")

        // Opened again, the favorite gets a new page from the stored values.
        var again = road.reopen(favorites, row, "loaderFavoriteLaserCyclePage")
        verify(again !== page)
        compare(rebuiltCall(again), "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")
    }
}
