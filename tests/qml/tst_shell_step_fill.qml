import QtQuick 2.15
import QtTest 1.2

// The step bar's fill along the real laser roads of the milling tools: after every push, pop and
// change of the maximum, once the animation has ended, the fill is the current step over the
// maximum.
TestCase {
    id: testCase
    name: "ShellStepFill"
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
            { tag: "end mill L+R", tool: 20100, kind: "initial", m: 13, max: 5, fill: "textFieldRadius" },
            { tag: "end mill breakage", tool: 20100, kind: "breakage", max: 5 },
            { tag: "default control, end mill L+R", tool: 20100, kind: "initial", m: 13, max: 4, withDefault: true }
        ]
    }

    function test_fill(data) {
        flow.checkStepFillRoad(data)
    }

    // A change of the maximum alone (same step) also ends at the new share.
    function test_maximumAlone() {
        flow.reset()
        flow.chooseControl(1)
        var maxBefore = myApp.maxStepNr
        myApp.setMaxStepNr(maxBefore + 3)
        flow.checkStepFill("longer road")
        myApp.setMaxStepNr(maxBefore)
        flow.checkStepFill("road back")
    }
}
