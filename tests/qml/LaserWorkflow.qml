import QtQuick 2.15

// Drives the real main window and laser host along the laser workflow for the laser page tests:
// start, control choice, taps on the tool and measurement rows, typing into form fields.
Item {
    id: flow

    property var test            // the TestCase that owns the flow
    property alias window: app.window
    property var host: null      // the Raylance host page
    readonly property var settings: dataManager.settingsData()

    AppFixture { id: app; testCase: flow.test }

    // Starts the main window with the disclaimer accepted and opens the laser destination.
    function start() {
        app.start(true)
        host = app.open(window.indexRaylance)
        test.verify(host, "laser host")
        test.tryCompare(host, "depth", 1)
    }

    function stop() {
        host = null
        app.stop()
    }

    // An object of the main window by objectName (also inside popups).
    function find(objectName) {
        return app.find(objectName)
    }

    // From the first page of the laser stack to the page of a tool and measurement:
    // `control` is a laser list index; kind/measurementNr as tapMeasurement takes them.
    function openRoad(control, unit, toolNr, kind, measurementNr) {
        reset()
        chooseControl(control, unit)
        tapTool(toolNr)
        if (kind !== undefined)
            tapMeasurement(kind, measurementNr)
        return topPage()
    }

    // Closes the error popup at once (it would take the next tap while it shows).
    function closeError() {
        var popup = find("popupError")
        popup.close()
        test.tryCompare(popup, "visible", false)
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

    function toolPage() { return page("loaderLaserToolSelectionPage") }
    function measurementPage() { return page("loaderLaserMeasurementSelectionPage") }
    function cyclePage() { return page("loaderLaserCyclePage") }

    // Back to the first page of the laser stack and the settings of a fresh start.
    function reset() {
        while (host.depth > 1)
            host.goBack()
        settings.enableDefaultControl = false
        settings.enableDefaultMachine = false
        settings.defaultControl = -1
        settings.indexOfMeasurement = 0
        test.tryCompare(host, "depth", 1)
        waitStack()
    }

    // The control choice of the selection page (laser list index) with the unit of the settings.
    function chooseControl(controlIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        var selection = page("loaderRaylanceSelectionPage")
        test.verify(selection, "control selection page")
        selection.chooseControl(controlIndex)
        test.tryCompare(host, "depth", 2)
        waitStack()
    }

    // With a default control (index of the full control list) the tool page is the first page.
    function useDefaultControl(fullListIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        settings.defaultControl = fullListIndex
        settings.enableDefaultControl = true
        test.tryVerify(function () { return host.depth === 1 && toolPage() !== null }, 3000,
                       "depth " + host.depth + " top " + (topPage() ? topPage().pageName : "none"))
        waitStack()
    }

    function stack() {
        var kids = host.contentItem.children
        for (var i = 0; i < kids.length; ++i)
            if ("busy" in kids[i] && "depth" in kids[i])
                return kids[i]
        return null
    }

    // Waits until the laser stack and the main window's stack have ended their transitions
    // (a stack view takes no input while it moves).
    function waitStack() {
        test.tryVerify(function () { return !stack().busy && !app.rootPane.busy }, 3000)
        // a new page takes input once the window has shown it
        test.waitForRendering(window.contentItem)
    }

    function topPage() {
        var s = stack()
        return s.get(s.depth - 1)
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

    // Tool rows: 0..2 drilling, 0..4 milling, 0..2 referencing tools.
    readonly property var toolRows: ({
        10100: ["buttonListDrillTools", "paneDrillToolsList", 0],
        10200: ["buttonListDrillTools", "paneDrillToolsList", 1],
        10400: ["buttonListDrillTools", "paneDrillToolsList", 2],
        20100: ["buttonListMillTools", "paneMillToolsList", 0],
        20200: ["buttonListMillTools", "paneMillToolsList", 1],
        20400: ["buttonListMillTools", "paneMillToolsList", 2],
        20600: ["buttonListMillTools", "paneMillToolsList", 3],
        20800: ["buttonListMillTools", "paneMillToolsList", 4],
        40100: ["buttonListReferenceTools", "paneReferenceToolsList", 0],
        40200: ["buttonListReferenceTools", "paneReferenceToolsList", 1],
        40300: ["buttonListReferenceTools", "paneReferenceToolsList", 2]
    })

    function tapTool(toolNr) {
        var where = toolRows[toolNr]
        tapRow(openGroup(toolPage(), where[0], where[1]), where[2])
    }

    // Measurement choice: 10/20/30 by header; 11..13, 21..23 by list row; 0 breakage header.
    function tapMeasurement(kind, measurementNr) {
        var pageItem = measurementPage()
        test.verify(pageItem, "measurement page")
        var headers = { initial: "buttonListInitialMeasurement", wear: "buttonListWearMeasurement",
                        breakage: "buttonListBreakageDetection" }
        if (measurementNr === undefined || kind === "breakage") {
            test.mouseClick(test.findChild(pageItem, headers[kind]))
            waitStack()
            return
        }
        var pane = openGroup(pageItem, headers[kind], kind === "initial" ? "paneInitialMeasurementList"
                                                                         : "paneWearMeasurementList")
        tapRow(pane, measurementNr % 10 - 1)
    }

    // The form on top, by its loader.
    function form(loaderName) {
        var f = page(loaderName)
        test.verify(f, loaderName)
        return f
    }

    function field(formItem, name) {
        var f = test.findChild(formItem, name)
        test.verify(f, name)
        return f
    }

    // Types `text` character by character at the end of the field; the validator refuses
    // what cannot become a match, as it does for keystrokes.
    function type(formItem, name, text) {
        var f = field(formItem, name)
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
