import QtQuick 2.15
import QtTest 1.2

// Base of the frame tests: a fresh main window per test function, the product hosts in it, and
// stand-ins for the workflow pages that other parts of the program provide.
TestCase {
    id: frameTest
    when: windowShown

    property var win: null
    readonly property var settings: dataManager.settingsData()
    readonly property url stubUrl: Qt.resolvedUrl("FrameStubPage.qml")
    // Pages of the frame itself, which the tests use as they are.
    readonly property var framePages: ["RaylanceSelectionPage.qml", "TouchProbeControlSelectionPage.qml",
        "ZProbeControlSelectionPage.qml", "MachineInputPage.qml", "CycleCallPage.qml", "CameraPage.qml"]

    property alias app: fixture

    AppFixture {
        id: fixture
        testCase: frameTest
    }

    // `settingsValues`: settings to hold when the window starts (see AppFixture.start).
    function startApp(settingsValues) {
        win = app.start(true, settingsValues)
        testSupport.clearLog()
    }

    function init() {
        toolLaser.setDefaults()
        toolZProbe.setDefaults()
        workpieceMeasurement.setDefaults()
        removeAllMachines()
        startApp({ indexOfMeasurement: 0 })
    }

    function cleanup() {
        app.stop()
        win = null
    }

    function removeAllMachines() {
        machineModel.updateModel()
        for (var row = machineModel.rowCount() - 1; row >= 0; --row)
            verify(database.removeMachineRecord(machineModel.getId(row)))
        machineModel.updateModel()
    }

    // Stores a machine; `machine` holds the fields to differ from a metric Fanuc milling machine.
    function addMachine(machine) {
        var m = Object.assign({ nr: "", name: "Mill", manufacturer: "", type: 0, unit: 0, control: "Fanuc",
                                  controlIndex: 2, location: "" }, machine)
        verify(database.insertIntoMachineTable(m.nr, m.name, m.manufacturer, m.type, m.unit, m.control,
                                               m.controlIndex, m.location))
        machineModel.updateModel()
    }

    // Shows the product destination `row` and answers its host page.
    function showProduct(row) {
        var host = app.open(row)
        verify(host, "host of row " + row)
        waitIdle(host)
        return host
    }

    function productHost(row) {
        return app.page(row)
    }

    function navPane(host) {
        return findChild(host, "navPane")
    }

    function loader(host, name) {
        var found = findChild(host, name)
        verify(found, name)
        return found
    }

    function topPage(host) {
        var stack = navPane(host)
        return stack.depth > 0 ? stack.get(stack.depth - 1) : null
    }

    function topName(host) {
        var page = topPage(host)
        return page ? page.pageName : ""
    }

    function waitIdle(host) {
        tryVerify(function () { return !navPane(host).busy }, 3000)
    }

    // Every workflow page that another part of the program provides is replaced by a stand-in.
    function stubWorkflowPages(host) {
        var children = navPane(host).children
        for (var i = 0; i < children.length; ++i) {
            var child = children[i]
            if (child.objectName.indexOf("loader") !== 0 || child.source === undefined)
                continue
            var source = child.source.toString()
            var own = framePages.some(function (name) { return source.endsWith("/" + name) })
            if (!own)
                child.source = stubUrl
        }
    }

    // Activates the loader `name` of `host` as a workflow page does, and waits for the push.
    function open(host, name) {
        loader(host, name).active = true
        waitIdle(host)
        return topPage(host)
    }

    function goBack(host) {
        host.goBack()
        waitIdle(host)
    }

    // The text of the window's error band, once it shows.
    function errorText() {
        var popup = app.popup("popupError")
        tryVerify(function () { return popup.visible })
        return app.find("errorLabel").text
    }

    // The delegate of `view` at `row`, scrolled into reach of the pointer.
    function delegateAt(view, row) {
        view.positionViewAtIndex(row, ListView.Contain)
        var item = null
        tryVerify(function () {
            item = view.itemAtIndex(row)
            return item !== null
        })
        scrollIntoView(item)
        return item
    }

    // Scrolls the flickable areas round `item` so that the item lies inside them.
    function scrollIntoView(item) {
        for (var flick = item.parent; flick; flick = flick.parent) {
            if (flick.contentY === undefined || flick.contentHeight <= flick.height)
                continue
            var top = item.mapToItem(flick.contentItem, 0, 0).y
            var maxY = flick.contentHeight + flick.bottomMargin - flick.height
            if (top < flick.contentY || top + item.height > flick.contentY + flick.height)
                flick.contentY = Math.max(0, Math.min(top, maxY))
        }
    }

    function clickRow(view, row) {
        var item = delegateAt(view, row)
        mouseClick(item, item.width / 2, Math.min(item.height / 2, 20))
    }

    // Taps row `row` of the control list of the host's selection page, once the list is open.
    function chooseControl(host, row) {
        var page = selectionPage(host)
        var pane = findChild(page, "paneControlList")
        tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight }, 3000)
        // a row takes a tap once the window has shown it
        verify(testSupport.nextFrame(page), "a frame")
        clickRow(findChild(page, "controlListView"), row)
        waitIdle(host)
    }

    function selectionPage(host) {
        var page = navPane(host).get(0)
        compare(page.pageName, "ControlSelectionPage")
        return page
    }
}
