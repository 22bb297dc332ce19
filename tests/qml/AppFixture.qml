import QtQuick 2.15

// Starts the real main window ("qrc:/qml/main.qml") for a test and drives its navigation.
// Declare it inside the TestCase and hand it the test case (used for waiting and clicking):
//
//     TestCase {
//         id: testCase
//         when: windowShown
//         AppFixture { id: app; testCase: testCase }
//         function cleanup() { app.stop() }
//         function test_x() { app.start(true); app.open(app.window.indexSettings); ... }
//     }
//
// API
//   start(accepted, settingsValues)  sets disclaimerAccept of dataManager.settingsData() to
//                     `accepted` (default true) and assigns every key of `settingsValues` (optional,
//                     e.g. { enableDefaultControl: true, defaultControl: 1 }) to the settings record,
//                     then creates the window and waits until its first page (disclaimer or home) is
//                     shown and the drawer, bars, popups and settings controls (made after the first
//                     frame) exist.
//                     Returns the window.
//   window            the main window (`appWindow`): palette, lists, navigation members and the
//                     window-wide functions (showToast, showError, showSuccessful, showInfo, ...).
//   settings          the settings record (dataManager.settingsData()).
//   rootPane          the root page stack.
//   pageNames         the pageName of each navigation row's destination page.
//   loader(row)       the destination loader of a navigation row; null before the destinations exist.
//   page(row)         the destination page of a row; null while it does not exist.
//   currentPage()     the item the root stack shows.
//   open(row)         navigates by assigning `navigationIndex`, waits until the move has ended and
//                     returns page(row).
//   back()            one back step, as the title bar's arrow takes it; waits until it has ended.
//   acceptDisclaimer() clicks "Accept" on the disclaimer page and waits for the home page.
//   openDrawer()      opens the drawer and waits until it is fully open; returns the drawer.
//   clickDrawerEntry(row)  opens the drawer, clicks the entry of `row` and waits until the drawer
//                     is closed and the navigation has ended.
//   find(objectName, root)  an object of the window by objectName (pages, loaders, popups and their
//                     labels, drawer entries "drawerButton<row>", tiles, ...); with `root` only inside
//                     that object; null when there is none.
//   waitIdle()        waits until no page transition and no drawer movement runs.
//   stop()            destroys the window and puts the settings touched by start() back to their
//                     defaults. Safe to call when nothing was started (use it in cleanup()).
//   addMachine(name, control, controlIndex)  stores a machine with that control (its name and its
//                     index of the full control list) and re-reads machineModel. A default machine
//                     is switched on only while the list holds a machine: a test that starts with
//                     one stores a machine first.
//   clearMachines()   deletes every stored machine and re-reads machineModel.
Item {
    id: fixture

    property var testCase: null
    property var window: null
    readonly property var settings: dataManager.settingsData()
    property var rootPane: null

    property var touchedKeys: []
    // The window stop() has asked to go; null once it is destroyed.
    property QtObject leavingWindow: null

    // The pageName of each navigation row's destination page.
    readonly property var pageNames: ["HomePage", "Raylance", "TouchProbe", "ToolSettingProbe", "Favorites",
                                      "Machines", "SettingsPage", "ContactPage", "Help", "AboutGUI"]

    readonly property var settingsDefaults: ({
        disclaimerAccept: false,
        indexOfMeasurement: 0,
        defaultControl: -1,
        enableDefaultControl: false,
        defaultMachine: -1,
        enableDefaultMachine: false,
        defaultMachineType: -1,
        absoluteDimension: false,
        relativeDimension: false
    })

    function start(accepted, settingsValues) {
        if (window)
            stop()
        settings.disclaimerAccept = accepted === undefined ? true : accepted
        var keys = ["disclaimerAccept"]
        if (settingsValues) {
            for (var key in settingsValues) {
                settings[key] = settingsValues[key]
                keys.push(key)
            }
        }
        touchedKeys = keys
        var component = Qt.createComponent("qrc:/qml/main.qml")
        if (component.status !== Component.Ready)
            testCase.fail("main window does not load: " + component.errorString())
        window = component.createObject(null)
        if (!window)
            testCase.fail("main window was not created: " + component.errorString())
        rootPane = find("rootPane")
        testCase.tryVerify(function () {
            return window.initDone && rootPane && rootPane.currentItem !== null && !rootPane.busy
        }, 5000, "the window shows its first page")
        // The drawer and the bottom bar follow right after the first frame.
        testCase.tryVerify(function () {
            return window.navigationBar !== null && find("loaderBottomBar").status === Loader.Ready
        }, 5000, "the window has made its drawer and bars")
        testCase.tryVerify(function () {
            var content = find("settingsContent")
            return content === null || !content.active || content.status === Loader.Ready
        }, 5000, "the settings page has made the controls asked for")
        return window
    }

    function stop() {
        if (window) {
            leavingWindow = window
            window = null
            rootPane = null
            leavingWindow.destroy()
            // the next window starts only once this one and its scene are gone
            testCase.tryVerify(function () { return leavingWindow === null }, 5000, "the window is destroyed")
        }
        for (var i = 0; i < touchedKeys.length; ++i) {
            var key = touchedKeys[i]
            if (settingsDefaults[key] !== undefined)
                settings[key] = settingsDefaults[key]
        }
        settings.enableDefaultControl = false
        settings.enableDefaultMachine = false
        touchedKeys = []
    }

    function addMachine(name, control, controlIndex) {
        testCase.verify(database.insertIntoMachineTable("1", name, "Maker", 0, 0, control, controlIndex, "Hall"))
        machineModel.updateModel()
    }

    function clearMachines() {
        machineModel.updateModel()
        for (var row = machineModel.rowCount() - 1; row >= 0; --row)
            testCase.verify(database.removeMachineRecord(machineModel.getId(row)))
        machineModel.updateModel()
    }

    function destinations() {
        return find("destinations")
    }

    function loader(row) {
        var repeater = destinations()
        if (!repeater || row >= repeater.count)
            return null
        return repeater.itemAt(row)
    }

    function page(row) {
        var l = loader(row)
        return l ? l.item : null
    }

    function currentPage() {
        return rootPane ? rootPane.currentItem : null
    }

    function waitIdle() {
        testCase.tryVerify(function () {
            var drawer = window.navigationBar
            var drawerMoving = drawer && drawer.position > 0 && drawer.position < 1
            return !rootPane.busy && !drawerMoving
        }, 3000, "navigation comes to rest")
    }

    function open(row) {
        window.navigationIndex = row
        waitIdle()
        return page(row)
    }

    function back() {
        rootPane.backNavigation()
        waitIdle()
    }

    function acceptDisclaimer() {
        var button = find("buttonDisclaimerAccept")
        testCase.verify(button, "the disclaimer page offers Accept")
        // Accept stands below the terms: scroll down to it first.
        var flick = find("DisclaimerPage").flickable
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        testCase.tryVerify(function () { return button.mapToItem(null, 0, button.height).y <= window.height },
                           3000, "Accept is in view")
        testCase.mouseClick(button)
        testCase.tryVerify(function () { return page(0) !== null && currentPage() === page(0) }, 3000,
                           "home is shown after Accept")
        waitIdle()
    }

    function openDrawer() {
        window.openNavigationBar()
        testCase.tryVerify(function () { return window.navigationBar && window.navigationBar.position === 1 },
                           3000, "the drawer opens")
        return window.navigationBar
    }

    function clickDrawerEntry(row) {
        openDrawer()
        var entry = find("drawerButton" + row)
        testCase.verify(entry, "drawer entry " + row + " exists")
        testCase.mouseClick(entry)
        testCase.tryVerify(function () { return window.navigationBar.position === 0 }, 3000, "the drawer closes")
        waitIdle()
    }

    // One of the window's message popups or its exit dialog by name ("popupToast", "popupError",
    // "dialogExitApp", ...); they are made, as by the first message, if none has been shown yet.
    function popup(name) {
        return window.popups()[name]
    }

    // Searches the window, its bars, popups and loaded pages (shown or not) for `objectName`;
    // with `root`, only `root` and what it holds.
    function find(objectName, root) {
        if (!window && !root)
            return null
        var visited = []
        var pending = root ? [root] : [window, window.contentItem ? window.contentItem.parent : null, window.overlay]
        while (pending.length > 0) {
            var obj = pending.shift()
            if (!obj || visited.indexOf(obj) !== -1)
                continue
            visited.push(obj)
            if (obj.objectName === objectName)
                return obj
            var lists = ["data", "contentData", "children"]
            for (var l = 0; l < lists.length; ++l) {
                var kids = obj[lists[l]]
                if (kids && typeof kids === "object" && kids.length !== undefined) {
                    for (var i = 0; i < kids.length; ++i)
                        pending.push(kids[i])
                }
            }
            var singles = ["contentItem", "header", "footer", "background", "item", "drawer"]
            for (var k = 0; k < singles.length; ++k) {
                var one = obj[singles[k]]
                if (one && typeof one === "object")
                    pending.push(one)
            }
        }
        return null
    }
}
