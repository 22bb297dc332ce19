import QtQuick 2.15
import QtTest 1.2

// Laser input forms through the real laser host: which input enables Done, what the
// validators let through, the tool-offset (H/D) block for every control, and the corner-radius
// and radius checks.
TestCase {
    id: testCase
    name: "LaserForms"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1
    readonly property int heidenhain: 2
    readonly property int mazak: 3
    readonly property int okuma: 5
    readonly property int siemens: 6

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // Types every field of `fields` ({ objectName: text }) and returns the texts the fields hold.
    function fill(form, fields) {
        var held = {}
        for (var name in fields)
            held[name] = flow.type(form, name, fields[name])
        return held
    }

    function doneEnabled(form) {
        return flow.field(form, "buttonDone").enabled
    }

    // What the validators leave of typed text.
    function test_validators_data() {
        return [
            { tag: "comma decimal", field: "textFieldRadius", typed: "3,25", held: "3,25" },
            { tag: "point decimal", field: "textFieldRadius", typed: "3.25", held: "3.25" },
            { tag: "nine decimals", field: "textFieldRadius", typed: "1.1234567891", held: "1.123456789" },
            { tag: "five digits", field: "textFieldRadius", typed: "12345", held: "1234" },
            { tag: "letters", field: "textFieldRadius", typed: "a1b", held: "1" },
            { tag: "sign", field: "textFieldRadius", typed: "-2", held: "2" },
            { tag: "leading separator", field: "textFieldRadius", typed: ",5", held: "0,5" },
            { tag: "two separators", field: "textFieldRadius", typed: "1.2.3", held: "1.23" },
            { tag: "H zero", field: "textFieldH", typed: "0", held: "" },
            { tag: "H leading zero", field: "textFieldH", typed: "01", held: "1" },
            { tag: "H 9999", field: "textFieldH", typed: "9999", held: "9999" },
            { tag: "H 10000", field: "textFieldH", typed: "10000", held: "1000" },
            { tag: "D decimal", field: "textFieldD", typed: "1.5", held: "15" }
        ]
    }

    function test_validators(data) {
        var form = flow.page("loaderLaserInputInitialMeasurementPage")
        if (!form)
            form = flow.openRoad(fanuc, 0, 20100, "initial", 13)
        compare(flow.type(form, data.field, data.typed), data.held)
    }

    // Done of the initial measurement form (end mill, L + R, Fanuc) for typed radius, corner
    // radius and H. A text that is only the start of a number ("12,") keeps Done disabled.
    function test_initial_done_rule_data() {
        return [
            { tag: "all empty", r: "", c: "", h: "", done: false },
            { tag: "no corner radius", r: "5", c: "", h: "3", done: false },
            { tag: "no tool offset", r: "5", c: "0.5", h: "", done: false },
            { tag: "point", r: "5.5", c: "0.5", h: "3", done: true },
            { tag: "comma", r: "5,5", c: "0,5", h: "3", done: true },
            { tag: "unfinished comma", r: "12,", c: "0.5", h: "3", done: false },
            { tag: "zero", r: "0", c: "0", h: "3", done: true },
            { tag: "letters only", r: "ab", c: "0.5", h: "3", done: false }
        ]
    }

    function test_initial_done_rule(data) {
        var form = flow.page("loaderLaserInputInitialMeasurementPage")
        if (!form || form.toolNr !== 20100 || form.measurementNr !== 13)
            form = flow.openRoad(fanuc, 0, 20100, "initial", 13)
        fill(form, { textFieldRadius: data.r, textFieldCornerRadius: data.c, textFieldH: data.h, textFieldD: "" })
        compare(doneEnabled(form), data.done)
    }

    // Which radius fields each tool and measurement shows and requires (initial and wear forms).
    function test_radius_fields_data() {
        return [
            { tag: "initial end mill L", tool: 20100, kind: "initial", m: 11, radius: true, corner: true, monitoring: false },
            { tag: "initial end mill R", tool: 20100, kind: "initial", m: 12, radius: false, corner: true, monitoring: true },
            { tag: "initial torus R", tool: 20400, kind: "initial", m: 12, radius: false, corner: true, monitoring: true },
            { tag: "initial ball nose L+R", tool: 20200, kind: "initial", m: 13, radius: true, corner: false, monitoring: true },
            { tag: "wear end mill L", tool: 20100, kind: "wear", m: 21, radius: true, corner: true, monitoring: false },
            { tag: "wear step drill R", tool: 10400, kind: "wear", m: 22, radius: false, corner: true, monitoring: true },
            { tag: "wear ball nose L", tool: 20200, kind: "wear", m: 21, radius: false, corner: false, monitoring: false },
            { tag: "wear ball nose R", tool: 20200, kind: "wear", m: 22, radius: true, corner: false, monitoring: true }
        ]
    }

    function test_radius_fields(data) {
        var form = flow.openRoad(heidenhain, 0, data.tool, data.kind, data.m)
        var radius = flow.field(form, "textFieldRadius")
        var corner = flow.field(form, "textFieldCornerRadius")
        compare(radius.visible, data.radius)
        compare(corner.visible, data.corner)
        compare(flow.field(form, "checkBoxCuttingEdgeMonitoring").visible, data.monitoring)
        // with Heidenhain only the shown radius fields decide
        compare(doneEnabled(form), !data.radius && !data.corner)
        if (data.radius)
            flow.type(form, "textFieldRadius", "4")
        if (data.corner)
            flow.type(form, "textFieldCornerRadius", "1")
        verify(doneEnabled(form))
        if (data.radius && data.corner) {
            flow.type(form, "textFieldCornerRadius", "")
            verify(!doneEnabled(form))
        }
    }

    // A corner radius above the radius is refused with the error popup; equal passes.
    function test_corner_radius_check_data() {
        return [
            { tag: "initial above", kind: "initial", m: 13, r: "2", c: "3", refused: true },
            { tag: "initial comma above", kind: "initial", m: 11, r: "1,5", c: "2", refused: true },
            { tag: "initial equal", kind: "initial", m: 13, r: "2", c: "2", refused: false },
            { tag: "wear above", kind: "wear", m: 23, r: "2", c: "3", refused: true },
            { tag: "wear radius only", kind: "wear", m: 22, r: "", c: "5", refused: false },
            { tag: "initial radius only", kind: "initial", m: 12, r: "", c: "5", refused: false }
        ]
    }

    function test_corner_radius_check(data) {
        var form = flow.openRoad(heidenhain, 0, 20100, data.kind, data.m)
        if (data.r.length > 0)
            flow.type(form, "textFieldRadius", data.r)
        flow.type(form, "textFieldCornerRadius", data.c)
        toolLaser.setCornerRadius(77)
        verify(doneEnabled(form))
        mouseClick(flow.field(form, "buttonDone"))
        flow.waitStack()
        if (data.refused) {
            tryVerify(function () { return flow.find("popupError").opened })
            compare(flow.find("errorLabel").text, "Input incorrect:\nCorner radius must not be\ngreater than radius")
            compare(flow.topPage(), form)
            compare(toolLaser.getCornerRadius(), 77)
            flow.closeError()
        } else {
            verify(flow.cyclePage())
            compare(toolLaser.getCornerRadius(), myApp.toDouble(data.c))
        }
    }

    // Single cutting edge monitoring: a ticked box needs at least one cutting edge.
    function test_monitoring_rule() {
        var form = flow.openRoad(heidenhain, 0, 20100, "initial", 12)
        flow.type(form, "textFieldCornerRadius", "1")
        verify(doneEnabled(form))
        flow.field(form, "checkBoxCuttingEdgeMonitoring").checked = true
        verify(!doneEnabled(form))
        compare(flow.type(form, "textFieldNumberCuttingEdges", "0"), "")
        verify(!doneEnabled(form))
        flow.type(form, "textFieldNumberCuttingEdges", "4")
        verify(doneEnabled(form))
        compare(flow.field(form, "textFieldBreakageToleranceR").placeholderText, "0.1")
    }

    // Breakage detection: which group the radius opens and when Done is enabled (Fanuc, H 1).
    function test_breakage_rule_data() {
        return [
            { tag: "end mill empty", tool: 20100, r: "", group: "none", done: false },
            { tag: "end mill 2.99", tool: 20100, r: "2.99", group: "length", done: true },
            { tag: "end mill 3", tool: 20100, r: "3", group: "radius", done: false, edges: true },
            { tag: "end mill 3,5", tool: 20100, r: "3,5", group: "radius", done: false, edges: true },
            { tag: "end mill unfinished 3,", tool: 20100, r: "3,", group: "none", done: false, edgesDone: false },
            { tag: "end mill inch 0.118", tool: 20100, unit: 1, r: "0.118", group: "length", done: true },
            { tag: "end mill inch 0.1182", tool: 20100, unit: 1, r: "0.1182", group: "radius", done: false, edges: true },
            { tag: "ball nose 5", tool: 20200, r: "5", group: "radius", done: false, edges: true },
            { tag: "step drill", tool: 10400, r: null, group: "radius", done: false, edges: true },
            { tag: "facing mill no radius", tool: 20600, r: "", group: "radius", done: false, edges: true },
            { tag: "torus no radius", tool: 20400, r: "", group: "radius", done: false, edgesDone: false },
            { tag: "torus radius", tool: 20400, r: "4", group: "radius", done: false, edges: true }
        ]
    }

    function test_breakage_rule(data) {
        var form = flow.openRoad(fanuc, data.unit === undefined ? 0 : data.unit, data.tool, "breakage")
        compare(form.pageName, "InputBreakageDetectionPage")
        flow.type(form, "textFieldH", "1")
        compare(flow.field(form, "textFieldRadius").visible, data.r !== null)
        if (data.r !== null)
            flow.type(form, "textFieldRadius", data.r)
        var greater = flow.field(form, "inputGreaterPane")
        var lower = flow.field(form, "inputLowerPane")
        tryCompare(greater, "visible", data.group === "radius")
        tryCompare(lower, "visible", data.group === "length")
        compare(doneEnabled(form), data.done)
        flow.type(form, "textFieldNumberCuttingEdges", "4")
        if (data.edges !== undefined)
            compare(doneEnabled(form), data.edges)
        if (data.edgesDone !== undefined)
            compare(doneEnabled(form), data.edgesDone)
        compare(flow.field(form, "textFieldCornerRadius").visible, data.group === "radius" && data.tool !== 20200)
    }

    // The torus mill's corner radius may not exceed its radius in breakage detection either.
    function test_breakage_torus_corner_radius() {
        var form = flow.openRoad(fanuc, 0, 20400, "breakage")
        fill(form, { textFieldH: "1", textFieldRadius: "2", textFieldNumberCuttingEdges: "4",
                     textFieldCornerRadius: "2,5" })
        toolLaser.setMeasurementNr(0)
        mouseClick(flow.field(form, "buttonDone"))
        tryVerify(function () { return flow.find("popupError").opened })
        compare(flow.topPage(), form)
        compare(toolLaser.getMeasurementNr(), 0)
        flow.closeError()
        flow.type(form, "textFieldCornerRadius", "2")
        flow.done(form)
        verify(flow.cyclePage())
        compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), 20432)
        compare(toolLaser.getRadius(), 2)
        compare(toolLaser.getCornerRadius(), 2)
    }

    // Back from the cycle page the breakage form decides the kind again from the radius.
    function test_breakage_second_done() {
        var form = flow.openRoad(heidenhain, 0, 20200, "breakage")
        flow.type(form, "textFieldRadius", "2")
        flow.done(form)
        compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), 20231)
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form)
        compare(flow.field(form, "textFieldBreakageToleranceL").text, "0.1")
        flow.type(form, "textFieldRadius", "4")
        flow.type(form, "textFieldNumberCuttingEdges", "2")
        flow.done(form)
        compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), 20232)
        compare(toolLaser.getNumberCuttingEdges(), 2)
    }

    // Reference tools: type 0 needs radius and cylinder height, type 1 the radius.
    function test_reference_rule() {
        var form = flow.openRoad(siemens, 0, 40100)
        compare(flow.field(form, "headerLine").text, "Tool: KQ (Type 0)")
        verify(flow.field(form, "textFieldCylinderHeight").visible)
        flow.type(form, "textFieldRadius", "2,5")
        verify(!doneEnabled(form))
        flow.type(form, "textFieldCylinderHeight", "30")
        verify(doneEnabled(form))

        form = flow.openRoad(mazak, 0, 40200)
        verify(!flow.field(form, "textFieldCylinderHeight").visible)
        flow.type(form, "textFieldRadius", "2,5")
        verify(!doneEnabled(form))
        flow.type(form, "textFieldD", "8")
        verify(doneEnabled(form))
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
        compare(doneEnabled(form), data.done)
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
        fill(form, { textFieldRadius: "1", textFieldH: "12" })
        flow.done(form)
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form)
        compare(flow.field(form, "textFieldD").text, "12")
        flow.type(form, "textFieldH", "")
        compare(flow.field(form, "textFieldH").placeholderText, "12")
        verify(doneEnabled(form))
    }
}
