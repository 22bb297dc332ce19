import QtQuick 2.15

// Drives the real main window and tool-setting host along the tool-setting workflow for the page
// tests of both series: series choice and taps on the tool and measurement rows on top of the
// product driver (start, control choice, typing into form fields, Done).
HostWorkflow {
    id: flow

    hostRow: 3
    selectionLoader: "loaderZProbeControlSelectionPage"
    defaultFirstLoader: "loaderZProbeProductSelectionPage"

    // Series rows of the product page.
    readonly property int series1D: 0
    readonly property int series3D: 1

    function productPage() { return page("loaderZProbeProductSelectionPage") }
    function toolPage() { return page("loaderZProbeToolSelectionPage") }
    function measurementPage() { return page("loaderZProbeMeasurementSelectionPage") }
    function inputPage() { return page("loaderZProbeInputPage") }
    function cyclePage() { return page("loaderZProbeCyclePage") }

    // Opens the input form of a series straight through its loader, as the measurement page
    // would; `control` of the full list.
    function openForm(series, control, toolNr, measurementNr) {
        toolZProbe.setDefaults()
        toolZProbe.setControlIndex(control)
        toolZProbe.setNr(toolNr)
        toolZProbe.setMeasurementNr(measurementNr)
        toolZProbe.setName(myApp.getToolName(toolNr))
        return openByLoader(series === series1D ? "loaderZProbeInputPage" : "loaderZProbe3DInputPage")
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

    // The road of openRoad, checked to end on the input form; returns the form.
    function openInputRoad(control, unit, toolNr, measurementNr) {
        var form = openRoad(control, unit, toolNr, measurementNr)
        test.compare(form, inputPage(), "the road opens the form")
        return form
    }
}
