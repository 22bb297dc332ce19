import QtQuick 2.15
import QtTest 1.2

// The three-dimensional tool-setting roads of the wear and breakage measurements through the real
// main window and host: what the measurement page stores and opens, the step counts and their
// restores. The initial measurements' roads are in tst_toolsetting3d_roads.qml.
TestCase {
    id: testCase
    name: "ToolSetting3DRoadsWear"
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

    // Each road without and with a default control.
    function test_roads_data() {
        return [
            { tag: "drill wear", tool: 10100, group: "wear", to: "loaderZProbe3DInputPage", id: 10120, steps: [6, 5] },
            { tag: "tap wear", tool: 10200, group: "wear", to: "loaderZProbe3DInputPage", id: 10220, steps: [6, 5] },
            { tag: "tap breakage", tool: 10200, group: "breakage", to: "loaderZProbe3DInputPage", id: 10230, steps: [6, 5] },
            { tag: "ball nose wear L", tool: 20200, group: "wear", row: 0, to: "loaderZProbe3DInputPage", id: 20221,
              steps: [6, 5] },
            { tag: "end mill breakage L", tool: 20100, group: "breakage", row: 0, to: "loaderZProbe3DInputPage", id: 20133,
              steps: [6, 5] },
            { tag: "facing mill breakage L+R", tool: 20600, group: "breakage", row: 1, to: "loaderZProbe3DInputPage",
              id: 20634, steps: [6, 5] }
        ]
    }
    function test_roads(data) {
        flow.checkRoad3D(data)
    }
}
