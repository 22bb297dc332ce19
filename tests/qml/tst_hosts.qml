import QtQuick 2.15
import QtTest 1.2

// The three product hosts on the real main window: their first pages, the machine form, the
// default switch that clears every stack, the saved step maximum per product, and the touch-probe
// host's roads. The laser and tool-setting hosts' roads are in tst_hosts_laser.qml and
// tst_hosts_toolsetting.qml. Workflow pages of other parts are stand-ins.
HostsTestCase {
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
        var add = null
        tryVerify(function () { add = findChild(page, "buttonAddMachine"); return add !== null && add.visible })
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
