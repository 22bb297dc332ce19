import QtQuick 2.15
import QtQuick.Controls 2.15

// Stores favorites as a user does and reopens them from the favorites list, on the real main
// window of an AppFixture: FavoriteRoad { test: testCase; app: fixture }.
QtObject {
    property var test: null
    property var app: null

    function waitShown(item) {
        test.tryVerify(function () {
            return item.StackView.status === StackView.Active && !item.StackView.view.busy
        }, 3000, "the page comes to rest on its stack")
    }

    // An object of `root` by objectName, searched as the fixture searches the window.
    function findIn(root, name) {
        var saved = app.window
        var found = null
        app.window = root
        try { found = app.find(name) } finally { app.window = saved }
        test.verify(found, name + " exists")
        return found
    }

    // With the product's value object filled, the host of navigation row `hostRow` opens its
    // cycle page (loader `loaderName`); answers the page once it shows its call.
    function openCyclePage(hostRow, loaderName) {
        app.open(hostRow)
        var loader = app.find(loaderName)
        loader.active = true
        var page = loader.item
        test.verify(page, loaderName + " made its page")
        waitShown(page)
        test.verify(page.callWritten, "the page shows a call")
        return page
    }

    // Back leaves the host's stack as it was before openCyclePage().
    function leaveCyclePage(hostRow, loaderName) {
        app.page(hostRow).goBack()
        test.tryCompare(app.find(loaderName), "active", false)
    }

    // The cycle page of openCyclePage(); the star asks for a name, Ok stores the favorite.
    // Answers the favorite's row.
    function store(hostRow, loaderName, name) {
        var page = openCyclePage(hostRow, loaderName)
        var popup = findIn(page, "popupInsertFavorite")
        test.mouseClick(findIn(page, "buttonAddFavorites"))
        test.tryVerify(function () { return popup.opened }, 2000, "the name popup opens")
        popup.nameField.text = name
        // The name as the field holds it, after the field's own repair.
        var typed = popup.nameField.text
        test.mouseClick(popup.confirmButton)
        test.tryVerify(function () { return !popup.visible })
        leaveCyclePage(hostRow, loaderName)
        return rowNamed(typed)
    }

    // The cycle page of openCyclePage() with the values of a stored favorite: its star is lit,
    // and a tap offers to delete that favorite rather than to store a second one.
    function verifyStarFindsStored(hostRow, loaderName) {
        var page = openCyclePage(hostRow, loaderName)
        var star = findIn(page, "buttonAddFavorites")
        test.verify(star.favorite, "the star finds the stored favorite")
        var remove = findIn(page, "popupRemoveFavorite")
        test.mouseClick(star)
        test.tryVerify(function () { return remove.opened }, 2000, "the star offers to delete")
        test.verify(!findIn(page, "popupInsertFavorite").opened, "no second store offered")
        remove.close()
        test.tryVerify(function () { return !remove.visible })
        leaveCyclePage(hostRow, loaderName)
    }

    function rowNamed(name) {
        for (var i = 0; i < favoritesModel.rowCount(); ++i)
            if (favoritesModel.getFavoriteName(i) === name)
                return i
        test.fail("no favorite " + name)
    }

    function openFavorites() {
        var favorites = app.open(app.window.indexFavorites)
        test.verify(favorites)
        return favorites
    }

    // The row of the favorites list at `row`, once the list is shown and the row is in view.
    function listRow(row) {
        var stack = app.find("favoritesNavPane")
        test.tryVerify(function () { return !stack.busy && stack.depth === 1 }, 3000, "the list is shown")
        var view = app.find("favoritesListView")
        view.positionViewAtIndex(row, ListView.Contain)
        var item = null
        test.tryVerify(function () { item = view.itemAtIndex(row); return item !== null })
        return item
    }

    // Taps the favorite's row in the list.
    function tap(row) {
        var item = listRow(row)
        test.mouseClick(item, item.width / 2, 20)
    }

    // Taps the favorite's row in the list and answers the cycle page it opens.
    function reopen(favorites, row, loaderName) {
        tap(row)
        test.tryCompare(favorites, "depth", 2)
        var page = app.find(loaderName).item
        test.verify(page, "the favorite's cycle page")
        waitShown(page)
        return page
    }

    // Taps the favorite at `row`, which holds the value of loader property `name` that no form
    // writes: the page says so and makes no cycle page (`loaderName`); the row stays in the list
    // as the table holds it (`rowQuery` reads it).
    function verifyRefused(row, loaderName, name, rowQuery) {
        var before = testSupport.runSql(rowQuery)
        var favorites = openFavorites()
        tap(row)
        var popup = app.popup("popupError")
        test.tryVerify(function () { return popup.opened }, 3000, "the page says why nothing opens")
        test.compare(app.find("errorLabel").text, "This favorite holds a value that cannot be used: " + name)
        test.compare(app.find(loaderName).active, false, "no cycle page is made")
        test.compare(favorites.depth, 1)
        test.compare(favoritesModel.rowCount(), 1, "the row stays in the list")
        test.compare(testSupport.runSql(rowQuery), before, "the row stays as it was")
    }

    // The call as the page would store it again (Heidenhain: probing cycle and tool table).
    function rebuiltCall(page) {
        if (page.modelHeidenhain !== undefined && page.controlIndex === 3)
            return page.convertModelToString(page.modelHeidenhain, page.modelToolTable)
        return findIn(page, "cycleText").text
    }
}
