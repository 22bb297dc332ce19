import QtQuick 2.15
import QtTest 1.2

// The step bar's fill along the real laser roads of the drilling and reference tools, the shorter
// roads among them: after every push and pop, once the animation has ended, the fill is the
// current step over the maximum.
TestCase {
    id: testCase
    name: "ShellStepFillDrillReference"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // Each road forward page by page, then back page by page; `max` is the length of the road.
    function test_fill_data() {
        return [
            { tag: "drill wear", tool: 10100, kind: "wear", max: 5 },
            { tag: "drill initial (shorter road)", tool: 10100, kind: "initial", max: 4 },
            { tag: "reference type 0", tool: 40100, max: 4 },
            { tag: "reference type 2 (shortest road)", tool: 40300, max: 3 }
        ]
    }

    function test_fill(data) {
        flow.checkStepFillRoad(data)
    }
}
