import QtQuick 2.15
import QtTest 1.2

// The laser roads of the milling tools from the tool page, through the real main window and host:
// the page each opens, the tool identifier and name in toolLaser and the step count. The drilling
// and referencing tools' roads are in tst_laser_pages_roads.qml.
TestCase {
    id: testCase
    name: "LaserRoadsMilling"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    // Each road without and with a default control.
    function test_roads_data() {
        return [
            { tag: "engraving initial", tool: 20800, kind: "initial", to: "loaderLaserCyclePage", id: 20810, steps: [4, 3] },
            { tag: "engraving wear", tool: 20800, kind: "wear", to: "loaderLaserInputOtherPage", id: 20820, steps: [5, 4] },
            { tag: "engraving breakage", tool: 20800, kind: "breakage", to: "loaderLaserInputOtherPage", id: 20830, steps: [5, 4] },
            { tag: "ball nose length", tool: 20200, kind: "initial", m: 11, to: "loaderLaserCyclePage", id: 20211, steps: [4, 3] },
            { tag: "ball nose radius", tool: 20200, kind: "initial", m: 12, to: "loaderLaserInputInitialMeasurementPage", id: 20212, steps: [5, 4] },
            { tag: "ball nose wear", tool: 20200, kind: "wear", m: 23, to: "loaderLaserInputWearMeasurementPage", id: 20223, steps: [5, 4] },
            { tag: "end mill L+R", tool: 20100, kind: "initial", m: 13, to: "loaderLaserInputInitialMeasurementPage", id: 20113, steps: [5, 4] },
            { tag: "end mill breakage", tool: 20100, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20100, steps: [5, 4] },
            { tag: "facing mill breakage", tool: 20600, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20600, steps: [5, 4] }
        ]
    }

    function test_roads(data) {
        flow.checkRoad(data)
    }
}
