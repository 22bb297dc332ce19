import QtQuick 2.15
import QtTest 1.2

// While a default control or default machine is on, Fagor closes the laser product and Heidenhain
// the touch-probe product: the home page hides the tile and the drawer refuses the entry.
TestCase {
    id: testCase
    name: "ShellDefaultControl"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    function init() {
        app.clearMachines()
    }

    function cleanup() {
        app.stop()
    }

    // Starts with the settings `values`; `machine` ([control name, index of the full list]), when
    // given, is stored first: a default machine needs a machine in the list.
    function start(values, machine) {
        if (machine)
            app.addMachine("Mill", machine[0], machine[1])
        app.start(true, values)
    }

    // Waits until the home page's layouts have placed their items.
    function settle() {
        var column = app.find("columnButtons")
        tryVerify(function () { return !isPolishScheduled(column) && !isPolishScheduled(column.parent) })
    }

    function test_tiles_data() {
        return [
            { tag: "no default", values: {}, laser: true, touch: true },
            { tag: "Fagor stored, switches off", values: { defaultControl: 1 }, laser: true, touch: true },
            { tag: "Heidenhain stored, switches off", values: { defaultControl: 3 }, laser: true, touch: true },
            { tag: "default control Fagor", values: { defaultControl: 1, enableDefaultControl: true },
              laser: false, touch: true },
            { tag: "default machine Heidenhain", values: { defaultControl: 3, enableDefaultMachine: true },
              machine: ["Heidenhain", 3], laser: true, touch: false },
            { tag: "default control Fanuc", values: { defaultControl: 2, enableDefaultControl: true },
              laser: true, touch: true }
        ]
    }

    // A default machine edited after the settings file was last written: the start takes its
    // control from the machine list, and the tiles follow it.
    function test_defaultMachineControlTakenAtStart() {
        start({ defaultControl: 2, defaultMachineType: 1, enableDefaultMachine: true, defaultMachine: 0 },
              ["Heidenhain", 3])
        compare(app.settings.defaultControl, 3)
        compare(app.settings.defaultMachineType, machineModel.getType(0))
        verify(!app.find("delegateTouchProbe").visible, "Heidenhain closes the touch probes")
        verify(app.find("delegateRaylance").visible)
    }

    function test_tiles(data) {
        start(data.values, data.machine)
        var laser = app.find("delegateRaylance")
        var touch = app.find("delegateTouchProbe")
        var toolSetting = app.find("delegateToolSettingProbe")
        var spacer = app.find("tileSpacer")
        var links = app.find("paneSocialMedia")
        compare(laser.visible, data.laser)
        compare(touch.visible, data.touch)
        verify(toolSetting.visible)
        compare(spacer.visible, !(data.laser && data.touch))
        // The tile shown first stands at the top, and the links stay where three tiles put them.
        var first = data.laser ? laser : touch
        settle()
        compare(first.y, 0)
        var linksY = links.mapToItem(null, 0, 0).y
        app.stop()
        app.start(true)
        settle()
        compare(app.find("paneSocialMedia").mapToItem(null, 0, 0).y, linksY)
    }

    function test_tileFollowsTheSettingsAtOnce() {
        app.start(true)
        var laser = app.find("delegateRaylance")
        verify(laser.visible)
        app.settings.defaultControl = 1
        verify(laser.visible)
        app.settings.enableDefaultControl = true
        verify(!laser.visible)
        app.settings.enableDefaultControl = false
        verify(laser.visible)
    }

    function test_drawerRefusals_data() {
        return [
            { tag: "laser with default control Fagor", values: { defaultControl: 1, enableDefaultControl: true },
              row: 1, toast: "Not possible with Fagor-Control" },
            { tag: "touch probe with Heidenhain machine", values: { defaultControl: 3, enableDefaultMachine: true },
              machine: ["Heidenhain", 3], row: 2, toast: "Not possible with Heidenhain-Control" },
            { tag: "touch probe with Fagor", values: { defaultControl: 1, enableDefaultControl: true },
              row: 2, toast: "" },
            { tag: "laser with Fagor stored, switches off", values: { defaultControl: 1 }, row: 1, toast: "" },
            { tag: "tool setting with Heidenhain", values: { defaultControl: 3, enableDefaultControl: true },
              row: 3, toast: "" },
            { tag: "tool setting with Fagor", values: { defaultControl: 1, enableDefaultMachine: true },
              machine: ["Fagor", 1], row: 3, toast: "" }
        ]
    }

    function test_drawerRefusals(data) {
        start(data.values, data.machine)
        app.open(app.window.indexSettings)
        app.clickDrawerEntry(data.row)
        compare(app.window.navigationBar.position, 0, "the drawer closes in every case")
        var toast = app.popup("popupToast")
        if (data.toast === "") {
            compare(app.window.navigationIndex, data.row)
            compare(toast.opened, false)
        } else {
            compare(app.window.navigationIndex, app.window.indexSettings, "the destination stays")
            compare(app.currentPage().pageName, "SettingsPage")
            tryCompare(toast, "opened", true)
            compare(app.find("toastLabel").text, data.toast)
        }
    }

    function test_switchingTheDefaultClearsTheProducts() {
        app.start(true, { defaultControl: 2, enableDefaultControl: true })
        var laser = app.open(app.window.indexRaylance)
        app.open(app.window.indexSettings)
        app.window.arrayOfMaxStepNumbers[app.window.indexRaylance] = 3
        testSupport.clearLog()
        app.settings.enableDefaultControl = false
        verify(testSupport.logContains("Default control is disabled"))
        compare(laser.depth, 1, "the laser stack is built anew from its first page")
        compare(laser.getTitleName(), "Control selection")
        for (var i = 0; i < 11; ++i)
            compare(app.window.arrayOfMaxStepNumbers[i], 0)
        compare(app.page(app.window.indexTouchProbe), null, "a product never shown is left alone")
    }

    // A stored record with the default machine on and no machine in the list counts as off from
    // the start: the Heidenhain of the record closes nothing, every product begins with the control
    // choice, and the settings show the switch off.
    function test_defaultMachineWithoutMachinesIsOff() {
        start({ defaultControl: 3, enableDefaultMachine: true })
        compare(app.settings.enableDefaultMachine, false)
        verify(app.find("delegateTouchProbe").visible)
        var products = [app.window.indexRaylance, app.window.indexTouchProbe, app.window.indexToolSettingProbe]
        for (var i = 0; i < products.length; ++i) {
            var host = app.open(products[i])
            tryCompare(host, "depth", 1)
            compare(host.getTitleName(), "Control selection", "product row " + products[i])
        }
        app.open(app.window.indexSettings)
        tryVerify(function () { return app.find("switchDelegateEnableDefaultMachine") !== null }, 3000,
                  "the settings controls are made")
        compare(app.find("switchDelegateEnableDefaultMachine").checked, false)
    }

    // A machine list that cannot be read at start (another program holds the database locked)
    // says nothing about the machines: the stored default machine stays on, and stays stored.
    function test_defaultMachineKeptWhileTheListCannotBeRead() {
        app.addMachine("Mill", "Fanuc", 2)
        verify(testSupport.holdDatabaseLock(true), "the lock is taken")
        try {
            machineModel.updateModel()
            verify(machineModel.readFailure !== 0, "the list cannot be read")
            app.start(true, { defaultMachine: 0, enableDefaultMachine: true, defaultControl: 2 })
            compare(app.settings.enableDefaultMachine, true)
            compare(app.settings.defaultMachine, 0)
        } finally {
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        }
        machineModel.ensureRead()
        compare(machineModel.rowCount(), 1)
    }
}
