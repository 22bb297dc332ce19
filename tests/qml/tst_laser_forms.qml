import QtQuick 2.15
import QtTest 1.2

// Laser input forms through the real laser host: which input enables Done and what the
// validators let through, for the initial, breakage and reference tool forms.
TestCase {
    id: testCase
    name: "LaserForms"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1
    readonly property int heidenhain: 2
    readonly property int mazak: 3
    readonly property int siemens: 6

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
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
        flow.fill(form, { textFieldRadius: data.r, textFieldCornerRadius: data.c, textFieldH: data.h, textFieldD: "" })
        compare(flow.doneEnabled(form), data.done)
    }

    // Single cutting edge monitoring: a ticked box needs at least one cutting edge.
    function test_monitoring_rule() {
        var form = flow.openRoad(heidenhain, 0, 20100, "initial", 12)
        flow.type(form, "textFieldCornerRadius", "1")
        verify(flow.doneEnabled(form))
        flow.field(form, "checkBoxCuttingEdgeMonitoring").checked = true
        verify(!flow.doneEnabled(form))
        compare(flow.type(form, "textFieldNumberCuttingEdges", "0"), "")
        verify(!flow.doneEnabled(form))
        flow.type(form, "textFieldNumberCuttingEdges", "4")
        verify(flow.doneEnabled(form))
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
        compare(flow.doneEnabled(form), data.done)
        flow.type(form, "textFieldNumberCuttingEdges", "4")
        if (data.edges !== undefined)
            compare(flow.doneEnabled(form), data.edges)
        if (data.edgesDone !== undefined)
            compare(flow.doneEnabled(form), data.edgesDone)
        compare(flow.field(form, "textFieldCornerRadius").visible, data.group === "radius" && data.tool !== 20200)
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
        verify(!flow.doneEnabled(form))
        flow.type(form, "textFieldCylinderHeight", "30")
        verify(flow.doneEnabled(form))

        form = flow.openRoad(mazak, 0, 40200)
        verify(!flow.field(form, "textFieldCylinderHeight").visible)
        flow.type(form, "textFieldRadius", "2,5")
        verify(!flow.doneEnabled(form))
        flow.type(form, "textFieldD", "8")
        verify(flow.doneEnabled(form))
    }
}
