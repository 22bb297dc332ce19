import QtQuick 2.15
import QtTest 1.2

// The laser roads of the drilling and referencing tools from the tool page, through the real main
// window and host: the page each opens, the tool identifier and name in toolLaser and the step
// count. The milling tools' roads are in tst_laser_pages_roads_milling.qml.
TestCase {
    id: testCase
    name: "LaserRoads"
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
            { tag: "drill initial", tool: 10100, kind: "initial", to: "loaderLaserCyclePage", id: 10110, steps: [4, 3] },
            { tag: "drill wear", tool: 10100, kind: "wear", to: "loaderLaserInputOtherPage", id: 10120, steps: [5, 4] },
            { tag: "drill breakage", tool: 10100, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10130, steps: [5, 4] },
            { tag: "tap initial", tool: 10200, kind: "initial", to: "loaderLaserCyclePage", id: 10210, steps: [4, 3] },
            { tag: "tap breakage", tool: 10200, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10230, steps: [5, 4] },
            { tag: "step drill wear", tool: 10400, kind: "wear", m: 21, to: "loaderLaserInputWearMeasurementPage", id: 10421, steps: [5, 4] },
            { tag: "KQ type 0", tool: 40100, to: "loaderLaserInputReferenceToolPage", id: 40100, steps: [4, 3] },
            { tag: "KQ type 1", tool: 40200, to: "loaderLaserInputReferenceToolPage", id: 40200, steps: [4, 3] },
            { tag: "KQ type 2", tool: 40300, to: "loaderLaserCyclePage", id: 40300, steps: [3, 2] }
        ]
    }

    function test_roads(data) {
        flow.checkRoad(data)
    }
}
