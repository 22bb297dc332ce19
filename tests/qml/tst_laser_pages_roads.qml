import QtQuick 2.15
import QtTest 1.2

// Every road of the laser workflow from the tool page, through the real main window and host:
// the page it opens, the tool identifier and name in toolLaser and the step count.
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

    // Every road from the tool page: the page it opens, the tool identifier in toolLaser and the
    // step count, without and with a default control.
    function test_roads_data() {
        return [
            { tag: "drill initial", tool: 10100, kind: "initial", to: "loaderLaserCyclePage", id: 10110, steps: [4, 3] },
            { tag: "drill wear", tool: 10100, kind: "wear", to: "loaderLaserInputOtherPage", id: 10120, steps: [5, 4] },
            { tag: "drill breakage", tool: 10100, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10130, steps: [5, 4] },
            { tag: "tap initial", tool: 10200, kind: "initial", to: "loaderLaserCyclePage", id: 10210, steps: [4, 3] },
            { tag: "tap breakage", tool: 10200, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10230, steps: [5, 4] },
            { tag: "engraving initial", tool: 20800, kind: "initial", to: "loaderLaserCyclePage", id: 20810, steps: [4, 3] },
            { tag: "engraving wear", tool: 20800, kind: "wear", to: "loaderLaserInputOtherPage", id: 20820, steps: [5, 4] },
            { tag: "engraving breakage", tool: 20800, kind: "breakage", to: "loaderLaserInputOtherPage", id: 20830, steps: [5, 4] },
            { tag: "ball nose length", tool: 20200, kind: "initial", m: 11, to: "loaderLaserCyclePage", id: 20211, steps: [4, 3] },
            { tag: "ball nose radius", tool: 20200, kind: "initial", m: 12, to: "loaderLaserInputInitialMeasurementPage", id: 20212, steps: [5, 4] },
            { tag: "ball nose wear", tool: 20200, kind: "wear", m: 23, to: "loaderLaserInputWearMeasurementPage", id: 20223, steps: [5, 4] },
            { tag: "end mill L+R", tool: 20100, kind: "initial", m: 13, to: "loaderLaserInputInitialMeasurementPage", id: 20113, steps: [5, 4] },
            { tag: "step drill wear", tool: 10400, kind: "wear", m: 21, to: "loaderLaserInputWearMeasurementPage", id: 10421, steps: [5, 4] },
            { tag: "end mill breakage", tool: 20100, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20100, steps: [5, 4] },
            { tag: "facing mill breakage", tool: 20600, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20600, steps: [5, 4] },
            { tag: "KQ type 0", tool: 40100, to: "loaderLaserInputReferenceToolPage", id: 40100, steps: [4, 3] },
            { tag: "KQ type 1", tool: 40200, to: "loaderLaserInputReferenceToolPage", id: 40200, steps: [4, 3] },
            { tag: "KQ type 2", tool: 40300, to: "loaderLaserCyclePage", id: 40300, steps: [3, 2] }
        ]
    }

    function test_roads(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            flow.reset()
            if (withDefault)
                flow.useDefaultControl(2)      // Fanuc in the full control list
            else
                flow.chooseControl(1)
            var depthBefore = flow.host.depth
            // an earlier Okuma road may have left the flag set; direct roads clear it
            flow.loader("loaderLaserCyclePage").noOptionalHDParams = true
            flow.tapTool(data.tool)
            if (data.kind !== undefined)
                flow.tapMeasurement(data.kind, data.m)
            verify(flow.page(data.to), data.to)
            compare(flow.topPage(), flow.page(data.to))
            compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), data.id)
            compare(toolLaser.getName(), myApp.getToolName(data.tool))
            compare(myApp.maxStepNr, data.steps[withDefault])
            compare(myApp.currentStepNr, flow.host.depth)
            if (data.to === "loaderLaserCyclePage")
                compare(flow.loader("loaderLaserCyclePage").noOptionalHDParams, false)
        }
    }
}
