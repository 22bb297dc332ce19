import QtQuick 2.15

// Drives the two workpiece forms on the real main window: opens a form through the touch-probe
// host's loader for a task and control, types into its fields and presses Done.
Item {
    id: flow

    property var test            // the TestCase that owns the driver
    property alias window: app.window
    property var host: null      // the touch-probe host page
    readonly property var settings: dataManager.settingsData()

    readonly property string measuring: "loaderTouchProbeInputMeasuringPage"
    readonly property string referencing: "loaderTouchProbeInputReferencingPage"

    AppFixture { id: app; testCase: flow.test }

    function start(settingsValues) {
        app.start(true, settingsValues)
        host = app.open(window.indexTouchProbe)
        test.verify(host, "touch-probe host")
        waitStack()
    }

    function stop() {
        host = null
        app.stop()
    }

    function find(objectName) {
        return app.find(objectName)
    }

    function loader(name) {
        var l = test.findChild(host, name)
        test.verify(l, name)
        return l
    }

    function stack() {
        return test.findChild(host, "navPane")
    }

    function waitStack() {
        test.tryVerify(function () { return !stack().busy && !app.rootPane.busy }, 3000)
        test.waitForRendering(window.contentItem)
    }

    function topPage() {
        var s = stack()
        return s.get(s.depth - 1)
    }

    function cyclePage() {
        var l = loader("loaderTouchProbeCyclePage")
        return l.active ? l.item : null
    }

    // Opens the form of `loaderName` for task `nr` with the control stored by a control
    // selection (`control`, a touch-probe list index; -1 none) above the host's first page
    // (the stack may be empty when that page is not there).
    function openForm(loaderName, nr, control) {
        while (stack().depth > 1)
            host.goBack()
        test.tryVerify(function () { return stack().depth <= 1 }, 3000)
        var cycle = loader("loaderTouchProbeCyclePage")
        if (cycle.active && !cycle.item)
            cycle.active = false
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setNr(nr)
        workpieceMeasurement.setName("Task " + nr)
        workpieceMeasurement.setControlIndex(control === undefined ? 2 : control)
        var l = loader(loaderName)
        // a cleared stack leaves the form's loader active
        l.active = false
        var depth = stack().depth
        l.active = true
        test.tryCompare(stack(), "depth", depth + 1)
        waitStack()
        test.compare(topPage(), l.item)
        return l.item
    }

    function field(form, name) {
        var f = test.findChild(form, name)
        test.verify(f, name)
        return f
    }

    // Types `text` character by character at the end of the field after clearing it; the
    // validator refuses what cannot become a match, as it does for keystrokes.
    function type(form, name, text) {
        var f = field(form, name)
        f.clear()
        for (var i = 0; i < text.length; ++i)
            f.insert(f.length, text.charAt(i))
        return f.text
    }

    function choose(form, name, index) {
        var box = field(form, name)
        box.currentIndex = index
        return box.currentText
    }

    function tick(form, checked) {
        field(form, "checkBoxExtended").checked = checked === undefined ? true : checked
    }

    // Ticks the extension and waits until its block has slid fully open.
    function openExtension(form) {
        tick(form)
        var block = field(form, "inputExtendedMeasuringFunctions")
        test.tryVerify(function () { return block.height > 0 && block.height === block.implicitHeight }, 3000,
                       "the extension opens")
    }

    function done(form) {
        var button = field(form, "buttonDone")
        test.verify(button.enabled, "Done enabled")
        test.mouseClick(button)
        test.tryVerify(function () { return loader("loaderTouchProbeCyclePage").active }, 3000, "cycle loader active")
        waitStack()
    }
}
