import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.2
import Vandrel.Data 1.0
import "qrc:/qml/FavoriteRules.js" as FavoriteRules

// The favorites list on the real main window and database: row texts, product sections, stored
// texts shown as typed, deleting by swiping, and the tool-offset entry a reopened favorite gets.
TestCase {
    id: testCase
    name: "Favorites"
    when: windowShown

    AppFixture { id: app; testCase: testCase }
    RowSwipe { id: rows; test: testCase }
    FavoriteRows { id: stored; test: testCase }

    property var favorites: null

    function init() {
        stored.clear()
    }

    function cleanup() {
        favorites = null
        app.stop()
        stored.clear()
    }

    function openFavorites() {
        app.start(true)
        favorites = app.open(app.window.indexFavorites)
        verify(favorites, "favorites destination")
        compare(favorites.depth, 1)
        return favorites
    }

    function list() {
        return app.find("favoritesListView")
    }

    function rowAt(row) {
        var view = list()
        view.positionViewAtIndex(row, ListView.Contain)
        var item = null
        tryVerify(function () {
            item = view.itemAtIndex(row)
            return item !== null
        })
        return item
    }

    function label(row, name) {
        return findChild(rowAt(row), name)
    }

    // The section headings the list shows, top to bottom.
    function headings() {
        var view = list()
        var found = []
        var kids = view.contentItem.children
        for (var i = 0; i < kids.length; ++i) {
            var text = findChild(kids[i], "sectionHeadingText")
            if (text && kids[i].visible)
                found.push({ y: kids[i].y, text: text.text })
        }
        found.sort(function (a, b) { return a.y - b.y })
        return found.map(function (h) { return h.text })
    }

    function test_details_data() {
        return [
            { tag: "laser tool and measurement", product: 0, contentID: 20113, control: "Fanuc",
              text: "Tool: End mill \nMeasurement: Initial measurement L+R\nControl: Fanuc" },
            { tag: "reference tool", product: 0, contentID: 40100, control: "Okuma",
              text: "Tool: KQ (Type 0) \nControl: Okuma" },
            { tag: "one-dimensional tool setting", product: 1, contentID: 10221, control: "Mazak",
              text: "Tool: Tap \nMeasurement: Wear measurement L\nControl: Mazak" },
            { tag: "touch-probe task", product: 3, contentID: 50400, control: "Siemens",
              text: "Task: Inside diameter \nControl: Siemens" },
            { tag: "task whose name ends in a blank", product: 3, contentID: 50900, control: "Fanuc",
              text: "Task: Inside width  \nControl: Fanuc" }
        ]
    }

    function test_details(data) {
        openFavorites()
        compare(app.find("favoritesPage").detailsText(data.product, data.contentID, data.control), data.text)
    }

    // Sections follow the product code whatever the order of storing; a product without
    // favorites has no heading; each row shows name, details and call.
    function test_sectionsAndRows() {
        stored.addTouchProbe({ name: "Bore", call: "CYCLE977(101)" })
        stored.addTool(0, { name: "Mill", call: "X1" })
        stored.addTool(2, { name: "3D drill", contentID: 10130, call: "G65 P9858" })
        stored.addTool(0, { name: "Second mill", contentID: 40100, call: "X2" })
        openFavorites()
        tryCompare(list(), "count", 4)
        compare(headings(), ["Raylance", "Halvik/Dunmore", "Touch Probes"])
        compare(label(0, "labelFavoriteName").text, "Mill")
        compare(label(0, "labelFavoriteDetails").text,
                "Tool: End mill \nMeasurement: Initial measurement L+R\nControl: Fanuc")
        compare(label(0, "labelFavoriteCall").text, "Macro call: X1")
        compare(label(2, "labelFavoriteName").text, "3D drill")
        compare(label(3, "labelFavoriteDetails").text, "Task: Single point \nControl: Siemens")
        compare(label(3, "labelFavoriteCall").text, "Macro call: CYCLE977(101)")
        compare(findChild(rowAt(2), "rowDivider").color, app.window.primaryColor)
        compare(findChild(rowAt(3), "rowDivider").color, Qt.rgba(0, 0, 0, 0), "no divider under the last row")

        stored.addTool(1, { name: "1D tap", contentID: 10221 })
        tryCompare(list(), "count", 5)
        compare(headings(), ["Raylance", "Ostrel/Ferrin", "Halvik/Dunmore", "Touch Probes"])
    }

    // Names and calls are stored user text: shown as typed, never as markup, and a "%2" in a
    // name fills nothing.
    TextMetrics { id: metrics }
    function test_storedTextShownAsTyped() {
        var name = "<b>x</b> %2"
        var call = "<img src=\"http://example.com/a.png\"> %1"
        stored.addTool(0, { name: name, call: call, control: "<i>Fanuc</i>" })
        openFavorites()
        var nameLabel = label(0, "labelFavoriteName")
        compare(nameLabel.text, name)
        metrics.font = nameLabel.font
        metrics.text = name
        verify(Math.abs(nameLabel.contentWidth - metrics.advanceWidth) < 2, "the name is laid out as plain text")
        compare(label(0, "labelFavoriteCall").text, "Macro call: " + call)
        compare(label(0, "labelFavoriteCall").textFormat, Text.PlainText)
        compare(label(0, "labelFavoriteDetails").text,
                "Tool: End mill \nMeasurement: Initial measurement L+R\nControl: <i>Fanuc</i>")
        compare(label(0, "labelFavoriteDetails").textFormat, Text.PlainText)
    }

    // A language change translates the title, the prefixes and the tool names, not what was stored.
    function test_textsFollowTheLanguage() {
        stored.addTool(0, { name: "Mill", call: "X1" })
        openFavorites()
        myApp.changeLanguage(1)
        try {
            compare(app.find("favoritesTitle").text, "Meine Favoriten")
            compare(label(0, "labelFavoriteName").text, "Mill")
            compare(label(0, "labelFavoriteDetails").text,
                    "Werkzeug: " + myApp.getToolName(20113) + " \nMessung: " + myApp.getMeasurementName(20113)
                    + "\nSteuerung: Fanuc")
            verify(myApp.getToolName(20113) !== "End mill", "the tool name is translated")
            compare(label(0, "labelFavoriteCall").text, "Makroaufruf: X1")
            compare(headings(), ["Raylance"])
        } finally {
            myApp.changeLanguage(0)
        }
    }

    // Only a tap on a fully swiped row deletes; swiping back cancels; the section goes with its
    // last row.
    function test_swipeDelete() {
        stored.addTool(0, { name: "Mill" })
        stored.addTouchProbe({ name: "Bore" })
        openFavorites()
        tryCompare(list(), "count", 2)
        var row = rowAt(1)
        rows.open(row)
        var behind = row.swipe.rightItem
        var hint = findChild(behind, "columnDeleteHint")
        verify(hint.visible)
        compare(hint.children[0].text, "Delete Favorite")
        compare(hint.children[1].text, "Swipe back to cancel")
        verify(Qt.colorEqual(behind.color, Material.color(Material.Red)))
        var icon = findChild(behind, "imageItem")
        compare(icon.x + icon.width / 2, 42, "a fully open row shows the icon at the left")
        rows.close(row)
        compare(favoritesModel.rowCount(), 2)

        rows.open(row)
        mouseClick(row)
        tryCompare(list(), "count", 1)
        compare(favoritesModel.rowCount(), 1)
        compare(favoritesModel.getFavoriteName(0), "Mill")
        compare(favorites.depth, 1, "a deletion opens nothing")
        // The heading goes with the collapsed row.
        tryVerify(function () { return headings().length === 1 })
        compare(headings(), ["Raylance"])
        compare(findChild(rowAt(0), "rowDivider").color, Qt.rgba(0, 0, 0, 0))
    }

    // The grey behind a row turns red only past 0.3 of a swipe.
    function test_behindColour_data() {
        return [
            { tag: "0.3", position: -0.3, red: false },
            { tag: "just above 0.3", position: -0.31, red: true },
            { tag: "to the right", position: 0.5, red: true }
        ]
    }

    function test_behindColour(data) {
        stored.addTool(0, { name: "Mill" })
        openFavorites()
        var row = rowAt(0)
        row.swipe.position = data.position
        var behind = data.position < 0 ? row.swipe.rightItem : row.swipe.leftItem
        verify(behind)
        verify(Qt.colorEqual(behind.color, data.red ? Material.color(Material.Red) : Material.color(Material.Grey)))
        compare(findChild(behind, "columnDeleteHint").visible, false)
        var icon = findChild(behind, "imageItem")
        compare(icon.x + icon.width / 2, data.position > 0 ? 42 : row.width - 42)
    }

    // A database that refuses the deletion: the row collapses and comes back, closed, and the
    // error band says so, as for a machine.
    Component { id: failingList; FailingDatabaseFavorites { } }

    function test_failedDeleteKeepsTheRow() {
        stored.addTool(0, { name: "Mill" })
        stored.addTool(0, { name: "Drill", contentID: 10113 })
        var item = createTemporaryObject(failingList, testCase)
        var view = findChild(item, "favoritesListView")
        tryCompare(view, "count", 2)
        var row = null
        tryVerify(function () { row = view.itemAtIndex(0); return row !== null })
        row.swipe.open(SwipeDelegate.Right)
        tryVerify(function () { return row.swipe.complete })
        row.clicked()
        compare(item.removeCalls, 1)
        compare(item.reports, [{ outcome: DataBase.Failed, failureText: "DataBase remove error" }])
        tryVerify(function () { return row.height === row.implicitHeight && !row.swipe.complete }, 3000,
                  "the row opens again")
        compare(view.count, 2)
        compare(view.itemAtIndex(0), row)
        compare(findChild(row, "labelFavoriteName").text, "Mill")
        row.swipe.open(SwipeDelegate.Right)
        tryVerify(function () { return row.swipe.complete })
        row.clicked()
        compare(item.removeCalls, 2, "the row takes a delete tap again")
    }

    // Tool-offset entry of a reopened favorite: offered unless both H and D are given; with
    // neither, Okuma of the product's own list hides it.
    function test_offsetFlags_data() {
        var laser = FavoriteRules.okumaLaser
        var toolSetting = FavoriteRules.okumaToolSetting
        return [
            { tag: "laser Okuma, no H or D", okuma: laser, control: 5, h: 0, d: 0, hd: false, noOptional: true },
            { tag: "laser Fanuc, no H or D", okuma: laser, control: 1, h: 0, d: 0, hd: false, noOptional: false },
            { tag: "tool setting Okuma, no H or D", okuma: toolSetting, control: 6, h: 0, d: 0, hd: false,
              noOptional: true },
            { tag: "tool setting Mitsubishi, no H or D", okuma: toolSetting, control: 5, h: 0, d: 0, hd: false,
              noOptional: false },
            { tag: "H only", okuma: laser, control: 1, h: 3, d: 0, hd: false, noOptional: false },
            { tag: "D only", okuma: toolSetting, control: 2, h: 0, d: 5, hd: false, noOptional: false },
            { tag: "D only on Okuma", okuma: laser, control: 5, h: 0, d: 5, hd: false, noOptional: false },
            { tag: "both", okuma: laser, control: 5, h: 3, d: 5, hd: true, noOptional: false }
        ]
    }

    function test_offsetFlags(data) {
        var flags = FavoriteRules.offsetFlags(data.h, data.d, data.control, data.okuma)
        compare(flags.hdAvailable, data.hd)
        compare(flags.noOptionalHDParams, data.noOptional)
    }
}
