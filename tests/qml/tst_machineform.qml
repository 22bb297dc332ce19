import QtQuick 2.15
import QtTest 1.2

// The machine input form, opened from the product hosts, against the real database.
FrameTestCase {
    name: "MachineForm"

    readonly property url failingFormUrl: Qt.resolvedUrl("FailingDatabaseMachineForm.qml")
    // True while the test holds a lock on the database as another program would.
    property bool lockHeld: false

    function cleanup() {
        app.stop()
        win = null
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        lockHeld = false
    }

    function field(form, name) {
        return findChild(form, name)
    }

    function openAddForm(row) {
        var host = showProduct(row)
        var page = selectionPage(host)
        if (!findChild(page, "buttonMachineList").isActive)
            mouseClick(findChild(page, "buttonMachineList"))
        var add = null
        tryVerify(function () { add = findChild(page, "buttonAddMachine"); return add !== null && add.visible })
        mouseClick(add)
        waitIdle(host)
        compare(topName(host), "MachineInputPage")
        return host
    }

    function fill(form, values) {
        ;["nr", "name", "manufacturer", "location"].forEach(function (key) {
            if (values[key] !== undefined)
                field(form, key + "TextField").text = values[key]
        })
        if (values.control !== undefined)
            field(form, "controlComboBox").currentIndex = values.control
        if (values.unit !== undefined)
            field(form, "measurementUnitComboBox").currentIndex = values.unit
    }

    function save(host) {
        mouseClick(findChild(topPage(host), "buttonSave"))
        waitIdle(host)
    }

    function successText() {
        var popup = app.popup("popupSuccessful")
        tryVerify(function () { return popup.visible })
        return findChild(popup.contentItem, "label").text
    }

    function machineRow(row) {
        return { nr: machineModel.getNr(row), name: machineModel.getName(row),
                 manufacturer: machineModel.getManufacturer(row), type: machineModel.getType(row),
                 unit: machineModel.getUnit(row), control: machineModel.getControl(row),
                 controlIndex: machineModel.getControlIndex(row), location: machineModel.getLocation(row) }
    }

    function test_add_machine_data() {
        return [
            { tag: "trimmed texts, metric", unitInUse: 0,
              input: { nr: " M1 ", name: "  Mill  A ", manufacturer: "\tAcme", location: "Hall 2  ", control: 2 },
              stored: { nr: "M1", name: "Mill  A", manufacturer: "Acme", type: -1, unit: 0, control: "Fanuc",
                        controlIndex: 2, location: "Hall 2" } },
            { tag: "unit in use is inch", unitInUse: 1,
              input: { name: "Lathe", control: 7 },
              stored: { nr: "", name: "Lathe", manufacturer: "", type: -1, unit: 1, control: "Siemens",
                        controlIndex: 7, location: "" } },
            { tag: "lone surrogates", unitInUse: 0,
              input: { nr: "A\uD800B", name: "Mill \uDC00X", manufacturer: "\uD83D\uDE00 Acme",
                       location: "Hall\uDBFF", control: 2 },
              stored: { nr: "A\uFFFDB", name: "Mill \uFFFDX", manufacturer: "\uD83D\uDE00 Acme", type: -1, unit: 0,
                        control: "Fanuc", controlIndex: 2, location: "Hall\uFFFD" } },
            { tag: "name of blanks", unitInUse: 0,
              input: { name: "   ", control: 0 },
              stored: { nr: "", name: "", manufacturer: "", type: -1, unit: 0, control: "Brother",
                        controlIndex: 0, location: "" } }
        ]
    }

    function test_add_machine(data) {
        var host = showProduct(2)
        win.indexOfMeasurement = data.unitInUse
        host = openAddForm(2)
        var form = topPage(host)
        compare(form.titleName, "Add machine")
        compare(field(form, "measurementUnitComboBox").currentIndex, data.unitInUse)
        compare(field(form, "controlComboBox").displayText, "Choose a control")
        verify(win.hideBottomBar)
        fill(form, data.input)
        save(host)
        compare(successText(), "Machine saved")
        compare(host.depth, 1)
        verify(!win.hideBottomBar)
        compare(machineModel.rowCount(), 1)
        compare(machineRow(0), data.stored)
    }

    function test_invalid_input_data() {
        return [
            { tag: "neither name nor control", input: {},
              message: "Entry missing: Please enter something into the 'Name' field" },
            { tag: "no name", input: { control: 3 },
              message: "Entry missing: Please enter something into the 'Name' field" },
            { tag: "no control", input: { name: "Mill" },
              message: "Entry missing: Please choose a control from the box" }
        ]
    }

    function test_invalid_input(data) {
        var host = openAddForm(3)
        var form = topPage(host)
        fill(form, data.input)
        save(host)
        compare(errorText(), data.message)
        compare(topPage(host), form)
        compare(machineModel.rowCount(), 0)
        compare(findChild(form, "footerButtons").buttonClicked, "RESET")
        compare(field(form, "nameTextField").text, data.input.name || "")

        // The next tap on Save is heard again.
        fill(form, { name: "Mill", control: 4 })
        save(host)
        compare(host.depth, 1)
        compare(machineModel.getControl(0), "Mazak")
    }

    function openEditForm(host, row) {
        host.updateMachineDetailPage(machineModel.getId(row), row)
        waitIdle(host)
        compare(topName(host), "MachineInputPage")
        return topPage(host)
    }

    function test_edit_machine() {
        addMachine({ name: "First" })
        addMachine({ nr: "7", name: "Old", manufacturer: "Acme", unit: 1, control: "Okuma", controlIndex: 6,
                     location: "Hall 1" })
        var host = showProduct(3)
        var formLoader = loader(host, "loaderZProbeMachineInputPage")
        var form = openEditForm(host, 1)
        compare(form.titleName, "Edit machine")
        compare(host.getTitleName(), "Edit machine")
        compare(formLoader.index, -1, "the row index is used up")
        compare(field(form, "nrTextField").text, "7")
        compare(field(form, "nameTextField").text, "Old")
        compare(field(form, "manufacturerTextField").text, "Acme")
        compare(field(form, "locationTextField").text, "Hall 1")
        compare(field(form, "controlComboBox").currentText, "Okuma")
        compare(field(form, "measurementUnitComboBox").currentIndex, 1)

        var id = machineModel.getId(1)
        fill(form, { name: "New", control: 2, unit: 0 })
        save(host)
        compare(successText(), "Machine updated")
        compare(host.depth, 1)
        verify(!formLoader.active)
        compare(machineModel.rowCount(), 2)
        compare(machineModel.getId(1), id)
        compare(machineRow(1), { nr: "7", name: "New", manufacturer: "Acme", type: 0, unit: 0, control: "Fanuc",
                                 controlIndex: 2, location: "Hall 1" })
        compare(machineRow(0).name, "First")

        // Opened again without a row index, the form adds.
        mouseClick(findChild(selectionPage(host), "buttonAddMachine"))
        waitIdle(host)
        compare(topPage(host).titleName, "Add machine")
        compare(field(topPage(host), "nameTextField").text, "")
    }

    function test_cancel_writes_nothing() {
        addMachine({ nr: "7", name: "Kept", unit: 0 })
        var host = showProduct(2)
        var before = machineRow(0)
        var form = openEditForm(host, 0)
        fill(form, { nr: "8", name: "Changed", control: 5, unit: 1 })
        mouseClick(findChild(form, "buttonCancel"))
        waitIdle(host)
        compare(host.depth, 1)
        verify(!loader(host, "loaderTouchProbeMachineInputPage").active)
        verify(!win.hideBottomBar)
        machineModel.updateModel()
        compare(machineRow(0), before)
        compare(machineModel.rowCount(), 1)
    }

    // At phone width, in every language, no label of the form runs past its own width into the
    // field beside it (a word that cannot wrap, such as the Russian "Местоположение"), and the
    // boxes show what they say whole.
    function test_labelsClearOfFields() {
        win.width = 360
        win.height = 640
        var form = topPage(openAddForm(1))
        try {
            for (var language = 0; language < 14; ++language) {
                myApp.changeLanguage(language)
                verify(testSupport.nextFrame(win.contentItem), "a frame")
                var pending = [form]
                while (pending.length > 0) {
                    var item = pending.pop()
                    // a label, or the text a box shows
                    var text = item.elide !== undefined ? item
                             : item.displayText !== undefined ? item.contentItem : null
                    if (text && item.visible && text.text !== "") {
                        var room = text.width - text.leftPadding - text.rightPadding
                        verify(text.contentWidth <= room + 0.5, "language " + language + ": \"" + text.text
                               + "\" needs " + text.contentWidth + " in " + room)
                    }
                    for (var i = 0; i < item.children.length; ++i)
                        pending.push(item.children[i])
                }
            }
        } finally {
            myApp.changeLanguage(0)
        }
    }

    function test_back_writes_nothing() {
        var host = openAddForm(1)
        fill(topPage(host), { name: "Mill", control: 2 })
        app.back()
        compare(host.depth, 1)
        verify(!win.hideBottomBar)
        compare(machineModel.rowCount(), 0)
    }

    // The footer is idle again before the host releases the form.
    function test_footer_idle_when_popped() {
        var host = openAddForm(2)
        var form = topPage(host)
        var footer = findChild(form, "footerButtons")
        var stateAtPop = ""
        var watch = function () { if (host.depth === 1) stateAtPop = footer.buttonClicked }
        host.depthChanged.connect(watch)
        fill(form, { name: "Mill", control: 2 })
        save(host)
        host.depthChanged.disconnect(watch)
        compare(stateAtPop, "RESET")
    }

    function test_failed_update_stays_in_edit_mode() {
        addMachine({ name: "Stored" })
        var host = showProduct(3)
        loader(host, "loaderZProbeMachineInputPage").source = failingFormUrl
        var form = openEditForm(host, 0)
        fill(form, { name: "Renamed" })
        save(host)
        compare(errorText(), "Error:\nThe machine could not be updated")
        compare(topPage(host), form, "the form stays open")
        verify(form.machineEditMode)
        compare(form.titleName, "Edit machine")
        compare(field(form, "nameTextField").text, "Renamed")

        save(host)
        compare(form.updateCalls, 2)
        compare(form.insertCalls, 0, "no second machine")
        verify(form.machineEditMode)
    }

    // Another program removed the machine while the form edited it: Save says so instead of that
    // the machine was updated, and writes nothing. The form stays open with what was typed, now
    // adding a machine, and the next Save stores that as a new machine.
    function test_save_of_a_machine_removed_meanwhile() {
        addMachine({ name: "Stored" })
        var host = showProduct(2)
        var form = openEditForm(host, 0)
        fill(form, { name: "Typed", location: "Hall 3", control: 2 })
        testSupport.runSql("DELETE FROM MachineTable WHERE id = " + machineModel.getId(0))
        save(host)
        compare(errorText(), "This machine no longer exists")
        verify(!app.popup("popupSuccessful").visible, "no word of a saved machine")
        waitIdle(host)
        compare(topPage(host), form, "the form stays open")
        compare(field(form, "nameTextField").text, "Typed")
        compare(field(form, "locationTextField").text, "Hall 3")
        verify(!form.machineEditMode)
        compare(form.titleName, "Add machine")
        compare(testSupport.runSql("SELECT COUNT(*) FROM MachineTable"), ["0"])

        save(host)
        compare(successText(), "Machine saved")
        compare(host.depth, 1)
        machineModel.updateModel()
        compare(machineModel.rowCount(), 1)
        compare(machineRow(0).name, "Typed")
        compare(machineRow(0).location, "Hall 3")
    }

    // Another program writes to the database: Save answers within a few hundred milliseconds that
    // the database is locked, the form stays open with what was typed, and Save stores it once the
    // lock is gone.
    function test_save_under_a_lock_of_another_program_data() {
        return [
            { tag: "add", editing: false, success: "Machine saved" },
            { tag: "edit", editing: true, success: "Machine updated" }
        ]
    }

    function test_save_under_a_lock_of_another_program(data) {
        if (data.editing)
            addMachine({ name: "Stored" })
        var host = data.editing ? showProduct(2) : openAddForm(2)
        var form = data.editing ? openEditForm(host, 0) : topPage(host)
        fill(form, { name: "Typed", location: "Hall 3", control: 2 })
        verify(testSupport.holdDatabaseLock(true, "BEGIN IMMEDIATE"), "another program writes to the file")
        lockHeld = true
        var tapped = Date.now()
        mouseClick(findChild(form, "buttonSave"))
        var answered = Date.now() - tapped
        verify(answered < 1000, "answered after " + answered + " ms")
        compare(errorText(), "The database is locked by another program")
        waitIdle(host)
        compare(topPage(host), form, "the form stays open")
        compare(field(form, "nameTextField").text, "Typed")
        compare(field(form, "locationTextField").text, "Hall 3")
        compare(form.machineEditMode, data.editing)
        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld, "the lock is let go")

        save(host)
        compare(successText(), data.success)
        compare(host.depth, 1)
        machineModel.updateModel()
        compare(machineModel.rowCount(), 1)
        compare(machineRow(0).name, "Typed")
        compare(machineRow(0).location, "Hall 3")
    }

    function test_failed_insert_keeps_the_form() {
        var host = showProduct(1)
        loader(host, "loaderLaserMachineInputPage").source = failingFormUrl
        host = openAddForm(1)
        var form = topPage(host)
        fill(form, { name: "Mill", control: 2 })
        save(host)
        compare(errorText(), "Error:\nThe machine could not be saved")
        compare(topPage(host), form)
        compare(form.insertCalls, 1)
        compare(field(form, "nameTextField").text, "Mill")
    }
}
