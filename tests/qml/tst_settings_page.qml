import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls.Material 2.15

// The settings page in the running window: what a fresh record shows, the exclusive switches, the
// default machine copied from the machine list, and the language and unit boxes.
TestCase {
    id: testCase
    name: "SettingsPage"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    readonly property var settings: dataManager.settingsData()
    property var page: null
    // A data manager that found the settings file as a test wants it; null: the application's.
    property QtObject dataManagerStandIn: null

    Component {
        id: dataManagerStandInComponent
        QtObject {
            property QtObject manager
            property bool settingsFileUnreadable: false
            property bool settingsFileReadOnly: false
            property bool settingsFolderReadOnly: false
            property bool settingsFolderFull: false
            // The saves asked for, each answered as failed while `saveFails` is set.
            property bool saveFails: false
            property int saves: 0
            function settingsData() { return manager.settingsData() }
            function saveSettingsNow() {
                ++saves
                return !saveFails
            }
        }
    }

    function init() {
        machineModel.updateModel()
        for (var row = machineModel.rowCount() - 1; row >= 0; --row)
            verify(database.removeMachineRecord(machineModel.getId(row)))
        machineModel.updateModel()
    }

    property bool lockHeld: false

    function cleanup() {
        app.stop()
        myApp.changeLanguage(0)
        if (dataManagerStandIn) {
            testSupport.publishDataManager(null)
            dataManagerStandIn.destroy()
            dataManagerStandIn = null
        }
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false))
        lockHeld = false
    }

    function openSettings(values) {
        var start = { indexOfMeasurement: 0, defaultControl: -1, defaultMachine: -1, defaultMachineType: -1,
                      absoluteDimension: false, relativeDimension: false }
        for (var key in values)
            start[key] = values[key]
        app.start(true, start)
        page = app.open(app.window.indexSettings)
        verify(page)
        compare(app.currentPage(), page)
        compare(find("settingsContent").status, Loader.Ready)
    }

    // A record with both switches of a pair on, as only an edit outside the application writes
    // it, keeps the second of the pair from the start, before the page has made its switches;
    // they show it and change nothing.
    function test_storedPairBothOnKeepsTheSecond_data() {
        return [
            { tag: "default control and machine", values: { enableDefaultControl: true, enableDefaultMachine: true,
                                                            defaultMachine: 0 },
              first: "enableDefaultControl", second: "enableDefaultMachine",
              firstSwitch: "switchDelegateEnableDefaultControl", secondSwitch: "switchDelegateEnableDefaultMachine" },
            { tag: "absolute and relative", values: { absoluteDimension: true, relativeDimension: true },
              first: "absoluteDimension", second: "relativeDimension",
              firstSwitch: "switchDimensionAbsolute", secondSwitch: "switchDimensionRelative" }
        ]
    }

    function test_storedPairBothOnKeepsTheSecond(data) {
        app.addMachine("Mill", "Fanuc", 2)
        var start = { indexOfMeasurement: 0, defaultControl: 2, defaultMachine: -1, defaultMachineType: -1 }
        for (var key in data.values)
            start[key] = data.values[key]
        app.start(true, start)
        compare(find("settingsContent").active, false)
        compare(settings[data.first], false)
        compare(settings[data.second], true)
        app.open(app.window.indexSettings)
        compare(find(data.firstSwitch).checked, false)
        compare(find(data.secondSwitch).checked, true)
        compare(settings[data.first], false)
        compare(settings[data.second], true)
    }

    // The page exists from the start, its controls not yet: they are made when the page is first
    // shown, at once, so that its first frame shows them; or while the drawer that leads here
    // opens, and kept when it closes without a choice.
    function test_controlsMadeWhenFirstAskedFor() {
        app.start(true)
        var content = find("settingsContent")
        compare(content.active, false, "no controls at start")
        app.window.navigationIndex = app.window.indexSettings
        compare(content.status, Loader.Ready, "the first frame of the page has its controls")
        verify(find("comboBoxLanguage"))
        app.waitIdle()
        app.stop()

        app.start(true)
        content = find("settingsContent")
        app.openDrawer()
        tryCompare(content, "status", Loader.Ready, 5000, "made while the drawer is open")
        var made = content.item
        app.window.closeNavigationBar()
        tryVerify(function () { return !app.window.navigationBar.drawer.visible }, 3000, "the drawer has closed")
        compare(content.item, made, "kept")
        verify(app.currentPage() !== app.page(app.window.indexSettings), "and not shown")
        app.open(app.window.indexSettings)
        compare(content.item, made)
    }

    function find(name) {
        var item = app.find(name)
        verify(item, name)
        return item
    }

    function addMachine(name, control, controlIndex, type) {
        verify(database.insertIntoMachineTable("M-" + name, name, "Maker", type, 0, control, controlIndex, "Hall"))
        machineModel.updateModel()
    }

    // Opens the box's list, waits for its rows and clicks the row `index`.
    function choose(box, index) {
        box.popup.open()
        tryVerify(function () { return box.popup.opened }, 3000, "list of " + box.objectName + " opens")
        var list = box.popup.contentItem
        tryVerify(function () { return list.count > index && list.itemAtIndex(index) !== null }, 3000, "rows " + list.count)
        var row = list.itemAtIndex(index)
        mouseClick(row)
        tryVerify(function () { return !box.popup.visible })
    }

    // Waits until an expanding pane has come to rest open.
    function waitOpen(name) {
        var pane = find(name)
        tryVerify(function () { return pane.visible && pane.height === pane.implicitHeight })
    }

    function faceLines(box) {
        return [box.contentItem.firstLine, box.contentItem.secondLine]
    }

    function test_freshRecord() {
        openSettings({ language: -1 })
        compare(find("comboBoxMeasurementUnit").displayText, "Metric")
        compare(find("comboBoxDefaultControl").displayText, "Select...")
        var controlSwitch = find("switchDelegateEnableDefaultControl")
        var machineSwitch = find("switchDelegateEnableDefaultMachine")
        verify(!controlSwitch.checked && !machineSwitch.checked)
        verify(!find("paneDefaultControl").visible)
        verify(!find("paneDefaultMachine").visible)
        verify(!find("switchDimensionAbsolute").checked)
        verify(!find("switchDimensionRelative").checked)
        // The combo lists are made only when opened.
        compare(find("comboBoxLanguage").popup.contentItem.count, 0)
        var language = find("comboBoxLanguage")
        if (settings.language < 0)
            compare(faceLines(language), ["System", Qt.locale().nativeLanguageName])
        else
            compare(faceLines(language), ["EN", "English"])
    }

    // At phone width every box shows its texts whole, the language box also the native name of
    // the system language ("American English"); the four boxes stand in one column of one width,
    // and the labels of the two default boxes are written alike (no colon).
    function test_boxesInOneColumnShowTheirTextsWhole_data() {
        return [
            { tag: "system language", language: -1 },
            { tag: "German", language: 1 },
            { tag: "Italian", language: 2 },
            { tag: "Hungarian", language: 5 },
            { tag: "Japanese", language: 6 },
            { tag: "Russian", language: 9 },
            { tag: "Portuguese", language: 12 }
        ]
    }

    function test_boxesInOneColumnShowTheirTextsWhole(data) {
        addMachine("Mill", "Fanuc", 2, 0)
        openSettings({ language: data.language, enableDefaultControl: true, defaultControl: 2 })
        if (data.language >= 0)
            myApp.changeLanguage(data.language)
        app.window.minimumWidth = 0
        app.window.width = 360
        app.window.height = 640
        tryVerify(function () { return page.width === 360 }, 2000)
        waitOpen("paneDefaultControl")
        var unit = find("comboBoxMeasurementUnit")
        var control = find("comboBoxDefaultControl")
        var language = find("comboBoxLanguage")
        var machine = find("comboBoxDefaultMachine")
        ;[unit, control].forEach(function (box) {
            for (var i = 0; i < box.count; ++i) {
                box.currentIndex = i
                var face = box.contentItem
                verify(face.contentWidth <= face.width - face.leftPadding - face.rightPadding + 0.5,
                       box.objectName + ": \"" + box.displayText + "\" cut")
            }
        })
        unit.currentIndex = settings.indexOfMeasurement
        ;["faceFirstLine", "faceSecondLine"].forEach(function (name) {
            var line = app.find(name, language)
            verify(!line.truncated, "\"" + line.text + "\" cut")
        })
        var x = language.mapToItem(null, 0, 0).x
        ;[unit, control].forEach(function (box) {
            compare(box.width, language.width, box.objectName + " as wide as the language box")
            compare(box.mapToItem(null, 0, 0).x, x, box.objectName + " in the column")
        })
        mouseClick(find("switchDelegateEnableDefaultMachine"))
        waitOpen("paneDefaultMachine")
        compare(machine.width, language.width, "the machine box as wide as the others")
        tryVerify(function () { return machine.mapToItem(null, 0, 0).x === x }, 2000,
                  "the machine box in the column, not at " + machine.mapToItem(null, 0, 0).x)
        // the label beside each box
        ;[control, machine].forEach(function (box) {
            var label = box.parent.children[0]
            verify(!/:\s*$/.test(label.text), "\"" + label.text + "\" ends in a colon")
        })
    }

    // The four boxes look alike: the two-line ones (default machine, language) stand raised on the
    // same face as the one-line ones, of the same colour, corners and elevation.
    function test_boxesLookAlike() {
        openSettings({})
        var unit = find("comboBoxMeasurementUnit")
        ;["comboBoxMeasurementUnit", "comboBoxDefaultControl", "comboBoxDefaultMachine", "comboBoxLanguage"]
            .forEach(function (name) {
                var box = find(name)
                verify(box.background.layer.enabled, name + " stands raised")
                compare(box.Material.elevation, unit.Material.elevation, name + ": elevation")
                compare(String(box.background.color), String(unit.background.color), name + ": colour")
                compare(box.background.radius, unit.background.radius, name + ": corners")
            })
    }

    function test_languageWithoutSystemCatalogueShowsEnglish() {
        myApp.changeLanguage(0)
        openSettings()
        compare(faceLines(find("comboBoxLanguage")), ["EN", "English"])
    }

    function test_languageSwitchesAtOnce() {
        openSettings()
        var language = find("comboBoxLanguage")
        choose(language, 1)
        compare(settings.language, 1)
        compare(faceLines(language), ["DE", "Deutsch"])
        compare(find("settingsTitle").text, "Einstellungen")
        compare(find("switchDelegateEnableDefaultControl").text, "Standardsteuerung festlegen")
    }

    function test_unitStaysWhenTheLanguageChanges() {
        openSettings()
        var unit = find("comboBoxMeasurementUnit")
        choose(unit, 1)
        compare(settings.indexOfMeasurement, 1)
        compare(app.window.indexOfMeasurement, 1)
        compare(app.window.unitOfMeasurement, "inch")
        choose(find("comboBoxLanguage"), 1)
        compare(unit.currentIndex, 1)
        compare(unit.displayText, "Zoll")
        compare(settings.indexOfMeasurement, 1)
    }

    // The unit box is made after the window's first frame: a unit in use set before that (a
    // machine in inch chosen at once) stays; only the user's choice in the box is written.
    function test_lateMadeUnitBoxLeavesTheUnitInUse() {
        openSettings()
        var content = find("settingsContent")
        content.active = false
        settings.indexOfMeasurement = 0
        app.window.indexOfMeasurement = 1
        content.active = true
        tryCompare(content, "status", Loader.Ready)
        compare(find("comboBoxMeasurementUnit").currentIndex, 0)
        compare(app.window.indexOfMeasurement, 1)
        compare(settings.indexOfMeasurement, 0)
    }

    function test_dimensionSwitchesExcludeEachOther() {
        openSettings()
        var absolute = find("switchDimensionAbsolute")
        var relative = find("switchDimensionRelative")
        mouseClick(absolute)
        verify(settings.absoluteDimension && !settings.relativeDimension)
        mouseClick(relative)
        verify(!settings.absoluteDimension && settings.relativeDimension)
        verify(!absolute.checked && relative.checked)
        mouseClick(relative)
        verify(!settings.absoluteDimension && !settings.relativeDimension)
    }

    function test_defaultSwitchesExcludeEachOther() {
        addMachine("Alpha", "Brother", 0, 0)
        openSettings({ enableDefaultMachine: true })
        verify(find("switchDelegateEnableDefaultMachine").checked)
        var controlSwitch = find("switchDelegateEnableDefaultControl")
        var controlPane = find("paneDefaultControl")
        var machinePane = find("paneDefaultMachine")
        mouseClick(controlSwitch)
        verify(settings.enableDefaultControl && !settings.enableDefaultMachine)
        tryVerify(function () { return !machinePane.visible })
        waitOpen("paneDefaultControl")
        choose(find("comboBoxDefaultControl"), 2)
        compare(settings.defaultControl, 2)
        compare(find("comboBoxDefaultControl").displayText, "Fanuc")
    }

    // With no machine in the list the default-machine switch stays off and says why; nothing in the
    // settings changes. Once there is a machine it goes on.
    function test_defaultMachineRefusedWithoutMachines() {
        openSettings({ enableDefaultControl: true, defaultControl: 2 })
        var machineSwitch = find("switchDelegateEnableDefaultMachine")
        mouseClick(machineSwitch)
        tryCompare(app.popup("popupToast"), "opened", true)
        compare(find("toastLabel").text, "Machine list is empty!")
        verify(!machineSwitch.checked)
        verify(!settings.enableDefaultMachine)
        verify(settings.enableDefaultControl, "the default control stays on")
        compare(settings.defaultControl, 2)
        verify(!find("paneDefaultMachine").visible)
        addMachine("Alpha", "Fanuc", 2, 0)
        mouseClick(machineSwitch)
        verify(machineSwitch.checked)
        verify(settings.enableDefaultMachine && !settings.enableDefaultControl)
    }

    function test_defaultMachineCopiesTheMachine() {
        addMachine("Alpha", "Brother", 0, 0)
        addMachine("Beta", "Fanuc", 2, 1)
        addMachine("Gamma", "Okuma", 6, 1)
        openSettings({ defaultControl: 3 })
        var machineSwitch = find("switchDelegateEnableDefaultMachine")
        var box = find("comboBoxDefaultMachine")
        // On with no machine chosen: nothing is copied.
        mouseClick(machineSwitch)
        verify(settings.enableDefaultMachine)
        compare(settings.defaultMachine, -1)
        compare(settings.defaultControl, 3)
        waitOpen("paneDefaultMachine")
        compare(faceLines(box), ["Select...", ""])
        choose(box, 2)
        compare(settings.defaultMachine, 2)
        compare(settings.defaultControl, 6)
        compare(settings.defaultMachineType, 1)
        compare(faceLines(box), ["Gamma", "Okuma"])
        // Off, then on again: the shown machine is copied again.
        mouseClick(machineSwitch)
        verify(!settings.enableDefaultMachine)
        settings.defaultControl = 0
        mouseClick(machineSwitch)
        compare(settings.defaultMachine, 2)
        compare(settings.defaultControl, 6)
    }

    function test_machineChoiceWhileOffChangesNothing() {
        addMachine("Alpha", "Brother", 0, 0)
        addMachine("Beta", "Fanuc", 2, 1)
        openSettings({ defaultControl: 4, defaultMachine: 0 })
        var box = find("comboBoxDefaultMachine")
        box.currentIndex = 1
        compare(settings.defaultControl, 4)
        compare(settings.defaultMachineType, -1)
        compare(box.controlName, "")
    }

    function test_storedDefaultMachineIsCopiedAtStart() {
        addMachine("Alpha", "Brother", 0, 0)
        addMachine("Beta", "Heidenhain", 3, 1)
        openSettings({ enableDefaultMachine: true, defaultMachine: 1, defaultControl: 0 })
        compare(settings.defaultControl, 3)
        compare(faceLines(find("comboBoxDefaultMachine")), ["Beta", "Heidenhain"])
    }

    // A settings file that cannot be kept is said at start, naming the file or its folder; and the
    // settings page says, for as long as it is there, that nothing set on it is saved. A file that
    // can be kept is not spoken of.
    function test_settingsThatCannotBeKeptAreSaid_data() {
        var notSaved = "Changes on this page are not saved: the settings file is left as it is"
        return [
            { tag: "file that can be kept", flags: {}, message: "", line: "" },
            { tag: "unreadable file", flags: { settingsFileUnreadable: true },
              message: "Error:\nThe settings file cannot be read. It is left as it is; changes to the settings are not saved",
              line: notSaved },
            { tag: "read-only file", flags: { settingsFileReadOnly: true },
              message: "Error:\nThe settings file is read-only. It is left as it is; changes to the settings are not saved",
              line: notSaved },
            { tag: "read-only folder", flags: { settingsFileReadOnly: true, settingsFolderReadOnly: true },
              message: "Error:\nThe folder of the settings file is read-only; changes to the settings are not saved",
              line: notSaved },
            // The saves still try: room may be freed.
            { tag: "no room", flags: { settingsFolderFull: true },
              message: "Error:\nThere is no room left for the settings file; changes to the settings may not be saved",
              line: "" }
        ]
    }

    function test_settingsThatCannotBeKeptAreSaid(data) {
        var flags = data.flags
        flags.manager = dataManager
        dataManagerStandIn = dataManagerStandInComponent.createObject(testCase, flags)
        testSupport.publishDataManager(dataManagerStandIn)
        openSettings({})
        // The error band is made with the first message it shows.
        var errorLabel = app.find("errorLabel")
        compare(errorLabel ? errorLabel.text : "", data.message)
        var line = find("settingsNotSaved")
        compare(line.visible ? line.text : "", data.line)
        // The line stays when the message at start has gone.
        if (errorLabel)
            tryCompare(app.find("popupError"), "opened", false, 5000)
        compare(line.visible, data.line !== "")
        if (line.visible)
            verify(line.lineCount > 1, "the line wraps within the page")
    }

    // Leaving the page saves what was changed on it at once, and a save that fails is said then. A
    // visit that changed nothing saves nothing, nor does one while the file is kept as it is (the
    // page says that all along).
    function test_leavingThePageSavesItsChanges_data() {
        var failed = "Error:\nThe changes to the settings could not be saved"
        return [
            { tag: "changed", change: true, flags: {}, saves: 1, message: "" },
            { tag: "changed, the save fails", change: true, flags: { saveFails: true }, saves: 1, message: failed },
            { tag: "nothing changed", change: false, flags: { saveFails: true }, saves: 0, message: "" },
            { tag: "changed back", change: "language and back", flags: { saveFails: true }, saves: 0, message: "" },
            { tag: "changed, read-only file", change: true, flags: { settingsFileReadOnly: true, saveFails: true },
              saves: 0, message: "" }
        ]
    }

    function test_leavingThePageSavesItsChanges(data) {
        var flags = data.flags
        flags.manager = dataManager
        dataManagerStandIn = dataManagerStandInComponent.createObject(testCase, flags)
        testSupport.publishDataManager(dataManagerStandIn)
        openSettings({})
        var popupError = app.popup("popupError")
        // the message at start of a read-only file gone first
        tryCompare(popupError, "opened", false, 5000)
        if (data.change === "language and back") {
            myApp.changeLanguage(1)
            myApp.changeLanguage(0)
        } else if (data.change) {
            mouseClick(find("switchDimensionAbsolute"))
            verify(settings.absoluteDimension)
        }
        compare(dataManagerStandIn.saves, 0, "nothing is saved while the page is shown")
        app.window.navigationIndex = app.window.indexHomePage
        tryVerify(function () { return !page.visible }, 3000, "the page is left")
        compare(dataManagerStandIn.saves, data.saves)
        compare(popupError.visible, data.message !== "")
        if (data.message !== "")
            compare(app.find("errorLabel").text, data.message)
    }

    // A window started while another program holds the database locked, with machines stored:
    // the machine list is not called empty (the page and the open box say why), the switch and the
    // settings stay as they are, and the page reads the list again while it is shown, so that once
    // the lock is gone the box shows the stored default machine and the switch goes on, with no
    // tap on the box.
    function test_defaultMachineUnderALock_data() {
        return [
            { tag: "switched off", on: false },
            { tag: "switched on", on: true }
        ]
    }

    function test_defaultMachineUnderALock(data) {
        addMachine("Alpha", "Brother", 0, 0)
        addMachine("Beta", "Heidenhain", 3, 1)
        addMachine("Gamma", "Okuma", 6, 1)
        lockHeld = testSupport.holdDatabaseLock(true)
        verify(lockHeld, "another program locks the file")
        machineModel.updateModel()
        compare(machineModel.readFailure, 1)
        openSettings({ enableDefaultMachine: data.on, defaultMachine: 1, defaultControl: 3 })
        var machineSwitch = find("switchDelegateEnableDefaultMachine")
        var box = find("comboBoxDefaultMachine")
        var locked = "The database is locked by another program"
        var notice = find("machineListNotice")
        verify(notice.visible, "the page says why")
        compare(notice.text, locked)
        if (data.on) {
            waitOpen("paneDefaultMachine")
            verify(!app.popup("popupToast").opened, "a switch that is on is not refused")
            box.popup.open()
            tryVerify(function () { return box.popup.opened }, 3000)
            var listNotice = app.find("comboListNotice")
            tryVerify(function () { return listNotice && listNotice.visible })
            compare(listNotice.text, locked)
            box.popup.close()
            tryVerify(function () { return !box.popup.visible })
        } else {
            // refused as every write under the lock is: in the error band
            mouseClick(machineSwitch)
            var band = app.popup("popupError")
            tryVerify(function () { return band.visible }, 3000, "the error band says why")
            compare(app.find("errorLabel").text, locked)
            verify(!app.popup("popupToast").opened, "no toast besides")
            verify(!machineSwitch.checked)
        }
        compare(settings.enableDefaultMachine, data.on)
        compare(settings.defaultMachine, 1)
        compare(settings.defaultControl, 3)

        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld)
        tryCompare(machineModel, "readFailure", 0, 5000)
        tryCompare(box, "count", 3)
        verify(!notice.visible)
        if (!data.on) {
            mouseClick(machineSwitch)
            verify(machineSwitch.checked)
            waitOpen("paneDefaultMachine")
        }
        tryCompare(box, "currentIndex", 1)
        compare(faceLines(box), ["Beta", "Heidenhain"])
        compare(settings.defaultMachine, 1)
        compare(settings.defaultControl, 3)
        compare(settings.defaultMachineType, 1)
    }
}
