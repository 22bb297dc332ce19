import QtQuick 2.15

// Drives the real main window and touch-probe host along the touch-probe workflow for its page
// tests: the tabs and task rows of the task chooser, the choice of measurement or work offset,
// on top of the product driver (start, control choice, typing into form fields, Done).
//
//     TouchProbeWorkflow { id: flow; test: testCase }
//     flow.start()                                   once, in initTestCase()
//     var form = flow.openRoad(2, 0, 51200)          Fanuc, mm, calibration in X and Y
//     flow.type(form, "textFieldCalibrationXY", "50,004"); flow.done(form)
//     flow.stop()                                    in cleanupTestCase()
HostWorkflow {
    id: flow

    hostRow: 2
    selectionLoader: "loaderTouchProbeControlSelectionPage"
    defaultFirstLoader: "loaderTouchProbeViews"

    // Task number: tab of the chooser and row of its list.
    readonly property var taskRows: ({
        50100: [0, 0], 50200: [0, 1], 50300: [0, 2], 50400: [0, 3], 50500: [0, 4], 50600: [0, 5],
        50700: [0, 6], 50800: [0, 7], 50900: [0, 8], 51000: [0, 9], 51100: [0, 10],
        51200: [1, 0], 51300: [1, 1],
        51400: [2, 0], 51500: [2, 1]
    })
    readonly property var listLoaders: ["loaderWorkpieceMeasurementSelectionPage",
        "loaderCalibrationSelectionPage", "loaderAuxilaryFunctionsSelectionPage"]

    function views() { return page("loaderTouchProbeViews") }
    function measurementPage() { return page("loaderTouchProbeMeasurementSelectionPage") }
    function cyclePage() { return page("loaderTouchProbeCyclePage") }

    // The task list page of tab 0, 1 or 2 of the chooser.
    function listPage(tab) {
        var l = test.findChild(views(), listLoaders[tab])
        test.verify(l && l.item, listLoaders[tab])
        return l.item
    }

    // Shows tab 0, 1 or 2 of the chooser by tapping its tab button; waits until the list rests.
    function showTab(tab) {
        var chooser = views()
        test.verify(chooser, "task chooser")
        var swipe = test.findChild(chooser, "swipeView")
        if (swipe.currentIndex !== tab)
            test.mouseClick(test.findChild(chooser, "tabButton" + tab))
        test.tryVerify(function () {
            return swipe.currentIndex === tab && !swipe.contentItem.moving
                    && Math.abs(swipe.contentItem.contentX - tab * swipe.width) < 1
        }, 3000, "tab " + tab + " shown")
        test.verify(testSupport.nextFrame(window.contentItem), "a frame")
        return listPage(tab)
    }

    // Taps the task of number `nr` in its tab (scrolling its list to the row first).
    function tapTask(nr) {
        var where = taskRows[nr]
        var list = showTab(where[0])
        var row = test.findChild(list, "row" + where[1])
        test.verify(row, "task row " + nr)
        var flick = row.parent
        while (flick && !("contentY" in flick && "contentHeight" in flick && "interactive" in flick
                          && flick.interactive))
            flick = flick.parent
        if (flick) {
            var y = row.mapToItem(flick.contentItem, 0, 0).y
            flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
        }
        test.verify(testSupport.nextFrame(window.contentItem), "a frame")
        test.mouseClick(row)
        waitStack()
    }

    // "workoffset" or "measurement" on the measurement selection page.
    function tapMeasurementKind(kind) {
        var pageItem = measurementPage()
        test.verify(pageItem, "measurement selection page")
        tapRow(openGroup(pageItem, "buttonListMeasurements", "paneMeasurementsList"),
               kind === "workoffset" ? 0 : 1)
    }

    // From the first page of the touch-probe stack to the page of a task: `control` is an index
    // of the touch-probe control list; `kind` ("measurement" or "workoffset") goes on from the
    // measurement selection page of a workpiece task.
    function openRoad(control, unit, nr, kind) {
        reset()
        chooseControl(control, unit)
        tapTask(nr)
        if (kind !== undefined)
            tapMeasurementKind(kind)
        return topPage()
    }

    // One task road from the chooser, a row of the task tables: the number and name the task
    // stores, the page it opens and the step count, without and with a default control (the control
    // choice is then left out), then the host's full road back on the chooser.
    function checkTaskRoad(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            reset()
            workpieceMeasurement.setNr(0)
            workpieceMeasurement.setName("")
            if (withDefault)
                useDefaultControl(7)      // Siemens in the full control list
            else
                chooseControl(2)          // Fanuc
            var chooserDepth = host.depth
            testSupport.clearLog()
            tapTask(data.nr)
            test.compare(workpieceMeasurement.getNr(), data.nr)
            test.compare(workpieceMeasurement.getName(), data.name)
            test.verify(page(data.to), data.to)
            test.compare(topPage(), page(data.to))
            test.compare(host.depth, chooserDepth + 1)
            test.compare(myApp.maxStepNr, data.steps[withDefault])
            test.compare(myApp.currentStepNr, host.depth)
            test.compare(testSupport.logContains("setMaxDepth called with max-param"),
                         data.to !== "loaderTouchProbeMeasurementSelectionPage")

            // Going back to the chooser gives the host's full road back.
            host.goBack()
            waitStack()
            test.compare(topPage(), views())
            test.compare(myApp.maxStepNr, withDefault ? 4 : 5)
            test.verify(!page(data.to), "the page is unloaded")
            test.compare(workpieceMeasurement.getNr(), data.nr, "the task stays chosen")
        }
    }
}
