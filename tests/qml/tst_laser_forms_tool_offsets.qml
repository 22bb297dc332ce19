import QtQuick 2.15
import QtTest 1.2

// The tool-offset (H/D) block of the laser input forms through the real laser host, for every
// control of the laser list and with a default control: what it shows, when it lets Done go and
// the codes and flag the cycle page gets.
TestCase {
    id: testCase
    name: "LaserFormToolOffsets"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // The tool-offset block for every control of the laser list (single-tolerance form, drill
    // wear measurement, where only the block decides Done).
    function test_tool_offsets_data() {
        return [
            { tag: "Brother H only", control: 0, shown: true, box: false, h: "12", d: "", done: true, codes: [12, 12], flag: false },
            { tag: "Fanuc D only", control: 1, shown: true, box: false, h: "", d: "7", done: true, codes: [7, 7], flag: false },
            { tag: "Fanuc none", control: 1, shown: true, box: false, h: "", d: "", done: false },
            { tag: "Mazak both", control: 3, shown: true, box: false, h: "3", d: "4", done: true, codes: [3, 4], flag: false },
            { tag: "Mitsubishi none", control: 4, shown: true, box: false, h: "", d: "", done: false },
            { tag: "Heidenhain", control: 2, shown: false, box: false, h: "", d: "", done: true, codes: [55, 66], flag: false },
            { tag: "Siemens", control: 6, shown: false, box: false, h: "", d: "", done: true, codes: [55, 66], flag: false },
            { tag: "Okuma unticked", control: 5, shown: false, box: true, h: "", d: "", done: true, codes: [0, 0], flag: true },
            { tag: "Okuma H only", control: 5, shown: true, box: true, tick: true, h: "5", d: "", done: true, codes: [5, 5], flag: true },
            { tag: "Okuma both", control: 5, shown: true, box: true, tick: true, h: "5", d: "6", done: true, codes: [5, 6], flag: false },
            { tag: "Okuma typed then unticked: the closed entry does not count", control: 5, shown: false, box: true, tick: true, untick: true, h: "5", d: "6", done: true, codes: [0, 0], flag: true },
            { tag: "default Okuma", defaultControl: 6, shown: false, box: true, h: "", d: "", done: true, codes: [0, 0], flag: true },
            { tag: "default Siemens", defaultControl: 7, shown: false, box: false, h: "", d: "", done: true, codes: [55, 66], flag: false },
            { tag: "default Fanuc", defaultControl: 2, shown: true, box: false, h: "", d: "", done: false },
            { tag: "default none", defaultControl: -1, shown: true, box: false, h: "", d: "2", done: true, codes: [2, 2], flag: false }
        ]
    }

    function test_tool_offsets(data) {
        var form
        if (data.defaultControl !== undefined) {
            flow.reset()
            flow.useDefaultControl(data.defaultControl)
            flow.tapTool(10100)
            flow.tapMeasurement("wear")
            form = flow.topPage()
        } else {
            form = flow.openRoad(data.control, 0, 10100, "wear")
        }
        compare(form.pageName, "InputOtherPage")
        var box = flow.field(form, "checkBoxHD")
        compare(box.visible, data.box)
        if (data.tick)
            box.checked = true
        var h = flow.field(form, "textFieldH")
        var d = flow.field(form, "textFieldD")
        // only typed where the fields show
        if (data.h.length > 0)
            flow.type(form, "textFieldH", data.h)
        if (data.d.length > 0)
            flow.type(form, "textFieldD", data.d)
        if (data.untick)
            box.checked = false
        tryCompare(h, "visible", data.shown)
        compare(d.visible, data.shown)
        // an empty field shows the other one's number
        if (data.h.length > 0 && data.d.length === 0)
            compare(d.placeholderText, data.h)
        compare(flow.doneEnabled(form), data.done)
        if (!data.done)
            return
        toolLaser.setHCode(55)
        toolLaser.setDCode(66)
        var cycleLoader = flow.loader("loaderLaserCyclePage")
        cycleLoader.noOptionalHDParams = !data.flag   // the form writes the flag either way
        testSupport.clearLog()
        flow.done(form)
        verify(flow.cyclePage())
        compare([toolLaser.getHCode(), toolLaser.getDCode()], data.codes)
        compare(cycleLoader.noOptionalHDParams, data.flag)
        compare(flow.cyclePage().noOptionalHDParams, data.flag)
        compare(testSupport.logContains("No H-D-Params are set"), data.flag)
        if (data.h.length === 0 && data.d.length > 0)
            compare(h.text, data.d)
    }

    // Done on a form refills an empty H or D from the other one, also when coming back.
    function test_offsets_kept_after_back() {
        var form = flow.openRoad(fanuc, 0, 40200)
        flow.fill(form, { textFieldRadius: "1", textFieldH: "12" })
        flow.done(form)
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form)
        compare(flow.field(form, "textFieldD").text, "12")
        flow.type(form, "textFieldH", "")
        compare(flow.field(form, "textFieldH").placeholderText, "12")
        verify(flow.doneEnabled(form))
    }
}
