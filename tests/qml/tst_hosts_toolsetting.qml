import QtQuick 2.15
import QtTest 1.2

// The tool-setting host on the real main window: its stack, loaders and step counting along the
// roads of both series, the restores of the step maximum on the way back, the series switch, the
// cycle loader's flag and the full-screen call view. Workflow pages of other parts are stand-ins.
HostsTestCase {
    name: "HostsToolSetting"

    // The call runs along the long side of the window: turned while the window is taller than
    // wide (phone, tablet), upright while it is wider than tall, where a short call takes one line.
    function test_call_view_layout_and_tap_data() {
        return [
            { tag: "phone", w: 360, h: 640, turned: true },
            { tag: "landscape", w: 731, h: 411, turned: false },
            { tag: "tablet", w: 800, h: 1280, turned: true }
        ]
    }

    function test_call_view_layout_and_tap(data) {
        win.minimumWidth = 0
        win.minimumHeight = 0
        win.maximumWidth = 2000
        win.maximumHeight = 2000
        win.width = data.w
        win.height = data.h
        tryVerify(function () { return win.contentItem.width === data.w }, 2000)
        var host = showProduct(3)
        stubWorkflowPages(host)
        chooseControl(host, 7)
        open(host, "loaderZProbeCyclePage")
        var longCall = "VL9901(20113, 5, 0.5, 0, 0, 0, 0, 0, 1, 20, 20, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0.02, 0.01, 0.1,"
                       + " 0.1, 0.1, 0.1, 0.1, 0.1, 0.1)"
        var callLoader = openCallView(host, longCall)
        var view = topPage(host)
        var text = findChild(view, "textCycle")
        compare(text.text, longCall)
        compare(view.titleName, "CycleCallFullscreen")
        var along = data.turned ? view.height : view.width
        compare(text.width, along)
        compare(text.rotation, data.turned ? 90 : 0)
        verify(text.lineCount > 1)
        verify(text.contentWidth <= along - 32)
        var centre = text.mapToItem(view, text.width / 2, text.height / 2)
        fuzzyCompare(centre.x, view.width / 2, 1)
        fuzzyCompare(centre.y, view.height / 2, 1)
        compare(text.color, win.primaryColor)
        compare(text.font.pixelSize, 28)
        // the whole text lies in the page
        var corners = [text.mapToItem(view, 0, 0), text.mapToItem(view, text.width, text.height)]
        for (var c = 0; c < corners.length; ++c) {
            verify(corners[c].x >= -0.5 && corners[c].x <= view.width + 0.5, "inside the page " + corners[c].x)
            verify(corners[c].y >= -0.5 && corners[c].y <= view.height + 0.5, "inside the page " + corners[c].y)
        }
        if (!data.turned) {
            text.text = "G65 P9603 H12. D32. B3. Z1. X4."
            compare(text.lineCount, 1, "a short call takes one line")
        }

        // A tap beside the text closes the view.
        mouseClick(view, 5, 5)
        waitIdle(host)
        compare(topName(host), "ZProbeCyclePage")
        verify(!callLoader.active)
        verify(!win.hideBottomBar && !win.hideTitleBar)
    }

    // Each road of both series from the tool page, as runRoad walks it.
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
}
