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

    // Counters set again to the share the fill stands at start no animation (an idle one keeps
    // the window ticking); set again while the fill is still on its way, it goes on to its end.
    function test_sameShare() {
        flow.reset()
        flow.chooseControl(1)
        flow.checkStepFill("at rest")
        var bar = flow.find("stepProgress")
        var animations = [findChild(bar, "progressAnimationCurrent"), findChild(bar, "progressAnimationMax")]
        myApp.setCurrentStepNr(myApp.currentStepNr)
        myApp.setMaxStepNr(myApp.maxStepNr)
        verify(!animations[0].running && !animations[1].running, "same share: no animation")
        compare(bar.value, myApp.currentStepNr / myApp.maxStepNr, "same share: fill unmoved")

        var step = myApp.currentStepNr
        myApp.setCurrentStepNr(step + 1)
        myApp.setCurrentStepNr(step + 1)
        verify(animations[0].running, "on its way: the fill still moves")
        tryVerify(function () { return !animations[0].running }, 3000, "on its way: comes to rest")
        compare(bar.value, (step + 1) / myApp.maxStepNr, "on its way: ends at the share")
        myApp.setCurrentStepNr(step)
        flow.checkStepFill("back")
    }
}
