import QtQuick 2.15
import QtTest 1.2

// The laser host on the real main window: its stack, loaders and step counting along the roads,
// with and without a default control, the restores of the step maximum on the way back, and the
// camera page. Workflow pages of other parts are stand-ins.
HostsTestCase {
    name: "HostsLaser"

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
}
