import QtQuick 2.15
import QtTest 1.2

// The step bar's fill along the real laser roads: after every push, pop and change of the
// maximum, once the animation has ended, the fill is the current step over the maximum.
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

    function progress() {
        return flow.find("stepProgress")
    }

    // Waits until the fill rests and checks it against the counters of this moment.
    function checkFill(what) {
        var bar = progress()
        var animations = [findChild(bar, "progressAnimationCurrent"), findChild(bar, "progressAnimationMax")]
        tryVerify(function () { return !animations[0].running && !animations[1].running }, 3000,
                  what + ": the fill comes to rest")
        verify(Math.abs(bar.value - myApp.currentStepNr / myApp.maxStepNr) < 1e-9,
               what + ": fill " + bar.value + " for step " + myApp.currentStepNr + " of " + myApp.maxStepNr)
        compare(flow.host.depth, myApp.currentStepNr, what + ": step is the stack depth")
        var fill = findChild(bar, "stepFill")
        verify(Math.abs(fill.width - bar.width * myApp.currentStepNr / myApp.maxStepNr) < 1, what + ": fill width")
    }

    // Each road forward page by page, then back page by page; `max` is the length of the road.
    function test_fill_data() {
        return [
            { tag: "end mill L+R", tool: 20100, kind: "initial", m: 13, max: 5, fill: "textFieldRadius" },
            { tag: "drill wear", tool: 10100, kind: "wear", max: 5 },
            { tag: "drill initial (shorter road)", tool: 10100, kind: "initial", max: 4 },
            { tag: "end mill breakage", tool: 20100, kind: "breakage", max: 5 },
            { tag: "reference type 0", tool: 40100, max: 4 },
            { tag: "reference type 2 (shortest road)", tool: 40300, max: 3 },
            { tag: "default control, end mill L+R", tool: 20100, kind: "initial", m: 13, max: 4, withDefault: true }
        ]
    }

    function test_fill(data) {
        flow.reset()
        checkFill("first page")
        if (data.withDefault) {
            flow.useDefaultControl(2)
        } else {
            flow.chooseControl(1)
            checkFill("control chosen")
        }
        flow.tapTool(data.tool)
        checkFill("tool chosen")
        if (data.kind !== undefined) {
            flow.tapMeasurement(data.kind, data.m)
            checkFill("measurement chosen")
        }
        if (flow.host.depth < data.max) {
            // a form: fill in what Done needs and go on to the cycle page
            var form = flow.topPage()
            var fields = ["textFieldRadius", "textFieldCornerRadius", "textFieldH",
                          "textFieldWearToleranceL", "textFieldBreakageToleranceL", "textFieldCylinderHeight"]
            for (var i = 0; i < fields.length; ++i) {
                var f = findChild(form, fields[i])
                if (f && f.visible && f.text.length === 0)
                    flow.type(form, fields[i], "2")
            }
            flow.done(form)
            checkFill("form done")
        }
        compare(myApp.currentStepNr, data.max, "the road ends on its last step")
        compare(myApp.maxStepNr, data.max)
        compare(progress().value, 1)
        while (flow.host.depth > 1) {
            flow.host.goBack()
            flow.waitStack()
            checkFill("back to step " + flow.host.depth)
        }
    }

    // A change of the maximum alone (same step) also ends at the new share.
    function test_maximumAlone() {
        flow.reset()
        flow.chooseControl(1)
        var maxBefore = myApp.maxStepNr
        myApp.setMaxStepNr(maxBefore + 3)
        checkFill("longer road")
        myApp.setMaxStepNr(maxBefore)
        checkFill("road back")
    }
}
