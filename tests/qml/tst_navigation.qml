import QtQuick 2.15
import QtTest 1.2

// Choosing destinations by drawer and tile, and their loading policies.
TestCase {
    id: testCase
    name: "Navigation"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    function init() {
        app.start(true)
        testSupport.clearLog()
    }

    function cleanup() {
        app.stop()
    }

    function test_drawerOpensEveryDestination_data() {
        var rows = []
        for (var row = 1; row < 10; ++row)
            rows.push({ tag: app.pageNames[row], row: row })
        return rows
    }

    function test_drawerOpensEveryDestination(data) {
        app.clickDrawerEntry(data.row)
        compare(app.window.navigationIndex, data.row)
        compare(app.window.lastNavigationIndex, 0)
        compare(app.currentPage().pageName, app.pageNames[data.row])
        compare(app.currentPage().myIndex, data.row)
        compare(app.window.navigationBar.position, 0, "the drawer closed")
        verify(app.find("drawerButton" + data.row).isActive, "the chosen entry is highlighted")
        verify(!app.find("drawerButton0").isActive)
        // Settings exists from the start; every other destination is made when first shown.
        if (data.row === app.window.indexSettings)
            verify(testSupport.logContains("Replace item with index 6 on root stack"))
        else
            verify(testSupport.logContains("First time item to be replaced: " + data.row))
        verify(testSupport.logContains("Current item Name: " + app.pageNames[data.row]))
        verify(app.find("backButton").visible, "back arrow away from home")
    }

    function test_tilesOpenTheirProduct_data() {
        return [
            { tag: "laser", tile: "delegateRaylance", row: 1 },
            { tag: "touch probe", tile: "delegateTouchProbe", row: 2 },
            { tag: "tool setting probe", tile: "delegateToolSettingProbe", row: 3 }
        ]
    }

    function test_tilesOpenTheirProduct(data) {
        mouseClick(app.find(data.tile))
        app.waitIdle()
        compare(app.window.navigationIndex, data.row)
        compare(app.currentPage().pageName, app.pageNames[data.row])
        verify(app.find("loaderBottomBar").visible, "step indicator on a product")
    }

    function test_drawerEntryOfShownDestinationOnlyCloses() {
        app.open(app.window.indexSettings)
        testSupport.clearLog()
        app.clickDrawerEntry(app.window.indexSettings)
        compare(app.currentPage().pageName, "SettingsPage")
        verify(!testSupport.logContains("Replace item"), "nothing is navigated")
    }

    function test_drawerEntryOfShownProductReturnsToFirstPage() {
        var host = app.open(app.window.indexRaylance)
        app.find("loaderLaserMachineInputPage").active = true
        compare(host.depth, 2)
        app.clickDrawerEntry(app.window.indexRaylance)
        compare(host.depth, 1)
        compare(app.window.navigationIndex, app.window.indexRaylance)
        compare(app.currentPage(), host)
    }

    function test_whileCurrentPagesAreMadeAfreshEachTime() {
        app.open(7)
        verify(app.page(7) !== null)
        app.open(0)
        compare(app.loader(7).active, false)
        compare(app.page(7), null, "the contact page is destroyed when left")
        verify(testSupport.logContains("Item at last navigation index 7 has been deactivated"))
        verify(testSupport.logContains("Cleanup done from ContactPage"))

        app.open(9)
        app.open(0)
        app.open(9)
        compare(testSupport.logCount("Init done from AboutGUI"), 2)
        compare(app.page(9).depth, 1)
    }

    function test_atFirstUsePagesAreKept() {
        var favorites = app.open(app.window.indexFavorites)
        app.open(0)
        compare(app.page(app.window.indexFavorites), favorites)
        verify(!testSupport.logContains("Cleanup done from Favorites"))
        testSupport.clearLog()
        app.open(app.window.indexFavorites)
        verify(testSupport.logContains("Replace item with index 4 on root stack"))
        compare(testSupport.logCount("Init done from Favorites"), 0)
    }

    // While the drawer is open it makes the lists not made yet (the products not, each a whole
    // workflow): the list chosen takes its page made ahead and keeps it, as if made at the choice;
    // the other is dropped unseen when the drawer has closed.
    function test_drawerMakesTheListsAheadUntilTheirFirstUse() {
        // the destination's own init(), not that of the list page it holds
        function inits() {
            return testSupport.logCount("Init done from Favorites") - testSupport.logCount("Init done from FavoritesPage")
        }
        var favorites = app.loader(app.window.indexFavorites)
        var machines = app.loader(app.window.indexMachines)
        app.openDrawer()
        tryVerify(function () { return favorites.madeAhead && machines.madeAhead }, 5000, "both lists are made ahead")
        for (var row = 1; row <= 3; ++row)
            verify(!app.loader(row).madeAhead && !app.loader(row).item, "product " + row + " is not made ahead")
        var made = findChild(favorites, "pageMaker").item
        compare(inits(), 0, "a page made ahead runs no init()")
        app.clickDrawerEntry(app.window.indexFavorites)
        compare(app.page(app.window.indexFavorites), made, "the choice takes the page made ahead")
        compare(app.currentPage(), made)
        compare(inits(), 1)
        tryVerify(function () { return !app.window.navigationBar.drawer.visible }, 3000, "the drawer has closed")
        verify(!machines.madeAhead && !machines.item, "the machines list is dropped with the closed drawer")

        app.open(0)
        app.openDrawer()
        tryVerify(function () { return machines.madeAhead }, 5000, "the machines list is made ahead again")
        compare(app.page(app.window.indexFavorites), made, "the favorites page is kept, not made again")
        app.clickDrawerEntry(app.window.indexFavorites)
        compare(app.currentPage(), made)
        compare(inits(), 1)
    }
}
