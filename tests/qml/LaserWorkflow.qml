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

    // What a form writes into toolLaser, by the keys of a values row's `expect`.
    readonly property var valueGetters: ({
        radius: "getRadius", corner: "getCornerRadius", edges: "getNumberCuttingEdges",
        btr: "getBreakageToleranceR", btl: "getBreakageToleranceL", wtl: "getWearToleranceL",
        wtr: "getWearToleranceR", cyl: "getCylinderHeight", h: "getHCode", d: "getDCode"
    })

    // Every value of toolLaser to 77: a 77 after Done is a value the form leaves alone.
    function presetTool() {
        toolLaser.setRadius(77)
        toolLaser.setCornerRadius(77)
        toolLaser.setNumberCuttingEdges(77)
        toolLaser.setBreakageToleranceR(77)
        toolLaser.setBreakageToleranceL(77)
        toolLaser.setWearToleranceL(77)
        toolLaser.setWearToleranceR(77)
        toolLaser.setCylinderHeight(77)
        toolLaser.setHCode(77)
        toolLaser.setDCode(77)
    }

    // One row of the form-values tables, from the tool page to the cycle page and back to the form.
    // control/tool/kind/m: the road; unit 0 mm, 1 inch; type: fields typed in order; tick: check
    // boxes ticked first (untick: unticked after typing); expect: toolLaser after Done (id = tool
    // number + measurement number); texts: field texts after Done.
    function checkFormValues(data) {
        var form = openRoad(data.control, data.unit, data.tool, data.kind, data.m)
        var i
        for (i = 0; data.tick && i < data.tick.length; ++i)
            field(form, data.tick[i]).checked = true
        for (i = 0; i < data.type.length; ++i)
            test.compare(type(form, data.type[i][0], data.type[i][1]), data.type[i][1])
        for (i = 0; data.untick && i < data.untick.length; ++i)
            field(form, data.untick[i]).checked = false
        presetTool()
        // an Okuma road before may have left the flag set: every form writes it on Done
        loader("loaderLaserCyclePage").noOptionalHDParams = true
        done(form)
        test.compare(loader("loaderLaserCyclePage").noOptionalHDParams, false)
        test.verify(cyclePage(), "cycle page")
        test.compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), data.expect.id)
        for (var key in data.expect) {
            if (key === "id")
                continue
            test.compare(toolLaser[valueGetters[key]](), data.expect[key], key)
        }
        for (var name in data.texts)
            test.compare(field(form, name).text, data.texts[name], name)
        // the cycle page is built from these values: back and Done again gives the same
        host.goBack()
        waitStack()
        test.compare(topPage(), form)
    }

    // One road of the step-fill tables forward page by page, then back page by page, the step
    // bar's fill checked after every move; `max` is the length of the road, `withDefault` takes
    // the road of a default control (no control selection page).
    function checkStepFillRoad(data) {
        reset()
        checkStepFill("first page")
        if (data.withDefault) {
            useDefaultControl(2)
        } else {
            chooseControl(1)
            checkStepFill("control chosen")
        }
        tapTool(data.tool)
        checkStepFill("tool chosen")
        if (data.kind !== undefined) {
            tapMeasurement(data.kind, data.m)
            checkStepFill("measurement chosen")
        }
        if (host.depth < data.max) {
            // a form: fill in what Done needs and go on to the cycle page
            var form = topPage()
            var fields = ["textFieldRadius", "textFieldCornerRadius", "textFieldH",
                          "textFieldWearToleranceL", "textFieldBreakageToleranceL", "textFieldCylinderHeight"]
            for (var i = 0; i < fields.length; ++i) {
                var f = test.findChild(form, fields[i])
                if (f && f.visible && f.text.length === 0)
                    type(form, fields[i], "2")
            }
            done(form)
            checkStepFill("form done")
        }
        test.compare(myApp.currentStepNr, data.max, "the road ends on its last step")
        test.compare(myApp.maxStepNr, data.max)
        test.compare(find("stepProgress").value, 1)
        while (host.depth > 1) {
            host.goBack()
            waitStack()
            checkStepFill("back to step " + host.depth)
        }
    }
}
