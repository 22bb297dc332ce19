import QtQuick 2.15
import QtTest 1.2

// Names and other texts the user stored with machines and favorites are drawn as they were typed
// in every place that shows them: markup in them ("<b>", "<img src=file:...>") is never
// interpreted. Each place is searched for every text item showing a stored text; all of them
// must be plain text, and the place must show as many as it has stored texts.
FrameTestCase {
    id: testCase
    name: "StoredNames"

    FavoriteRows { id: stored; test: testCase }

    readonly property string markup: " <b>B</b><img src=\"file:///etc/hostname\">"

    function cleanup() {
        app.stop()
        win = null
        stored.clear()
        settings.enableDefaultMachine = false
        settings.defaultMachine = -1
    }

    // Every text item under `item` (and the open list of a box under it) that shows the markup.
    function markedTexts(item, found) {
        if (!item)
            return found
        if (item.textFormat !== undefined && String(item.text).indexOf(markup) >= 0)
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            markedTexts(item.children[i], found)
        return found
    }

    function storeMarkedRows() {
        for (var i = 0; i < 2; ++i)
            verify(database.insertIntoMachineTable("7" + markup, "Mill " + i + markup, "Maker" + markup, 0, 0,
                                                   "Fanuc" + markup, 2, "Hall" + markup))
        verify(database.insertIntoFavoriteTable(0, "Raylance" + markup, 20113, "End mill" + markup,
                                                "Fanuc" + markup, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                "G65 P9853" + markup, "Favorite" + markup, true))
    }

    // The items of one place that show stored texts, once they are on screen.
    function shownTexts(place) {
        var root = null
        if (place === "favorites") {
            root = app.open(win.indexFavorites)
            var favorites = findChild(root, "favoritesListView")
            tryVerify(function () { return favorites.count === 1 && favorites.itemAtIndex(0) !== null })
        } else if (place === "machines") {
            root = app.open(win.indexMachines)
            var machines = findChild(root, "machinesListView")
            tryVerify(function () { return machines.count === 2 && machines.itemAtIndex(1) !== null })
        } else if (place === "selection") {
            root = selectionPage(showProduct(win.indexRaylance))
            var list = findChild(root, "machineListView")
            tryVerify(function () { return list.visible && list.count === 2 && list.itemAtIndex(1) !== null }, 3000)
        } else {
            root = app.open(win.indexSettings)
            tryCompare(app.find("settingsContent"), "status", Loader.Ready)
            var box = app.find("comboBoxDefaultMachine")
            tryVerify(function () { return box.visible && box.contentItem.firstLine.indexOf("Mill 1") === 0 })
            box.popup.open()
            var rows = box.popup.contentItem
            tryVerify(function () { return box.popup.opened && rows.itemAtIndex(1) !== null })
            return markedTexts(rows, markedTexts(box, []))
        }
        return markedTexts(root, [])
    }

    function test_storedTextsAreDrawnAsTyped_data() {
        return [
            // name, details (the control), call, section heading
            { tag: "favorites list", place: "favorites", texts: 4 },
            // name, control, number, manufacturer, location of two machines
            { tag: "machines list", place: "machines", texts: 10 },
            // name with control, details of two machines
            { tag: "machine selection page", place: "selection", texts: 4 },
            // the box's name and control, and both lines of the two rows of its open list
            { tag: "settings default-machine box", place: "settings", texts: 6 }
        ]
    }

    function test_storedTextsAreDrawnAsTyped(data) {
        storeMarkedRows()
        // The settings box shows only with a default machine; the selection page only without one.
        startApp(data.place === "settings" ? { enableDefaultMachine: true, defaultMachine: 1 } : {})
        var texts = shownTexts(data.place)
        compare(texts.length, data.texts, "stored texts shown")
        for (var i = 0; i < texts.length; ++i)
            compare(texts[i].textFormat, Text.PlainText, "\"" + texts[i].text + "\" (" + texts[i].objectName + ")")
    }
}
