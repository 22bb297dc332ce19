import QtQuick 2.15
import QtTest 1.2

// The three product hosts on the real main window: their stacks, loaders, step counting and the
// restores of the step maximum on the way back. Workflow pages of other parts are stand-ins.
FrameTestCase {
    name: "Hosts"

    function indexOfLine(lines, text, from) {
        for (var i = from || 0; i < lines.length; ++i) {
            if (lines[i].indexOf(text) >= 0)
                return i
        }
        return -1
    }

    function test_first_show_data() {
        return [
            { tag: "laser", row: 1, host: "Raylance", max: 5 },
            { tag: "touch probe", row: 2, host: "TouchProbe", max: 5 },
            { tag: "tool-setting probe", row: 3, host: "ToolSettingProbe", max: 6 }
        ]
    }

    function test_first_show(data) {
        var host = showProduct(data.row)
        var lines = testSupport.logLines()
        var hostInit = indexOfLine(lines, "Init done from " + data.host)
        verify(hostInit >= 0, lines.join("\n"))
        var disabled = indexOfLine(lines, "Default control is disabled", hostInit)
        verify(disabled > hostInit)
        verify(indexOfLine(lines, "Init done from ControlSelectionPage", disabled) > disabled)
        compare(host.depth, 1)
        compare(topName(host), "ControlSelectionPage")
        compare(host.getTitleName(), "Control selection")
        compare(win.currentTitle, "Control selection")
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, data.max)
    }

    function test_first_show_with_default_control() {
        startApp({ enableDefaultControl: true, defaultControl: 2 })
        var host = showProduct(1)
        var lines = testSupport.logLines()
        var hostInit = indexOfLine(lines, "Init done from Raylance")
        verify(hostInit >= 0)
        verify(indexOfLine(lines, "Default control is enabled", hostInit) > hostInit)
        compare(host.depth, 1)
        compare(topName(host), "ToolSelectionPage")
        verify(!loader(host, "loaderRaylanceSelectionPage").active)
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, 4)
    }

    // Each road: the loaders activated after the first workflow page, the tool identifier,
    // the step maximum that the branching page sets (0: none) and after which page it does so,
    // and for each pop from the top whether the host restores its default.
    function test_laser_roads_data() {
        return [
            { tag: "end mill, initial L+R", nr: 20100, meas: 13, lowerAfter: -1, lowered: 0,
              chain: ["loaderLaserMeasurementSelectionPage", "loaderLaserInputInitialMeasurementPage",
                      "loaderLaserCyclePage"],
              restores: [false, false, false] },
            { tag: "engraving mill, initial", nr: 20800, meas: 10, lowerAfter: 0, lowered: 4,
              chain: ["loaderLaserMeasurementSelectionPage", "loaderLaserCyclePage"],
              restores: [true, false] },
            { tag: "drill, initial", nr: 10100, meas: 10, lowerAfter: 0, lowered: 4,
              chain: ["loaderLaserMeasurementSelectionPage", "loaderLaserCyclePage"],
              restores: [true, false] },
            { tag: "reference tool type 2", nr: 40300, meas: 0, lowerAfter: -1, lowered: 3,
              chain: ["loaderLaserCyclePage"],
              restores: [true] },
            { tag: "reference tool type 0", nr: 40100, meas: 0, lowerAfter: -1, lowered: 4,
              chain: ["loaderLaserInputReferenceToolPage", "loaderLaserCyclePage"],
              restores: [false, true] },
            { tag: "drill, wear", nr: 10100, meas: 20, lowerAfter: -1, lowered: 0,
              chain: ["loaderLaserMeasurementSelectionPage", "loaderLaserInputOtherPage", "loaderLaserCyclePage"],
              restores: [false, false, false] }
        ]
    }

    function test_laser_roads(data) {
        var host = showProduct(1)
        stubWorkflowPages(host)
        chooseControl(host, 1)   // Fanuc
        compare(toolLaser.getControlIndex(), 1)
        compare(topName(host), "ToolSelectionPage")
        runRoad(host, data, 5)
    }

    // Walks a road from the page on top, as the workflow pages do, checks the step on every page,
    // opens and closes the full-screen call view on the last page, then walks back.
    function runRoad(host, data, fullMax) {
        var firstDepth = host.depth
        toolLaser.setNr(data.nr)
        toolZProbe.setNr(data.nr)
        if (data.lowerAfter < 0 && data.lowered > 0)
            myApp.setMaxStepNr(data.lowered)
        for (var i = 0; i < data.chain.length; ++i) {
            if (i === data.lowerAfter + 1 && data.lowerAfter >= 0) {
                toolLaser.setMeasurementNr(data.meas)
                toolZProbe.setMeasurementNr(data.meas)
                myApp.setMaxStepNr(data.lowered)
            }
            if (i === data.chain.length - 1) {
                toolLaser.setMeasurementNr(data.meas)
                toolZProbe.setMeasurementNr(data.meas)
            }
            open(host, data.chain[i])
            compare(host.depth, firstDepth + i + 1)
            compare(myApp.currentStepNr, host.depth, data.chain[i])
        }
        var lowered = data.lowered > 0 ? data.lowered : fullMax
        compare(myApp.maxStepNr, lowered)

        var lastStep = myApp.currentStepNr
        openCallView(host, "M6 T1")
        compare(myApp.currentStepNr, lastStep, "the call view is not a step")
        mouseClick(topPage(host))
        waitIdle(host)
        verify(!win.hideBottomBar && !win.hideTitleBar)

        var restored = false
        for (var pop = 0; pop < data.chain.length; ++pop) {
            var popped = data.chain[data.chain.length - 1 - pop]
            goBack(host)
            restored = restored || data.restores[pop]
            verify(!loader(host, popped).active, popped + " released")
            compare(myApp.currentStepNr, host.depth)
            compare(myApp.maxStepNr, restored ? fullMax : lowered, "after popping " + popped)
        }
        compare(host.depth, firstDepth)
    }

    function openCallView(host, text) {
        var callLoader = null
        var names = ["loaderLaserCycleCallPage", "loaderTouchProbeCycleCallPage", "loaderZProbeCycleCallPage"]
        for (var i = 0; i < names.length && !callLoader; ++i)
            callLoader = findChild(host, names[i])
        win.hideBottomBar = true
        callLoader.active = true
        callLoader.item.text = text
        waitIdle(host)
        compare(topName(host), "CycleCallPage")
        return callLoader
    }

    function test_call_view_layout_and_tap() {
        var host = showProduct(3)
        stubWorkflowPages(host)
        chooseControl(host, 7)
        open(host, "loaderZProbeCyclePage")
        var longCall = "VL9901(20113, 5, 0.5, 0, 0, 0, 0, 0, 1, 20, 20, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0.02, 0.01, 0.1)"
        var callLoader = openCallView(host, longCall)
        var view = topPage(host)
        var text = findChild(view, "textCycle")
        compare(text.text, longCall)
        compare(view.titleName, "CycleCallFullscreen")
        compare(text.width, view.height)
        compare(text.rotation, 90)
        verify(text.lineCount > 1)
        verify(text.contentWidth <= view.height - 32)
        var centre = text.mapToItem(view, text.width / 2, text.height / 2)
        fuzzyCompare(centre.x, view.width / 2, 1)
        fuzzyCompare(centre.y, view.height / 2, 1)
        compare(text.color, win.primaryColor)
        compare(text.font.pixelSize, 28)

        // A tap beside the text closes the view.
        mouseClick(view, 5, 5)
        waitIdle(host)
        compare(topName(host), "ZProbeCyclePage")
        verify(!callLoader.active)
        verify(!win.hideBottomBar && !win.hideTitleBar)
    }

    function test_laser_with_default_control() {
        var host = showProduct(1)
        stubWorkflowPages(host)
        settings.enableDefaultControl = true
        waitIdle(host)
        compare(host.depth, 1)
        compare(topName(host), "ToolSelectionPage")
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, 4)
        runRoad(host, { nr: 20800, meas: 10, lowerAfter: 0, lowered: 3,
                        chain: ["loaderLaserMeasurementSelectionPage", "loaderLaserCyclePage"],
                        restores: [true, false] }, 4)
    }

    function test_touch_probe_roads_data() {
        return [
            { tag: "calibration", form: "loaderTouchProbeInputCalibrationPage" },
            { tag: "auxiliary function", form: "loaderTouchProbeInputAuxilaryFunctionsPage" }
        ]
    }

    function test_touch_probe_roads(data) {
        var host = showProduct(2)
        stubWorkflowPages(host)
        chooseControl(host, 2)   // Fanuc
        compare(workpieceMeasurement.getControlIndex(), 2)
        compare(topName(host), "TouchProbeViews")
        compare(myApp.currentStepNr, 2)

        // The task list lowers the maximum through the host.
        testSupport.clearLog()
        host.setMaxDepth(4)
        verify(testSupport.logContains("setMaxDepth called with max-param"))
        compare(myApp.maxStepNr, 4)
        open(host, data.form)
        compare(myApp.currentStepNr, 3)
        open(host, "loaderTouchProbeCyclePage")
        compare(myApp.currentStepNr, 4)

        // Here the call view counts as a step.
        openCallView(host, "G65 P9700")
        compare(myApp.currentStepNr, 5)
        goBack(host)
        compare(myApp.currentStepNr, 4)
        verify(!win.hideBottomBar && !win.hideTitleBar)

        goBack(host)
        compare(myApp.maxStepNr, 4, "the cycle page keeps the shorter road")
        testSupport.clearLog()
        goBack(host)
        compare(myApp.maxStepNr, 5)
        verify(!loader(host, data.form).active)
        compare(topName(host), "TouchProbeViews")
        compare(myApp.currentStepNr, 2)
    }

    function test_touch_probe_measuring_road() {
        var host = showProduct(2)
        stubWorkflowPages(host)
        chooseControl(host, 0)
        var chain = ["loaderTouchProbeMeasurementSelectionPage", "loaderTouchProbeInputReferencingPage",
                     "loaderTouchProbeCyclePage"]
        for (var i = 0; i < chain.length; ++i) {
            open(host, chain[i])
            compare(myApp.currentStepNr, 3 + i)
        }
        compare(myApp.maxStepNr, 5)
        host.backToRootPage()
        waitIdle(host)
        compare(host.depth, 1)
        chain.concat(["loaderTouchProbeViews"]).forEach(function (name) {
            verify(!loader(host, name).active, name)
        })
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, 5)
    }

    function test_tool_setting_roads_data() {
        return [
            { tag: "1D reference tool 40600", series3D: false, nr: 40600, meas: 0, lowerAfter: -1, lowered: 5,
              chain: ["loaderZProbeInputPage", "loaderZProbeCyclePage"], restores: [false, true] },
            { tag: "1D reference tool 40400", series3D: false, nr: 40400, meas: 0, lowerAfter: -1, lowered: 4,
              chain: ["loaderZProbeCyclePage"], restores: [true] },
            { tag: "1D drill, initial", series3D: false, nr: 10100, meas: 10, lowerAfter: 0, lowered: 5,
              chain: ["loaderZProbeMeasurementSelectionPage", "loaderZProbeCyclePage"], restores: [true, false] },
            { tag: "1D end mill, wear", series3D: false, nr: 20100, meas: 20, lowerAfter: -1, lowered: 0,
              chain: ["loaderZProbeMeasurementSelectionPage", "loaderZProbeInputPage", "loaderZProbeCyclePage"],
              restores: [false, false, false] },
            { tag: "3D tap, initial", series3D: true, nr: 10200, meas: 10, lowerAfter: 0, lowered: 5,
              chain: ["loaderZProbe3DMeasurementSelectionPage", "loaderZProbe3DCyclePage"], restores: [true, false] },
            { tag: "3D reference tool 40500", series3D: true, nr: 40500, meas: 0, lowerAfter: -1, lowered: 5,
              chain: ["loaderZProbe3DInputPage", "loaderZProbe3DCyclePage"], restores: [false, true] },
            { tag: "3D end mill, wear", series3D: true, nr: 20100, meas: 21, lowerAfter: -1, lowered: 0,
              chain: ["loaderZProbe3DMeasurementSelectionPage", "loaderZProbe3DInputPage", "loaderZProbe3DCyclePage"],
              restores: [false, false, false] }
        ]
    }

    function test_tool_setting_roads(data) {
        var host = showProduct(3)
        stubWorkflowPages(host)
        chooseControl(host, 3)   // Heidenhain
        compare(toolZProbe.getControlIndex(), 3)
        compare(topName(host), "ProductSelectionPage")
        compare(myApp.currentStepNr, 2)
        if (data.series3D)
            navPane(host).pushZProbe3DToolSelectionPage()
        else
            navPane(host).pushZProbeToolSelectionPage()
        waitIdle(host)
        compare(topName(host), "ZProbeToolSelectionPage")
        compare(topPage(host).isZProbe3D, data.series3D)
        compare(myApp.currentStepNr, 3)
        runRoad(host, data, 6)
    }

    function test_tool_setting_series_switch() {
        var host = showProduct(3)
        stubWorkflowPages(host)
        chooseControl(host, 0)
        navPane(host).pushZProbe3DToolSelectionPage()
        waitIdle(host)
        verify(topPage(host).isZProbe3D)
        goBack(host)
        compare(loader(host, "loaderZProbeToolSelectionPage").zProbe3D, false)
        navPane(host).pushZProbeToolSelectionPage()
        waitIdle(host)
        compare(topName(host), "ZProbeToolSelectionPage")
        verify(!topPage(host).isZProbe3D)
    }

    function test_cycle_loader_hands_over_its_flag() {
        var host = showProduct(3)
        stubWorkflowPages(host)
        chooseControl(host, 6)
        var cycleLoader = loader(host, "loaderZProbeCyclePage")
        cycleLoader.noOptionalHDParams = true
        verify(open(host, "loaderZProbeCyclePage").noOptionalHDParams)
        goBack(host)
        verify(cycleLoader.noOptionalHDParams, "the host never resets the flag")
    }

    function test_camera_page_lives_on() {
        var host = showProduct(1)
        stubWorkflowPages(host)
        chooseControl(host, 0)
        var camera = loader(host, "loaderCameraPage")
        camera.active = true
        waitIdle(host)
        compare(topName(host), "CameraPage")
        var page = topPage(host)
        verify(win.hideBottomBar)
        compare(myApp.currentStepNr, 3)
        goBack(host)
        verify(camera.active)
        verify(!win.hideBottomBar)
        compare(topName(host), "ToolSelectionPage")

        // Leaving the destination and coming back does not show the camera page again.
        win.navigationIndex = 0
        win.navigationIndex = 1
        waitIdle(host)
        compare(topName(host), "ToolSelectionPage")

        camera.visible = true
        waitIdle(host)
        compare(topPage(host), page)
        compare(testSupport.logCount("Init done from CameraPage"), 1)
    }

    function test_machine_form_is_no_step_data() {
        return [
            { tag: "laser", row: 1, formLoader: "loaderLaserMachineInputPage" },
            { tag: "touch probe", row: 2, formLoader: "loaderTouchProbeMachineInputPage" },
            { tag: "tool-setting probe", row: 3, formLoader: "loaderZProbeMachineInputPage" }
        ]
    }

    function test_machine_form_is_no_step(data) {
        var host = showProduct(data.row)
        var page = selectionPage(host)
        mouseClick(findChild(page, "buttonMachineList"))
        var add = findChild(page, "buttonAddMachine")
        tryVerify(function () { return add.visible })
        mouseClick(add)
        waitIdle(host)
        compare(topName(host), "MachineInputPage")
        compare(host.getTitleName(), "Add machine")
        compare(myApp.currentStepNr, 1)
        verify(win.hideBottomBar)
        goBack(host)
        verify(!loader(host, data.formLoader).active)
        verify(!win.hideBottomBar)
        compare(host.depth, 1)
        compare(myApp.currentStepNr, 1)
    }

    function test_pop_with_one_page_changes_nothing() {
        var host = showProduct(2)
        myApp.setMaxStepNr(3)
        myApp.setCurrentStepNr(7)
        goBack(host)
        compare(host.depth, 1)
        verify(loader(host, "loaderTouchProbeControlSelectionPage").active)
        compare(myApp.currentStepNr, 7)
        compare(myApp.maxStepNr, 3)

        host.backToRootPage()
        compare(host.depth, 1)
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, 5)
    }

    function test_default_switch_clears_every_stack() {
        var laser = showProduct(1)
        stubWorkflowPages(laser)
        chooseControl(laser, 1)
        toolLaser.setNr(20100)
        open(laser, "loaderLaserMeasurementSelectionPage")
        toolLaser.setMeasurementNr(13)
        open(laser, "loaderLaserInputInitialMeasurementPage")
        compare(laser.depth, 4)

        var zprobe = showProduct(3)
        stubWorkflowPages(zprobe)
        chooseControl(zprobe, 2)
        compare(zprobe.depth, 2)

        app.open(win.indexSettings)
        testSupport.clearLog()
        settings.enableDefaultMachine = true
        wait(50)
        ;["ControlSelectionPage", "ToolSelectionPage", "MeasurementSelectionPage", "InputInitialMeasurementPage",
          "ProductSelectionPage"].forEach(function (name) {
            verify(testSupport.logContains("Cleanup done from " + name), name)
        })
        compare(laser.depth, 1)
        compare(topName(laser), "ToolSelectionPage")
        compare(zprobe.depth, 1)
        compare(topName(zprobe), "ProductSelectionPage")
        verify(!loader(laser, "loaderRaylanceSelectionPage").active)
        compare(productHost(2), null, "a product never shown is not created")
        showProduct(1)
        compare(myApp.currentStepNr, 1)
        compare(myApp.maxStepNr, 4)
        showProduct(3)
        compare(myApp.maxStepNr, 5)

        // Switching back builds the selection page again.
        app.open(win.indexSettings)
        settings.enableDefaultMachine = false
        showProduct(1)
        compare(laser.depth, 1)
        compare(topName(laser), "ControlSelectionPage")
        compare(myApp.maxStepNr, 5)
    }

    function test_saved_maximum_comes_back() {
        var laser = showProduct(1)
        stubWorkflowPages(laser)
        chooseControl(laser, 0)
        toolLaser.setNr(40300)
        myApp.setMaxStepNr(3)
        open(laser, "loaderLaserCyclePage")

        showProduct(2)
        compare(myApp.maxStepNr, 5)
        compare(myApp.currentStepNr, 1)

        showProduct(1)
        compare(myApp.maxStepNr, 3)
        compare(myApp.currentStepNr, 3)
        compare(win.currentTitle, "CyclePage")
    }
}
