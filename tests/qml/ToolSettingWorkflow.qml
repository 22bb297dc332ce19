import QtQuick 2.15

// Drives the real main window and tool-setting host along the tool-setting workflow for the
// page tests of both series: start, control choice, series, taps on the tool and measurement
// rows, typing into form fields, Done.
Item {
    id: flow

    property var test            // the TestCase that owns the flow
    property alias window: app.window
    property alias app: app
    property var host: null      // the ToolSettingProbe host page
    readonly property var settings: dataManager.settingsData()

    // Series rows of the product page.
    readonly property int series1D: 0
    readonly property int series3D: 1

    AppFixture { id: app; testCase: flow.test }

    // Starts the main window with the disclaimer accepted and opens the tool-setting destination.
    function start(settingsValues) {
        app.start(true, settingsValues)
        host = app.open(window.indexToolSettingProbe)
        test.verify(host, "tool-setting host")
        test.tryVerify(function () { return host.depth >= 1 }, 3000, "the host shows its first page")
        waitStack()
    }

    function stop() {
        host = null
        app.stop()
    }

    // An object of the main window by objectName (also inside popups).
    function find(objectName) {
        return app.find(objectName)
    }

    function loader(name) {
        var l = test.findChild(host, name)
        test.verify(l, name)
        return l
    }

    function page(loaderName) {
        var l = loader(loaderName)
        return l.active ? l.item : null
    }

    function productPage() { return page("loaderZProbeProductSelectionPage") }
    function toolPage() { return page("loaderZProbeToolSelectionPage") }
    function measurementPage() { return page("loaderZProbeMeasurementSelectionPage") }
    function inputPage() { return page("loaderZProbeInputPage") }
    function cyclePage() { return page("loaderZProbeCyclePage") }

    function stack() {
        var kids = host.contentItem.children
        for (var i = 0; i < kids.length; ++i)
            if ("busy" in kids[i] && "depth" in kids[i])
                return kids[i]
        return null
    }

    function topPage() {
        var s = stack()
        return s.get(s.depth - 1)
    }

    // Waits until the host's stack and the main window's stack have ended their transitions
    // (a stack view takes no input while it moves).
    function waitStack() {
        test.tryVerify(function () { return !stack().busy && !app.rootPane.busy }, 3000)
        // a new page takes input once the window has shown it
        test.waitForRendering(window.contentItem)
    }

    // Back to the first page of the host and the settings of a fresh start.
    function reset() {
        while (host.depth > 1)
            host.goBack()
        settings.enableDefaultControl = false
        settings.enableDefaultMachine = false
        settings.defaultControl = -1
        settings.indexOfMeasurement = 0
        test.tryVerify(function () { return host.depth === 1 && page("loaderZProbeControlSelectionPage") !== null },
                       3000, "the control selection is the first page")
        waitStack()
    }

    // The control choice of the selection page (index of the full control list) with the unit.
    function chooseControl(controlIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        var selection = page("loaderZProbeControlSelectionPage")
        test.verify(selection, "control selection page")
        selection.chooseControl(controlIndex)
        test.tryCompare(host, "depth", 2)
        waitStack()
    }

    // With a default control (index of the full control list) the series page is the first page.
    function useDefaultControl(controlIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        settings.defaultControl = controlIndex
        settings.enableDefaultControl = true
        test.tryVerify(function () { return host.depth === 1 && productPage() !== null }, 3000,
                       "the series page is the first page")
        waitStack()
    }

    // Opens a group header (when closed) and waits for its list to slide open.
    function openGroup(pageItem, headerName, paneName) {
        var header = test.findChild(pageItem, headerName)
        test.verify(header, headerName)
        if (!header.isActive)
            test.mouseClick(header)
        var pane = test.findChild(pageItem, paneName)
        test.tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight }, 3000)
        return pane
    }

    function tapRow(pane, row) {
        var item = test.findChild(pane, "row" + row)
        test.verify(item, "row " + row)
        test.mouseClick(item)
        waitStack()
    }

    // Taps a series on the product page (series1D, series3D).
    function chooseSeries(series) {
        var pane = test.findChild(productPage(), "paneProductsList")
        test.tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight }, 3000)
        tapRow(pane, series)
        test.verify(toolPage(), "tool page")
    }

    readonly property var toolRows: ({
        10100: ["buttonListDrillTools", "paneDrillToolsList", 0],
        10200: ["buttonListDrillTools", "paneDrillToolsList", 1],
        20100: ["buttonListMillTools", "paneMillToolsList", 0],
        20200: ["buttonListMillTools", "paneMillToolsList", 1],
        20400: ["buttonListMillTools", "paneMillToolsList", 2],
        20600: ["buttonListMillTools", "paneMillToolsList", 3],
        20800: ["buttonListMillTools", "paneMillToolsList", 4],
        40400: ["buttonListReferenceTools", "paneReferenceToolsList", 0],
        40500: ["buttonListReferenceTools", "paneReferenceToolsList", 1],
        40600: ["buttonListReferenceTools", "paneReferenceToolsList", 2]
    })

    function tapTool(toolNr) {
        var where = toolRows[toolNr]
        tapRow(openGroup(toolPage(), where[0], where[1]), where[2])
    }

    // One-dimensional measurement rows by measurement number: 10, 20, 30.
    function tapMeasurement(measurementNr) {
        var pageItem = measurementPage()
        test.verify(pageItem, "measurement page")
        var headers = { 10: "buttonListInitialMeasurement", 20: "buttonListWearMeasurement",
                        30: "buttonListBreakageDetection" }
        test.mouseClick(test.findChild(pageItem, headers[measurementNr]))
        waitStack()
    }

    // From the first page of the stack to the page of a one-dimensional tool and measurement
    // (measurementNr 0 or undefined: the tool's own road); `control` of the full list.
    function openRoad(control, unit, toolNr, measurementNr) {
        reset()
        chooseControl(control, unit)
        chooseSeries(series1D)
        tapTool(toolNr)
        if (measurementNr)
            tapMeasurement(measurementNr)
        return topPage()
    }

    function field(item, name) {
        var f = test.findChild(item, name)
        test.verify(f, name)
        return f
    }

    // Types `text` character by character at the end of the field; the validator refuses
    // what cannot become a match, as it does for keystrokes.
    function type(item, name, text) {
        var f = field(item, name)
        f.clear()
        for (var i = 0; i < text.length; ++i)
            f.insert(f.length, text.charAt(i))
        return f.text
    }

    function done(formItem) {
        var button = field(formItem, "buttonDone")
        test.verify(button.enabled, "Done enabled")
        test.mouseClick(button)
        waitStack()
    }
}
