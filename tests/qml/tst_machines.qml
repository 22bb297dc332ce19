import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.2
import Vandrel.Data 1.0
import "qrc:/qml/MachineRules.js" as MachineRules

// The machines destination on the real main window and database: the list rows, adding, editing
// and deleting machines, and the default machine of the settings kept right on every change.
FrameTestCase {
    id: testCase
    name: "Machines"

    RowSwipe { id: rows; test: testCase }

    // True while the test holds a lock on the database as another program would.
    property bool lockHeld: false

    function cleanup() {
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        lockHeld = false
        app.stop()
        win = null
        settings.defaultMachine = -1
        settings.defaultControl = -1
        settings.defaultMachineType = -1
        settings.enableDefaultMachine = false
        settings.enableDefaultControl = false
    }

    function openMachines() {
        var machines = app.open(win.indexMachines)
        verify(machines, "machines destination")
        tryVerify(function () { return !machines.busy && machines.depth === 1 })
        return machines
    }

    function machineList() {
        return app.find("machinesListView")
    }

    function rowAt(row) {
        return delegateAt(machineList(), row)
    }

    function label(row, name) {
        return findChild(rowAt(row), name)
    }

    // The machine form of the destination, once its page has come to rest on the stack.
    function openedForm(machines) {
        settle(machines, 2)
        return app.find("loaderMachineInputPage").item
    }

    function settle(machines, depth) {
        tryCompare(machines, "depth", depth)
        var stack = findChild(machines, "machinesNavPane")
        tryVerify(function () { return !stack.busy })
    }

    function save(form) {
        mouseClick(findChild(form, "buttonSave"))
    }

    // A label shows stored text as typed: no markup is interpreted, nothing is laid out narrower.
    TextMetrics { id: metrics }
    function verifyShownAsTyped(labelItem, text) {
        compare(labelItem.text, text)
        metrics.font = labelItem.font
        metrics.text = text
        verify(Math.abs(labelItem.contentWidth - metrics.advanceWidth) < 2,
               "\"" + text + "\" is laid out as plain text (" + labelItem.contentWidth + " vs "
               + metrics.advanceWidth + ")")
    }

    function test_rowTexts_data() {
        return [
            { tag: "name and control only", machine: { name: "Mill 1" },
              lines: ["Name: Mill 1", "Control: Fanuc", "Nr: "], manufacturer: false, location: false },
            { tag: "every field", machine: { name: "Lathe", nr: "L 7", manufacturer: "Example Works",
                                             location: "Hall 2", control: "Siemens", controlIndex: 7 },
              lines: ["Name: Lathe", "Control: Siemens", "Nr: L 7"],
              manufacturer: "Manufacturer: Example Works", location: "Location: Hall 2" },
            { tag: "location without manufacturer", machine: { name: "Drill", location: "Hall 3" },
              lines: ["Name: Drill", "Control: Fanuc", "Nr: "], manufacturer: false, location: "Location: Hall 3" }
        ]
    }

    function test_rowTexts(data) {
        addMachine(data.machine)
        openMachines()
        compare(label(0, "labelName").text, data.lines[0])
        compare(label(0, "labelControl").text, data.lines[1])
        compare(label(0, "labelNr").text, data.lines[2])
        compare(label(0, "labelManufacturer").visible, data.manufacturer !== false)
        compare(label(0, "labelLocation").visible, data.location !== false)
        if (data.manufacturer)
            compare(label(0, "labelManufacturer").text, data.manufacturer)
        if (data.location)
            compare(label(0, "labelLocation").text, data.location)
        compare(findChild(rowAt(0), "rowDivider").color, Qt.rgba(0, 0, 0, 0), "no divider under the last row")
    }

    // A language change translates the labels, not the stored texts.
    function test_textsFollowTheLanguage() {
        addMachine({ name: "Mill 1", manufacturer: "Example Works" })
        openMachines()
        myApp.changeLanguage(1)
        try {
            compare(app.find("machinesTitle").text, "Meine Maschinen")
            compare(label(0, "labelName").text, "Name: Mill 1")
            compare(label(0, "labelControl").text, "Steuerung: Fanuc")
            compare(label(0, "labelManufacturer").text, "Hersteller: Example Works")
        } finally {
            myApp.changeLanguage(0)
        }
    }

    // Stored texts that look like markup or place markers show as typed, here and on the selection pages.
    function test_userTextShownAsTyped() {
        addMachine({ name: "%2 <b>x</b>", nr: "<i>7</i>", manufacturer: "%1%2",
                     location: "<img src=\"http://example.com/a.png\">" })
        openMachines()
        verifyShownAsTyped(label(0, "labelName"), "Name: %2 <b>x</b>")
        verifyShownAsTyped(label(0, "labelNr"), "Nr: <i>7</i>")
        verifyShownAsTyped(label(0, "labelManufacturer"), "Manufacturer: %1%2")
        verifyShownAsTyped(label(0, "labelLocation"), "Location: <img src=\"http://example.com/a.png\">")

        var host = showProduct(win.indexRaylance)
        var list = findChild(selectionPage(host), "machineListView")
        tryVerify(function () { return list.visible && list.count === 1 })
        var row = delegateAt(list, 0)
        compare(findChild(row, "labelMachineName").text, "Name: %2 <b>x</b> \nControl: Fanuc")
        compare(findChild(row, "labelMachineName").textFormat, Text.PlainText)
        compare(findChild(row, "labelMachineDetails").text,
                "Nr: <i>7</i>\nManufacturer: %1%2\nLocation: <img src=\"http://example.com/a.png\">")
    }

    // Add, edit and delete through the window, each checked in the database.
    function test_addEditDelete() {
        var machines = openMachines()
        compare(machineList().count, 0)

        mouseClick(app.find("addMachineButton"))
        var form = openedForm(machines)
        compare(form.machineEditMode, false)
        findChild(form, "nameTextField").text = "Mill 1"
        findChild(form, "controlComboBox").currentIndex = 2
        save(form)
        settle(machines, 1)
        compare(machineModel.rowCount(), 1)
        compare(machineModel.getName(0), "Mill 1")
        tryCompare(machineList(), "count", 1)
        tryCompare(win, "hideBottomBar", false)

        // A tap on the row edits that machine.
        mouseClick(rowAt(0))
        form = openedForm(machines)
        compare(form.machineEditMode, true)
        compare(findChild(form, "nameTextField").text, "Mill 1")
        findChild(form, "nameTextField").text = "Mill 2"
        findChild(form, "controlComboBox").currentIndex = 7
        save(form)
        settle(machines, 1)
        compare(machineModel.rowCount(), 1)
        compare(machineModel.getName(0), "Mill 2")
        compare(machineModel.getControl(0), "Siemens")
        tryCompare(label(0, "labelName"), "text", "Name: Mill 2")

        // After an edit the add button opens an empty form.
        mouseClick(app.find("addMachineButton"))
        form = openedForm(machines)
        compare(form.machineEditMode, false)
        compare(findChild(form, "nameTextField").text, "")
        machines.goBack()
        settle(machines, 1)

        // A tap on a row swiped part of the way edits it; swiped open and back deletes nothing;
        // swiped open and tapped, the machine is gone.
        var row = rowAt(0)
        rows.partly(row)
        mouseClick(row)
        compare(openedForm(machines).machineEditMode, true)
        machines.goBack()
        settle(machines, 1)
        row = rowAt(0)
        rows.open(row)
        var behind = row.swipe.rightItem
        compare(findChild(behind, "columnDeleteHint").children[0].text, "Delete Machine")
        compare(findChild(behind, "columnDeleteHint").children[1].text, "Swipe back to cancel")
        verify(Qt.colorEqual(behind.color, Material.color(Material.Red)))
        rows.close(row)
        compare(machineModel.rowCount(), 1)
        compare(machines.depth, 1, "swiping opens no form")
        rows.open(row)
        mouseClick(row)
        tryCompare(machineList(), "count", 0)
        compare(machineModel.rowCount(), 0)
        compare(machines.depth, 1, "a deletion opens no form")
    }

    // While the list is shown the form is made ahead: the add button and a row's tap take the
    // form made ahead, which shows the values of its opening (the row's, or an empty form in the
    // unit in use when the tap comes), and every opening gets a form of its own.
    function test_openingsTakeTheFormMadeAhead() {
        addMachine({ name: "Mill 1", unit: 1 })
        var machines = openMachines()
        var loader = app.find("loaderMachineInputPage")
        var openings = [
            { tap: "addMachineButton", unit: 0, edit: false },
            { row: 0, unit: 1, edit: true },
            { tap: "addMachineButton", unit: 1, edit: false, unitInUse: 1 }
        ]
        var shown = []
        try {
            openings.forEach(function (opening) {
                tryVerify(function () { return loader.madeAhead }, 5000, "the form is made ahead")
                var made = findChild(loader, "pageMaker").item
                verify(shown.indexOf(made) < 0, "a form shown before comes back")
                if (opening.unitInUse !== undefined)
                    settings.indexOfMeasurement = opening.unitInUse
                mouseClick(opening.tap ? app.find(opening.tap) : rowAt(opening.row))
                var form = openedForm(machines)
                compare(form, made, "the opening takes the form made ahead")
                compare(form.machineEditMode, opening.edit)
                compare(findChild(form, "nameTextField").text, opening.edit ? "Mill 1" : "")
                compare(findChild(form, "measurementUnitComboBox").currentIndex, opening.unit)
                shown.push(form)
                machines.goBack()
                settle(machines, 1)
            })
        } finally {
            settings.indexOfMeasurement = 0
        }
    }

    // Deleting a machine keeps the stored default machine on its machine.
    function test_deleteKeepsTheDefaultMachine_data() {
        return [
            { tag: "the default machine", stored: 1, enabled: true, deleted: 1,
              expect: { defaultMachine: -1, enableDefaultMachine: false, defaultControl: 4 } },
            { tag: "a machine above it", stored: 2, enabled: true, deleted: 0,
              expect: { defaultMachine: 1, enableDefaultMachine: true, defaultControl: 4 } },
            { tag: "a machine below it", stored: 0, enabled: true, deleted: 2,
              expect: { defaultMachine: 0, enableDefaultMachine: true, defaultControl: 4 } },
            { tag: "a stored row past the list", stored: 5, enabled: true, deleted: 0,
              expect: { defaultMachine: 5, enableDefaultMachine: true, defaultControl: 4 } },
            { tag: "a stored row just past the list", stored: 3, enabled: true, deleted: 0,
              expect: { defaultMachine: 3, enableDefaultMachine: true, defaultControl: 4 } },
            { tag: "default machine switched off", stored: 1, enabled: false, deleted: 0,
              expect: { defaultMachine: 0, enableDefaultMachine: false, defaultControl: 4 } },
            { tag: "failed delete", stored: 1, enabled: true, deleted: 1, failing: true,
              expect: { defaultMachine: 1, enableDefaultMachine: true, defaultControl: 4 } }
        ]
    }

    function test_deleteKeepsTheDefaultMachine(data) {
        // Every machine has the stored default control (Mazak), as the settings page keeps it: the
        // page copies the default machine's control again when its row moves.
        addMachine({ name: "A", control: "Mazak", controlIndex: 4 })
        addMachine({ name: "B", control: "Mazak", controlIndex: 4 })
        addMachine({ name: "C", control: "Mazak", controlIndex: 4 })
        settings.defaultMachine = data.stored
        settings.defaultControl = 4
        settings.enableDefaultMachine = data.enabled
        var failing = { deleteMachine: function () { return DataBase.Failed } }
        var outcome = MachineRules.removeMachine(data.failing ? failing : database, machineModel, settings,
                                                 data.deleted)
        compare(outcome, data.failing ? DataBase.Failed : DataBase.Done)
        compare(machineModel.rowCount(), data.failing ? 3 : 2, "the model follows the deletion")
        for (var key in data.expect)
            compare(settings[key], data.expect[key], key)
    }

    // With the last machine gone the default machine is switched off, also when the stored row was
    // not that machine: it would leave every workflow without a control.
    function test_deletingTheLastMachineSwitchesTheDefaultMachineOff() {
        addMachine({ name: "A" })
        settings.defaultMachine = -1
        settings.defaultControl = 4
        settings.enableDefaultMachine = true
        compare(MachineRules.removeMachine(database, machineModel, settings, 0), DataBase.Done)
        compare(settings.enableDefaultMachine, false)
        compare(settings.defaultMachine, -1)
        compare(settings.defaultControl, 4, "the control is left as it was")
    }

    // The swipe on the machines list goes through the same rule: the default machine above it moves.
    // A second tap on the collapsing row deletes nothing more.
    function test_swipeDeleteMovesTheDefaultMachine() {
        addMachine({ name: "A" })
        addMachine({ name: "B" })
        addMachine({ name: "C", control: "Mazak", controlIndex: 4 })
        startApp({ enableDefaultMachine: true, defaultMachine: 2, defaultControl: 4 })
        openMachines()
        var row = rowAt(0)
        rows.open(row)
        mouseClick(row)
        mouseClick(row)
        tryCompare(machineList(), "count", 2)
        compare(settings.defaultMachine, 1)
        compare(machineModel.getName(settings.defaultMachine), "C")
        compare(settings.enableDefaultMachine, true)
    }

    // Each deletion says its own reason: a row that the list no longer holds, refused by the page
    // before the database is asked, says that the machine was not deleted, also right after a
    // deletion that met another program's lock.
    function test_refusalAfterALockedDeletionSaysItsOwnReason() {
        addMachine({ name: "A" })
        startApp({})
        openMachines()
        var row = rowAt(0)
        lockHeld = testSupport.holdDatabaseLock(true, "BEGIN IMMEDIATE")
        verify(lockHeld, "another program writes to the file")
        rows.open(row)
        mouseClick(row)
        compare(errorText(), "The database is locked by another program")
        lockHeld = !testSupport.holdDatabaseLock(false)
        tryVerify(function () { return row.height === row.implicitHeight && !row.swipe.complete }, 3000,
                  "the row comes back")

        row.deletionDone(MachineRules.removeMachine(database, machineModel, settings, 1))
        compare(errorText(), "DataBase remove error")
        compare(machineModel.rowCount(), 1)
    }

    // The selection pages delete through the same rule.
    function test_selectionPageDeleteMovesTheStoredRow() {
        addMachine({ name: "A" })
        addMachine({ name: "B" })
        startApp({ defaultMachine: 1 })
        var host = showProduct(win.indexToolSettingProbe)
        var list = findChild(selectionPage(host), "machineListView")
        tryVerify(function () { return list.visible && list.count === 2 })
        var row = delegateAt(list, 0)
        rows.open(row)
        mouseClick(row)
        tryCompare(list, "count", 1)
        compare(settings.defaultMachine, 0)
        compare(machineModel.getName(0), "B")
    }

    // Editing the default machine's control moves the default control along; nothing else does.
    function test_editFollowsTheDefaultMachine_data() {
        return [
            { tag: "the default machine", defaultMachine: 1, enabled: true, edited: 1, defaultControl: 7 },
            { tag: "another machine", defaultMachine: 1, enabled: true, edited: 0, defaultControl: 4 },
            { tag: "default control in force instead", defaultMachine: 1, enabled: false, edited: 1,
              defaultControl: 4 },
            { tag: "stored row past the list", defaultMachine: 5, enabled: true, edited: 1, defaultControl: 4 }
        ]
    }

    function test_editFollowsTheDefaultMachine(data) {
        addMachine({ name: "A" })
        addMachine({ name: "B", control: "Mazak", controlIndex: 4 })
        startApp({ enableDefaultMachine: data.enabled, enableDefaultControl: !data.enabled,
                   defaultMachine: data.defaultMachine, defaultControl: 4 })
        var machines = openMachines()
        mouseClick(rowAt(data.edited))
        var form = openedForm(machines)
        findChild(form, "controlComboBox").currentIndex = 7
        save(form)
        settle(machines, 1)
        compare(machineModel.getControlIndex(data.edited), 7)
        compare(settings.defaultControl, data.defaultControl)
        compare(settings.defaultMachine, data.defaultMachine)
        compare(settings.enableDefaultMachine, data.enabled)
    }
}
