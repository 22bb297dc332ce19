import QtQuick 2.15
import QtTest 1.2

// Base of the feedback tests of the input forms of all three products: one window at a time, of the
// product whose form a row opens, the forms opened straight through their loaders at a given window
// size, and what the tests ask of a form's number fields and where they stand.
TestCase {
    id: testCase
    when: windowShown

    LaserWorkflow { id: laser; test: testCase }
    WorkpieceFormsDriver { id: probe; test: testCase }
    ToolSettingWorkflow { id: tool; test: testCase }

    // The driver whose window is open.
    property var flow: null

    // Control indices of each product's list.
    readonly property int laserFanuc: 1
    readonly property int laserOkuma: 5
    readonly property int probeFanuc: 2
    readonly property int probeOkuma: 5
    readonly property int toolFanuc: 2

    readonly property var probeLoaders: ({
        measuring: "loaderTouchProbeInputMeasuringPage",
        referencing: "loaderTouchProbeInputReferencingPage",
        calibration: "loaderTouchProbeInputCalibrationPage",
        auxiliary: "loaderTouchProbeInputAuxilaryFunctionsPage"
    })

    function cleanupTestCase() {
        if (flow)
            flow.stop()
        useLanguage(0)
    }

    // Switches the language only when it changes: a switch retranslates the whole window.
    function useLanguage(index) {
        if (dataManager.settingsData().language !== index)
            myApp.changeLanguage(index)
    }

    // Opens a form of the tables in a window of `w` x `h`: `road` is { laser: [kind, control, tool,
    // measurement] }, { probe: [form, task, control] } or { tool: [series, control, tool,
    // measurement] }, with the check boxes to `tick`, the boxes to `choose` ({ name: index }) and,
    // `extended`, the touch-probe extension open.
    function openForm(road, w, h) {
        var driver = road.laser ? laser : road.probe ? probe : tool
        if (flow !== driver) {
            if (flow)
                flow.stop()
            flow = driver
            flow.start()
            flow.window.minimumWidth = 0
            flow.window.minimumHeight = 0
            flow.window.maximumWidth = 2000
            flow.window.maximumHeight = 2000
        }
        flow.window.width = w
        flow.window.height = h
        tryVerify(function () { return flow.window.contentItem.width === w }, 2000)
        var form
        if (road.laser)
            form = laser.openForm(road.laser[0], road.laser[1], road.laser[2], road.laser[3])
        else if (road.probe)
            form = probe.openForm(probeLoaders[road.probe[0]], road.probe[1], road.probe[2])
        else
            form = tool.openForm(road.tool[0] === 1 ? tool.series1D : tool.series3D, road.tool[1], road.tool[2],
                                 road.tool[3])
        if (road.extended)
            probe.openExtension(form)
        for (var box in road.choose || {})
            probe.choose(form, box, road.choose[box])
        var ticks = road.tick || []
        for (var t = 0; t < ticks.length; ++t)
            flow.field(form, ticks[t]).checked = true
        comeToRest(form, "the form's panes come to rest")
        flow.window.requestActivate()
        tryVerify(function () { return flow.window.active }, 2000)
        return form
    }

    // Waits until the panes of `form` have come to rest and the window has placed the rows below
    // them, which it does in the frame after a pane's last step: a tap measured before that frame
    // (on a busy machine frames come slowly) would scroll to where a row was, not where it is.
    function comeToRest(form, what) {
        tryVerify(function () { return flow.groupsAtRest(form) }, 5000, what)
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame places the rows")
    }

    // The number fields of a form, shown or not.
    function numberFields(form) {
        var found = []
        var pending = [form]
        while (pending.length > 0) {
            var item = pending.pop()
            if (item.holdsDoneBack !== undefined && item.objectName !== "")
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return found
    }

    function rectOf(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    // Shown whole in the form's view, above the Done button, with room for its message line.
    function inViewAboveDone(form, item) {
        var r = rectOf(item)
        var view = rectOf(form.flickable)
        var done = rectOf(form.buttonDone)
        return r.y >= view.y - 0.5 && r.y + r.h + 16 <= done.y + 0.5
    }
}
