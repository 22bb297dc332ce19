import QtQuick 2.15
import QtTest 1.2

// Base of the tests of the touch-probe calibration and auxiliary-function forms
// (tst_touchprobe_calibration*.qml): one real main window for the whole file, every test function
// starting on the form it opens, never on a call page left open by the one before.
TestCase {
    id: testCase
    when: windowShown

    property alias flow: driver

    TouchProbeWorkflow { id: driver; test: testCase }

    readonly property int fanuc: 2

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        leaveCyclePage()
    }

    // The form of task `nr` on top of a fresh road (unit 0 mm, 1 inch).
    function openForm(nr, unit) {
        return flow.openRoad(fanuc, unit === undefined ? 0 : unit, nr)
    }

    // Back to the form when Done has opened the call page.
    function leaveCyclePage() {
        if (!flow.host)
            return
        var cycleLoader = flow.loader("loaderTouchProbeCyclePage")
        if (!cycleLoader.active)
            return
        if (flow.topPage() && flow.topPage().pageName === "TouchProbeCyclePage") {
            flow.host.goBack()
            flow.waitStack()
        }
        cycleLoader.active = false
    }

    function cycleRequested() {
        return flow.loader("loaderTouchProbeCyclePage").active
    }

    // A tap on a dimmed Done does nothing at all.
    function tapDisabledDone(form) {
        var button = flow.field(form, "buttonDone")
        verify(!button.enabled)
        compare(button.opacity, 0.3)
        compare(String(button.backgroundColor), String(flow.window.primaryColor))
        mouseClick(button)
        verify(!cycleRequested(), "no call page")
    }
}
