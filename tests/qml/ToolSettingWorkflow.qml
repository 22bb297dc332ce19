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

    // One road of the one-dimensional series from the tool page, a row of the road tables: the page
    // it opens, the identifier and name in toolZProbe and the steps (maximum without / with a
    // default control), then the full count back once the page that ends it is popped.
    function checkRoad(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            reset()
            if (withDefault)
                useDefaultControl(2)
            else
                chooseControl(2)
            chooseSeries(series1D)
            // an earlier Okuma form may have left the flag set; the direct roads clear it
            var cycleLoader = loader("loaderZProbeCyclePage")
            cycleLoader.noOptionalHDParams = true
            tapTool(data.tool)
            if (data.m)
                tapMeasurement(data.m)
            test.verify(page(data.to), data.to)
            test.compare(topPage(), page(data.to))
            test.compare(toolZProbe.getNr() + toolZProbe.getMeasurementNr(), data.id)
            test.compare(toolZProbe.getName(), myApp.getToolName(data.tool))
            test.compare(myApp.maxStepNr, data.steps[withDefault])
            test.compare(myApp.currentStepNr, host.depth)
            if (data.to === "loaderZProbeCyclePage") {
                test.compare(myApp.currentStepNr, myApp.maxStepNr, "the direct road ends at its last step")
                test.compare(cyclePage().noOptionalHDParams, false)
            }
            // back from the page that ends a short road restores the full count
            host.goBack()
            waitStack()
            test.compare(myApp.maxStepNr, withDefault ? 5 : 6)
        }
    }

    // The measurement page of the three-dimensional series, its group headers and panes.
    function measurementPage3D() { return page("loaderZProbe3DMeasurementSelectionPage") }

    readonly property var headers3D: ({ initial: ["buttonListInitialMeasurement", "paneInitialMeasurementList"],
                                        wear: ["buttonListWearMeasurement", "paneWearMeasurementList"],
                                        breakage: ["buttonListBreakageDetection", "paneBreakageDetectionList"] })

    // To the three-dimensional measurement page of a tool, with a chosen or a default control
    // (`control` of the full list).
    function openMeasurementPage3D(control, withDefault, toolNr) {
        if (withDefault)
            useDefaultControl(control)
        else
            chooseControl(control)
        chooseSeries(series3D)
        tapTool(toolNr)
        test.verify(measurementPage3D(), "measurement page")
        return measurementPage3D()
    }

    // Taps a header of the three-dimensional measurement page.
    function tapHeader3D(name) {
        test.mouseClick(test.findChild(measurementPage3D(), name))
        waitStack()
    }

    // One road of the three-dimensional series from its measurement page, a row of the road tables
    // (`group` a key of headers3D, `row` its list row or none for the header's own road): the page
    // it opens, the identifier in toolZProbe and the steps, then the full count back on the
    // measurement page, without and with a default control.
    function checkRoad3D(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            reset()
            openMeasurementPage3D(2, withDefault, data.tool)      // Fanuc
            // an earlier Okuma form may have left the flag set; the direct roads clear it
            var cycleLoader = loader("loaderZProbe3DCyclePage")
            cycleLoader.noOptionalHDParams = true
            if (data.row !== undefined)
                tapRow(openGroup(measurementPage3D(), headers3D[data.group][0], headers3D[data.group][1]), data.row)
            else
                tapHeader3D(headers3D[data.group][0])
            test.verify(page(data.to), data.to)
            test.compare(topPage(), page(data.to))
            test.compare(toolZProbe.getNr() + toolZProbe.getMeasurementNr(), data.id)
            test.compare(myApp.maxStepNr, data.steps[withDefault])
            test.compare(myApp.currentStepNr, host.depth)
            if (data.to === "loaderZProbe3DCyclePage") {
                test.compare(myApp.currentStepNr, myApp.maxStepNr, "the direct road ends at its last step")
                test.compare(page(data.to).noOptionalHDParams, false)
            }
            host.goBack()
            waitStack()
            test.compare(myApp.maxStepNr, withDefault ? 5 : 6, "back on the measurement page: the full count")
            // a direct tool leaves every group closed
            if (data.row === undefined)
                for (var g in headers3D)
                    test.verify(!test.findChild(measurementPage3D(), headers3D[g][0]).isActive, g + " closed")
        }
    }
}
