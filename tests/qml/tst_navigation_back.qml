import QtQuick 2.15
import QtTest 1.2

// The back step from every destination: home again, inside a destination's own stack first, the
// favorites' call view, the machine form, and the back key.
TestCase {
    id: testCase
    name: "NavigationBack"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    function init() {
        app.start(true)
        testSupport.clearLog()
    }

    function cleanup() {
        app.stop()
    }

    // Back from each destination when home was shown before it.
    function test_backReturnsHome_data() {
        var rows = []
        for (var row = 1; row < 10; ++row)
            rows.push({ tag: app.pageNames[row], row: row })
        return rows
    }

    function test_backReturnsHome(data) {
        app.open(data.row)
        mouseClick(app.find("backButton"))
        app.waitIdle()
        compare(app.window.navigationIndex, 0)
        compare(app.currentPage().pageName, "HomePage")
        verify(!app.find("backButton").visible, "no back arrow on home")
        verify(testSupport.logContains("back clicked"))
    }

    // Back from settings, machines or favorites returns to the product shown just before, while the
    // default control still allows that product; any other road leads home.
    function test_backFromListPages_data() {
        return [
            { tag: "settings after laser", product: 1, row: 6, expected: 1 },
            { tag: "machines after touch probe", product: 2, row: 5, expected: 2 },
            { tag: "favorites after tool setting", product: 3, row: 4, expected: 3 },
            { tag: "contact after laser", product: 1, row: 7, expected: 0 },
            { tag: "help after touch probe", product: 2, row: 8, expected: 0 },
            { tag: "settings after laser then home", product: 1, via: 0, row: 6, expected: 0 },
            { tag: "settings after contact", product: 7, row: 6, expected: 0 },
            { tag: "laser closed by Fagor", product: 1, row: 6, control: 1, expected: 0 },
            { tag: "touch probe closed by Heidenhain", product: 2, row: 6, control: 3, expected: 0 },
            { tag: "touch probe open with Fagor", product: 2, row: 6, control: 1, expected: 2 },
            { tag: "tool setting never closed", product: 3, row: 4, control: 3, expected: 3 },
            { tag: "laser, Fagor machine", product: 1, row: 5, control: 1, machine: true, expected: 0 }
        ]
    }

    function test_backFromListPages(data) {
        app.open(data.product)
        if (data.via !== undefined)
            app.open(data.via)
        app.open(data.row)
        if (data.control !== undefined) {
            // Chosen on the settings page while the list destination is shown.
            app.settings.defaultControl = data.control
            if (data.machine)
                app.settings.enableDefaultMachine = true
            else
                app.settings.enableDefaultControl = true
        }
        app.back()
        compare(app.window.navigationIndex, data.expected)
        compare(app.currentPage().myIndex, data.expected)
    }

    function test_backPopsInsideDestinationFirst() {
        var host = app.open(app.window.indexRaylance)
        app.find("loaderLaserMachineInputPage").active = true
        compare(host.depth, 2)
        app.back()
        compare(host.depth, 1)
        compare(app.window.navigationIndex, app.window.indexRaylance, "still on the product")
        compare(app.window.hideBottomBar, false)
        app.back()
        compare(app.window.navigationIndex, 0)
    }

    function test_favoritesBackPopsTheCallView() {
        var favorites = app.open(app.window.indexFavorites)
        app.window.hideTitleBar = true
        app.window.hideBottomBar = true
        app.find("loaderFavoriteCycleCallPage").active = true
        compare(favorites.depth, 2)
        app.back()
        compare(favorites.depth, 1)
        compare(app.find("loaderFavoriteCycleCallPage").active, false)
        compare(app.window.hideTitleBar, false)
        compare(app.window.hideBottomBar, false)
        compare(app.window.navigationIndex, app.window.indexFavorites)
        // A one-page stack gives nothing away.
        favorites.goBack()
        compare(favorites.depth, 1)
    }

    function test_machinesBackClosesTheForm() {
        var machines = app.open(app.window.indexMachines)
        mouseClick(app.find("addMachineButton"))
        compare(machines.depth, 2)
        compare(app.window.hideBottomBar, true)
        app.back()
        compare(machines.depth, 1)
        compare(app.find("loaderMachineInputPage").active, false)
        compare(app.window.hideBottomBar, false)
        verify(testSupport.logContains("Cleanup done from MachineInputPage"))
    }

    // A tap on a machine opens the form on that machine; the loader's row is used up by it.
    function test_machineRowOpensTheFormInEditMode() {
        verify(database.insertIntoMachineTable("7", "Mill 7", "Example works", 0, 0, "Fanuc", 2, "Hall 1"))
        machineModel.updateModel()
        var machines = app.open(app.window.indexMachines)
        var loader = app.find("loaderMachineInputPage")
        machines.updateMachineDetailPage(machineModel.getId(0), 0)
        compare(machines.depth, 2)
        compare(loader.item.machineEditMode, true)
        compare(loader.item.machineID, machineModel.getId(0))
        compare(loader.item.machineIndex, 0)
        compare(loader.index, -1)
        app.back()
        compare(machines.depth, 1)
        verify(database.removeMachineRecord(machineModel.getId(0)))
        machineModel.updateModel()
    }

    function test_backKey() {
        // On the home page of a desktop nothing happens; on android the exit dialog asks.
        var dialog = app.popup("dialogExitApp")
        app.rootPane.backKeyPressed("linux")
        compare(dialog.opened, false)
        compare(app.window.navigationIndex, 0)
        app.rootPane.backKeyPressed("android")
        tryCompare(dialog, "opened", true)
        compare(dialog.width, Math.round(0.89 * app.window.width * 100) / 100)
        compare(dialog.height, 165)
        compare(app.find("exitQuestion").text, "Are you sure you want to close this App?\n")
        mouseClick(app.find("cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(app.window.navigationIndex, 0)
        // Elsewhere the key goes back.
        app.open(8)
        app.rootPane.backKeyPressed("android")
        app.waitIdle()
        compare(app.window.navigationIndex, 0)
        compare(dialog.opened, false)
    }
}
