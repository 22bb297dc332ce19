import QtQuick 2.15

// Drives the real main window and laser host along the laser workflow for the laser page tests:
// taps on the tool and measurement rows on top of the product driver (start, control choice,
// typing into form fields).
HostWorkflow {
    id: flow

    hostRow: 1
    selectionLoader: "loaderRaylanceSelectionPage"
    defaultFirstLoader: "loaderLaserToolSelectionPage"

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

    // Opens a form straight through its loader, as the tool or measurement page would: `kind` is
    // "initial", "wear", "breakage", "reference" or "other"; `control` a laser list index.
    function openForm(kind, control, toolNr, measurementNr) {
        var loaders = { initial: "loaderLaserInputInitialMeasurementPage",
                        wear: "loaderLaserInputWearMeasurementPage",
                        breakage: "loaderLaserInputBreakageDetectionPage",
                        reference: "loaderLaserInputReferenceToolPage",
                        other: "loaderLaserInputOtherPage" }
        toolLaser.setNr(toolNr)
        toolLaser.setMeasurementNr(measurementNr || 0)
        toolLaser.setName(myApp.getToolName(toolNr))
        toolLaser.setControlIndex(control)
        return openByLoader(loaders[kind])
    }

    function toolPage() { return page("loaderLaserToolSelectionPage") }
    function measurementPage() { return page("loaderLaserMeasurementSelectionPage") }
    function cyclePage() { return page("loaderLaserCyclePage") }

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

    // One road from the tool page, a row of the road tables: the page it opens, the tool
    // identifier and name in toolLaser and the step count, without and with a default control.
    function checkRoad(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            reset()
            if (withDefault)
                useDefaultControl(2)      // Fanuc in the full control list
            else
                chooseControl(1)
            // an earlier Okuma road may have left the flag set; direct roads clear it
            loader("loaderLaserCyclePage").noOptionalHDParams = true
            tapTool(data.tool)
            if (data.kind !== undefined)
                tapMeasurement(data.kind, data.m)
            test.verify(page(data.to), data.to)
            test.compare(topPage(), page(data.to))
            test.compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), data.id)
            test.compare(toolLaser.getName(), myApp.getToolName(data.tool))
            test.compare(myApp.maxStepNr, data.steps[withDefault])
            test.compare(myApp.currentStepNr, host.depth)
            if (data.to === "loaderLaserCyclePage")
                test.compare(loader("loaderLaserCyclePage").noOptionalHDParams, false)
        }
    }
}
