import QtQuick 2.15
import QtTest 1.2

// The one-dimensional tool-setting roads of the drilling and reference tools through the real main
// window and host: the page each opens, the identifier and name in toolZProbe and the steps, and
// the full count back. The milling tools' roads are with the page tests in tst_toolsetting_pages.qml.
TestCase {
    id: testCase
    name: "ToolSettingPagesRoads"
    when: windowShown

    ToolSettingWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    // Each road without and with a default control (steps: maximum without / with it).
    function test_roads_data() {
        return [
            { tag: "drill initial", tool: 10100, m: 10, to: "loaderZProbeCyclePage", id: 10110, steps: [5, 4] },
            { tag: "drill wear", tool: 10100, m: 20, to: "loaderZProbeInputPage", id: 10120, steps: [6, 5] },
            { tag: "drill breakage", tool: 10100, m: 30, to: "loaderZProbeInputPage", id: 10130, steps: [6, 5] },
            { tag: "tap initial", tool: 10200, m: 10, to: "loaderZProbeCyclePage", id: 10210, steps: [5, 4] },
            { tag: "tap wear", tool: 10200, m: 20, to: "loaderZProbeInputPage", id: 10220, steps: [6, 5] },
            { tag: "calibrate", tool: 40400, to: "loaderZProbeCyclePage", id: 40400, steps: [4, 3] },
            { tag: "TC reference", tool: 40500, to: "loaderZProbeCyclePage", id: 40500, steps: [4, 3] },
            { tag: "TC compare", tool: 40600, to: "loaderZProbeInputPage", id: 40600, steps: [5, 4] }
        ]
    }

    function test_roads(data) {
        flow.checkRoad(data)
    }
}
