import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.2

// The control and machine selection pages of the three products on the real main window: the
// open group, control and machine choices written into the value objects and the unit, the
// machine rows and their deletion by swiping.
FrameTestCase {
    name: "Selection"

    // Machines in the order of the full control list, one per control that the tables test.
    readonly property var machinesByControl: [
        { name: "Brother mill", control: "Brother", controlIndex: 0 },
        { name: "Fagor mill", control: "Fagor", controlIndex: 1 },
        { name: "Fanuc mill", control: "Fanuc", controlIndex: 2 },
        { name: "Heidenhain mill", control: "Heidenhain", controlIndex: 3 },
        { name: "Mazak mill", control: "Mazak", controlIndex: 4 },
        { name: "Siemens mill", control: "Siemens", controlIndex: 7 }
    ]

    readonly property var products: [
        { tag: "laser", row: 1, valueObject: toolLaser, next: "ToolSelectionPage" },
        { tag: "touch probe", row: 2, valueObject: workpieceMeasurement, next: "TouchProbeViews" },
        { tag: "tool-setting probe", row: 3, valueObject: toolZProbe, next: "ProductSelectionPage" }
    ]

    function openSelection(row) {
        var host = showProduct(row)
        stubWorkflowPages(host)
        return host
    }

    function machineList(host) {
        return findChild(selectionPage(host), "machineListView")
    }

    function waitMachinesShown(page) {
        var pane = findChild(page, "paneControlList")
        tryVerify(function () { return pane.height === 0 && !pane.visible }, 3000)
    }

    // The add button shows only with the machine list; it is not made before the machine group
    // first opens.
    function addButtonShown(page) {
        var add = findChild(page, "buttonAddMachine")
        return add !== null && add.visible
    }

    function test_open_group_on_creation_data() {
        return [
            { tag: "no machine", machines: 0 },
            { tag: "one machine", machines: 1 }
        ]
    }

    function test_open_group_on_creation(data) {
        if (data.machines > 0)
            addMachine({})
        var page = selectionPage(openSelection(1))
        var machinesOpen = data.machines > 0
        compare(findChild(page, "buttonMachineList").isActive, machinesOpen)
        compare(findChild(page, "buttonControlList").isActive, !machinesOpen)
        if (machinesOpen) {
            waitMachinesShown(page)
            compare(findChild(page, "machineListView").count, 1)
            verify(findChild(page, "buttonAddMachine").visible)
        } else {
            verify(findChild(page, "paneControlList").visible)
            compare(findChild(page, "buttonAddMachine"), null, "not made while only the controls show")
        }
    }

    function test_header_click_swaps_groups() {
        var page = selectionPage(openSelection(2))
        var controls = findChild(page, "buttonControlList")
        var machines = findChild(page, "buttonMachineList")
        var pane = findChild(page, "paneControlList")
        var empty = findChild(page, "labelEmptyList")

        mouseClick(machines)
        verify(machines.isActive && !controls.isActive)
        verify(!empty.visible, "the list waits for the controls to fold away")
        waitMachinesShown(page)
        verify(empty.visible)
        compare(empty.text, "\n\n\n\n\n\nMachine list is empty!")
        verify(findChild(page, "buttonAddMachine").visible)
        compare(findChild(page, "machineListView").count, 0)
        verify(controls.visibleBorderBottom)

        // A click on the open group's header opens the other one.
        mouseClick(machines)
        verify(controls.isActive && !machines.isActive)
        verify(!empty.visible && !addButtonShown(page))
        verify(findChild(page, "buttonAddMachine") !== null, "kept once made")
        tryVerify(function () { return pane.height === pane.implicitHeight })
        verify(!controls.visibleBorderBottom)

        mouseClick(controls)
        verify(machines.isActive && !controls.isActive)
    }

    function test_control_rows_data() {
        return [
            { tag: "laser Fanuc", product: 0, row: 1, name: "Fanuc" },
            { tag: "laser Siemens", product: 0, row: 6, name: "Siemens" },
            { tag: "touch probe Fanuc", product: 1, row: 2, name: "Fanuc" },
            { tag: "touch probe Mazak", product: 1, row: 3, name: "Mazak" },
            { tag: "tool-setting probe Fanuc", product: 2, row: 2, name: "Fanuc" },
            { tag: "tool-setting probe Heidenhain", product: 2, row: 3, name: "Heidenhain" }
        ]
    }

    function test_control_rows(data) {
        var product = products[data.product]
        var host = openSelection(product.row)
        var view = findChild(selectionPage(host), "controlListView")
        compare(view.count, product.row === 3 ? 8 : 7)
        compare(view.model[data.row].name, data.name)
        // A unit left by an earlier machine choice gives way to the unit of the settings.
        win.indexOfMeasurement = 1
        product.valueObject.setControlIndex(-1)
        chooseControl(host, data.row)
        compare(product.valueObject.getControlIndex(), data.row)
        compare(win.indexOfMeasurement, 0)
        compare(topName(host), product.next)
        compare(myApp.currentStepNr, 2)
    }

    // Expected control index per machine of `machinesByControl`; -1: refused with a toast.
    function test_machine_rows_data() {
        return [
            { tag: "laser", product: 0, expected: [0, -1, 1, 2, 3, 6] },
            { tag: "touch probe", product: 1, expected: [0, 1, 2, -1, 3, 6] },
            { tag: "tool-setting probe", product: 2, expected: [0, 1, 2, 3, 4, 7] }
        ]
    }

    function test_machine_rows(data) {
        machinesByControl.forEach(function (machine) { addMachine(machine) })
        var product = products[data.product]
        var host = openSelection(product.row)
        var page = selectionPage(host)
        waitMachinesShown(page)
        var toast = app.popup("popupToast")
        for (var row = 0; row < data.expected.length; ++row) {
            product.valueObject.setControlIndex(-1)
            win.indexOfMeasurement = 1
            clickRow(machineList(host), row)
            waitIdle(host)
            if (data.expected[row] < 0) {
                tryVerify(function () { return toast.visible })
                compare(app.find("toastLabel").text, "Not possible!")
                compare(host.depth, 1)
                compare(product.valueObject.getControlIndex(), -1)
                compare(win.indexOfMeasurement, 1, "the unit stays")
                toast.close()
                tryVerify(function () { return !toast.visible })
            } else {
                compare(product.valueObject.getControlIndex(), data.expected[row], machinesByControl[row].name)
                compare(win.indexOfMeasurement, 0, "the machine's unit")
                compare(topName(host), product.next)
                goBack(host)
            }
        }
    }

    function test_machine_unit_then_control() {
        addMachine({ name: "Inch mill", unit: 1 })
        var host = openSelection(3)
        waitMachinesShown(selectionPage(host))
        compare(settings.indexOfMeasurement, 0)
        clickRow(machineList(host), 0)
        waitIdle(host)
        compare(win.indexOfMeasurement, 1)
        compare(win.unitOfMeasurement, "inch")
        compare(settings.indexOfMeasurement, 0, "the settings are not written")
        goBack(host)
        mouseClick(findChild(selectionPage(host), "buttonControlList"))
        chooseControl(host, 0)
        compare(win.indexOfMeasurement, 0)
    }

    function test_machine_row_texts_data() {
        return [
            { tag: "name only", machine: { name: "Mill" }, details: "" },
            { tag: "manufacturer without number", machine: { name: "Mill", manufacturer: "Acme" },
              details: "\nManufacturer: Acme" },
            { tag: "all details", machine: { name: "Mill", nr: "M 7", manufacturer: "Acme", location: "Hall 2" },
              details: "Nr: M 7\nManufacturer: Acme\nLocation: Hall 2" }
        ]
    }

    function test_machine_row_texts(data) {
        addMachine(data.machine)
        var host = openSelection(1)
        waitMachinesShown(selectionPage(host))
        var row = delegateAt(machineList(host), 0)
        compare(findChild(row, "labelMachineName").text, "Name: Mill \nControl: Fanuc")
        compare(findChild(row, "labelMachineDetails").text, data.details)
    }

    // Drags the row horizontally by `dx` in small steps, as a finger does; it starts clear of the
    // window's right edge, where the drawer takes the drag.
    function swipe(row, dx) {
        var x = dx < 0 ? row.width - 40 : 10
        var y = row.height / 2
        mousePress(row, x, y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(row, x + dx * step / 10, y, 10)
        mouseRelease(row, x + dx, y)
    }

    function swipeOpen(row) {
        swipe(row, -(row.width - 50))
        tryVerify(function () { return row.swipe.complete }, 3000)
    }

    function test_swipe_and_delete() {
        addMachine({ name: "First", controlIndex: 0, control: "Brother" })
        addMachine({ name: "Second" })
        workpieceMeasurement.setControlIndex(4)
        var host = openSelection(2)
        var page = selectionPage(host)
        waitMachinesShown(page)
        var list = machineList(host)

        // Swiped open and back: nothing is deleted.
        var row = delegateAt(list, 0)
        swipeOpen(row)
        swipe(row, row.width - 50)
        tryVerify(function () { return row.swipe.position === 0 }, 3000)
        compare(machineModel.rowCount(), 2)

        // Swiped open and tapped: the machine is gone from the table at once, from the list
        // after the row has collapsed.
        swipeOpen(row)
        mouseClick(row)
        tryCompare(list, "count", 1)
        compare(machineModel.getName(0), "Second")
        compare(host.depth, 1, "a deletion chooses nothing")
        compare(workpieceMeasurement.getControlIndex(), 4)

        // The last machine: the Machines group stays open and shows the empty-list text.
        row = delegateAt(list, 0)
        swipeOpen(row)
        mouseClick(row)
        tryCompare(list, "count", 0)
        verify(findChild(page, "buttonMachineList").isActive)
        tryVerify(function () { return findChild(page, "labelEmptyList").visible })
    }

    function test_swipe_feedback() {
        addMachine({ name: "Mill" })
        var host = openSelection(1)
        waitMachinesShown(selectionPage(host))
        var row = delegateAt(machineList(host), 0)
        swipeOpen(row)
        var feedback = row.swipe.rightItem
        verify(feedback)
        var hint = findChild(feedback, "columnDeleteHint")
        verify(hint.visible)
        compare(hint.children[0].text, "Delete Machine")
        compare(hint.children[1].text, "Swipe back to cancel")
        compare(Qt.colorEqual(feedback.color, Material.color(Material.Red)), true)
    }

    function test_texts_follow_the_language() {
        addMachine({ name: "Mill", nr: "7", manufacturer: "Acme", controlIndex: 1, control: "Fagor" })
        var host = openSelection(1)
        var page = selectionPage(host)
        waitMachinesShown(page)
        myApp.changeLanguage(1)
        try {
            compare(page.titleName, "Steuerungsauswahl")
            compare(win.currentTitle, "Steuerungsauswahl")
            compare(findChild(page, "buttonMachineList").text, "Maschinen")
            var row = delegateAt(machineList(host), 0)
            compare(findChild(row, "labelMachineName").text, "Name: Mill \nSteuerung: Fagor")
            compare(findChild(row, "labelMachineDetails").text, "Nr: 7\nHersteller: Acme")
            clickRow(machineList(host), 0)
            tryVerify(function () { return app.popup("popupToast").visible })
            compare(app.find("toastLabel").text, "Nicht möglich!")
        } finally {
            myApp.changeLanguage(0)
        }
        compare(page.titleName, "Control selection")
    }

    function test_added_machine_appears_in_the_list() {
        var host = openSelection(3)
        var page = selectionPage(host)
        mouseClick(findChild(page, "buttonMachineList"))
        waitMachinesShown(page)
        mouseClick(findChild(page, "buttonAddMachine"))
        waitIdle(host)
        var form = topPage(host)
        compare(form.pageName, "MachineInputPage")
        findChild(form, "nameTextField").text = "New mill"
        findChild(form, "controlComboBox").currentIndex = 6
        mouseClick(findChild(form, "buttonSave"))
        waitIdle(host)
        compare(host.depth, 1)
        compare(machineList(host).count, 1)
        compare(findChild(delegateAt(machineList(host), 0), "labelMachineName").text,
                "Name: New mill \nControl: Okuma")
        verify(!win.hideBottomBar)
    }
}
