import QtQuick 2.15
import QtTest 1.2

// What each laser input form writes into toolLaser on Done, in mm and in inch, walked through
// the real host from the tool page to the cycle page. Every value is preset to 77 before Done,
// so a 77 in the table is a value the form leaves alone.
TestCase {
    id: testCase
    name: "LaserFormValues"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1
    readonly property int heidenhain: 2
    readonly property var getters: ({
        radius: "getRadius", corner: "getCornerRadius", edges: "getNumberCuttingEdges",
        btr: "getBreakageToleranceR", btl: "getBreakageToleranceL", wtl: "getWearToleranceL",
        wtr: "getWearToleranceR", cyl: "getCylinderHeight", h: "getHCode", d: "getDCode"
    })

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function presetTool() {
        toolLaser.setRadius(77)
        toolLaser.setCornerRadius(77)
        toolLaser.setNumberCuttingEdges(77)
        toolLaser.setBreakageToleranceR(77)
        toolLaser.setBreakageToleranceL(77)
        toolLaser.setWearToleranceL(77)
        toolLaser.setWearToleranceR(77)
        toolLaser.setCylinderHeight(77)
        toolLaser.setHCode(77)
        toolLaser.setDCode(77)
    }

    // tool/kind/m: the road; unit 0 mm, 1 inch; type: fields typed in order; tick: check boxes
    // ticked first (untick: unticked after typing); expect: toolLaser after Done (id = tool
    // number + measurement number); texts: field texts after Done.
    function test_values_data() {
        return [
            { tag: "initial end mill L+R mm", control: 1, unit: 0, tool: 20100, kind: "initial", m: 13,
              type: [["textFieldRadius", "5"], ["textFieldCornerRadius", "0,5"], ["textFieldH", "3"]],
              expect: { id: 20113, radius: 5, corner: 0.5, edges: 0, btr: 77, btl: 77, wtl: 77, wtr: 77, cyl: 77, h: 3, d: 3 },
              texts: { textFieldD: "3" } },
            { tag: "initial end mill monitoring mm", control: 1, unit: 0, tool: 20100, kind: "initial", m: 13,
              tick: ["checkBoxCuttingEdgeMonitoring"],
              type: [["textFieldRadius", "5"], ["textFieldCornerRadius", "1"], ["textFieldNumberCuttingEdges", "4"], ["textFieldD", "9"]],
              expect: { id: 20113, radius: 5, corner: 1, edges: 4, btr: 0.1, h: 9, d: 9 },
              texts: { textFieldBreakageToleranceR: "" } },
            { tag: "initial end mill monitoring inch", control: 2, unit: 1, tool: 20100, kind: "initial", m: 12,
              tick: ["checkBoxCuttingEdgeMonitoring"],
              type: [["textFieldCornerRadius", "0.02"], ["textFieldNumberCuttingEdges", "4"]],
              expect: { id: 20112, radius: 0, corner: 0.02, edges: 4, btr: 0.004, h: 77, d: 77 },
              texts: { textFieldBreakageToleranceR: "" } },
            { tag: "initial monitoring typed then unticked", control: 2, unit: 0, tool: 20100, kind: "initial", m: 13,
              tick: ["checkBoxCuttingEdgeMonitoring"], untick: ["checkBoxCuttingEdgeMonitoring"],
              type: [["textFieldRadius", "5"], ["textFieldCornerRadius", "1"], ["textFieldNumberCuttingEdges", "4"], ["textFieldBreakageToleranceR", "0.2"]],
              expect: { id: 20113, edges: 0, btr: 77 },
              texts: { textFieldNumberCuttingEdges: "", textFieldBreakageToleranceR: "" } },
            { tag: "initial torus R", control: 2, unit: 0, tool: 20400, kind: "initial", m: 12,
              type: [["textFieldCornerRadius", "5"]],
              expect: { id: 20412, radius: 0, corner: 5, edges: 0 } },
            { tag: "initial ball nose L+R inch", control: 2, unit: 1, tool: 20200, kind: "initial", m: 13,
              type: [["textFieldRadius", "0"]],
              expect: { id: 20213, radius: 0, corner: 0 } },
            { tag: "wear end mill L mm", control: 1, unit: 0, tool: 20100, kind: "wear", m: 21,
              type: [["textFieldRadius", "10"], ["textFieldCornerRadius", "2"], ["textFieldH", "1"]],
              expect: { id: 20121, radius: 10, corner: 2, wtl: 0.02, wtr: 0, edges: 0, btr: 77, btl: 77, cyl: 77, h: 1, d: 1 },
              texts: { textFieldWearToleranceL: "0.02", textFieldWearToleranceR: "" } },
            { tag: "wear ball nose L inch", control: 2, unit: 1, tool: 20200, kind: "wear", m: 21,
              type: [],
              expect: { id: 20221, radius: 0, corner: 0, wtl: 0.00078, wtr: 0, edges: 0, h: 77, d: 77 },
              texts: { textFieldWearToleranceL: "0.00078" } },
            { tag: "wear torus L+R inch", control: 1, unit: 1, tool: 20400, kind: "wear", m: 23,
              tick: ["checkBoxCuttingEdgeMonitoring"],
              type: [["textFieldRadius", "0.5"], ["textFieldCornerRadius", "0.1"], ["textFieldWearToleranceR", "0.001"],
                     ["textFieldNumberCuttingEdges", "2"], ["textFieldH", "4"], ["textFieldD", "5"]],
              expect: { id: 20423, radius: 0.5, corner: 0.1, wtl: 0.00078, wtr: 0.001, edges: 2, btr: 0.004, h: 4, d: 5 },
              texts: { textFieldWearToleranceL: "0.00078" } },
            { tag: "wear step drill R mm", control: 2, unit: 0, tool: 10400, kind: "wear", m: 22,
              type: [["textFieldCornerRadius", "0,4"]],
              expect: { id: 10422, radius: 0, corner: 0.4, wtl: 0, wtr: 0.02 },
              texts: { textFieldWearToleranceR: "0.02", textFieldWearToleranceL: "" } },
            { tag: "breakage end mill by length mm", control: 1, unit: 0, tool: 20100, kind: "breakage",
              type: [["textFieldRadius", "2.99"], ["textFieldH", "7"]],
              expect: { id: 20131, radius: 2.99, btl: 0.1, corner: 77, edges: 77, btr: 77, wtl: 77, h: 7, d: 7 },
              texts: { textFieldBreakageToleranceL: "0.1" } },
            { tag: "breakage end mill by radius mm", control: 1, unit: 0, tool: 20100, kind: "breakage",
              type: [["textFieldRadius", "3"], ["textFieldNumberCuttingEdges", "4"], ["textFieldH", "7"]],
              expect: { id: 20132, radius: 3, corner: 0, edges: 4, btr: 0.1, btl: 77 },
              texts: { textFieldCornerRadius: "0", textFieldBreakageToleranceR: "0.1" } },
            { tag: "breakage radius changed to below 3", control: 1, unit: 0, tool: 20100, kind: "breakage",
              type: [["textFieldRadius", "5"], ["textFieldNumberCuttingEdges", "4"], ["textFieldRadius", "2"], ["textFieldH", "7"]],
              expect: { id: 20131, radius: 2, btl: 0.1, edges: 77, btr: 77, corner: 77 },
              texts: { textFieldNumberCuttingEdges: "4" } },
            { tag: "breakage end mill by length inch", control: 2, unit: 1, tool: 20100, kind: "breakage",
              type: [["textFieldRadius", "0.118"]],
              expect: { id: 20131, radius: 0.118, btl: 0.004 },
              texts: { textFieldBreakageToleranceL: "0.004" } },
            { tag: "breakage end mill by radius inch", control: 2, unit: 1, tool: 20100, kind: "breakage",
              type: [["textFieldRadius", "0.1182"], ["textFieldNumberCuttingEdges", "2"], ["textFieldCornerRadius", "0.01"]],
              expect: { id: 20132, radius: 0.1182, corner: 0.01, edges: 2, btr: 0.004, btl: 77 } },
            { tag: "breakage ball nose by radius", control: 2, unit: 0, tool: 20200, kind: "breakage",
              type: [["textFieldRadius", "5"], ["textFieldNumberCuttingEdges", "3"]],
              expect: { id: 20232, radius: 5, corner: 77, edges: 3, btr: 0.1 } },
            { tag: "breakage step drill", control: 2, unit: 0, tool: 10400, kind: "breakage",
              type: [["textFieldNumberCuttingEdges", "2"], ["textFieldBreakageToleranceR", "0,3"]],
              expect: { id: 10432, radius: 0, corner: 0, edges: 2, btr: 0.3 } },
            { tag: "breakage facing mill", control: 2, unit: 1, tool: 20600, kind: "breakage",
              type: [["textFieldNumberCuttingEdges", "6"]],
              expect: { id: 20632, radius: 0, corner: 0, edges: 6, btr: 0.004 } },
            { tag: "reference type 0", control: 1, unit: 0, tool: 40100,
              type: [["textFieldRadius", "2,5"], ["textFieldCylinderHeight", "30"], ["textFieldH", "2"]],
              expect: { id: 40100, radius: 2.5, cyl: 30, corner: 77, edges: 77, h: 2, d: 2 } },
            { tag: "reference type 1 inch", control: 2, unit: 1, tool: 40200,
              type: [["textFieldRadius", "0.25"]],
              expect: { id: 40200, radius: 0.25, cyl: 0, h: 77, d: 77 } },
            { tag: "drill wear mm", control: 2, unit: 0, tool: 10100, kind: "wear",
              type: [],
              expect: { id: 10120, wtl: 0.02, btl: 77, radius: 77 },
              texts: { wearToleranceLTextField: "0.02" } },
            { tag: "drill wear inch", control: 2, unit: 1, tool: 10100, kind: "wear",
              type: [],
              expect: { id: 10120, wtl: 0.0007874015748031497, btl: 77 },
              texts: { wearToleranceLTextField: "" } },
            { tag: "drill breakage inch", control: 2, unit: 1, tool: 10100, kind: "breakage",
              type: [],
              expect: { id: 10130, btl: 0.004, wtl: 77 },
              texts: { breakageToleranceLTextField: "0.004" } },
            { tag: "tap breakage comma", control: 1, unit: 0, tool: 10200, kind: "breakage",
              type: [["breakageToleranceLTextField", "0,05"], ["textFieldD", "11"]],
              expect: { id: 10230, btl: 0.05, wtl: 77, h: 11, d: 11 } },
            { tag: "engraving breakage mm", control: 2, unit: 0, tool: 20800, kind: "breakage",
              type: [],
              expect: { id: 20830, wtl: 0.02, btl: 77 },
              texts: { wearToleranceLTextField: "0.02" } },
            { tag: "engraving wear inch typed", control: 2, unit: 1, tool: 20800, kind: "wear",
              type: [["wearToleranceLTextField", "0.001"]],
              expect: { id: 20820, wtl: 0.001, btl: 77 } }
        ]
    }

    function test_values(data) {
        var form = flow.openRoad(data.control, data.unit, data.tool, data.kind, data.m)
        var i
        for (i = 0; data.tick && i < data.tick.length; ++i)
            flow.field(form, data.tick[i]).checked = true
        for (i = 0; i < data.type.length; ++i)
            compare(flow.type(form, data.type[i][0], data.type[i][1]), data.type[i][1])
        for (i = 0; data.untick && i < data.untick.length; ++i)
            flow.field(form, data.untick[i]).checked = false
        presetTool()
        // an Okuma road before may have left the flag set: every form writes it on Done
        flow.loader("loaderLaserCyclePage").noOptionalHDParams = true
        flow.done(form)
        compare(flow.loader("loaderLaserCyclePage").noOptionalHDParams, false)
        verify(flow.cyclePage(), "cycle page")
        compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), data.expect.id)
        for (var key in data.expect) {
            if (key === "id")
                continue
            compare(toolLaser[getters[key]](), data.expect[key], key)
        }
        for (var name in data.texts)
            compare(flow.field(form, name).text, data.texts[name], name)
        // the cycle page is built from these values: back and Done again gives the same
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form)
    }

    // Units and titles the forms show.
    function test_labels_and_titles_data() {
        return [
            { tag: "initial mm", unit: 0, tool: 20100, kind: "initial", m: 13, title: "Input for initial L + R measurement",
              header: "End mill, Initial measurement L+R", placeholder: ["textFieldBreakageToleranceR", "0.1"] },
            { tag: "wear inch", unit: 1, tool: 20100, kind: "wear", m: 21, title: "Input for wear L measurement",
              header: "End mill, Wear measurement L", placeholder: ["textFieldWearToleranceL", "0.00078"] },
            { tag: "breakage inch", unit: 1, tool: 20100, kind: "breakage", title: "Input for breakage detection",
              header: "End mill, Breakage detection", placeholder: ["textFieldBreakageToleranceL", "0.004"] },
            { tag: "other wear mm", unit: 0, tool: 10100, kind: "wear", title: "Input for wear measurement",
              header: "Drill, Wear measurement", placeholder: ["wearToleranceLTextField", "0.02"] },
            { tag: "engraving breakage", unit: 0, tool: 20800, kind: "breakage", title: "Input for breakage detection",
              header: "Engraving mill, Breakage detection", placeholder: ["wearToleranceLTextField", "0.02"] },
            { tag: "reference inch", unit: 1, tool: 40200, title: "Input for reference tool", header: "Tool: KQ (Type 1)" }
        ]
    }

    function test_labels_and_titles(data) {
        var form = flow.openRoad(heidenhain, data.unit, data.tool, data.kind, data.m)
        compare(form.titleName, data.title)
        compare(flow.host.getTitleName(), data.title)
        compare(flow.field(form, "headerLine").text, data.header)
        if (data.placeholder)
            compare(flow.field(form, data.placeholder[0]).placeholderText, data.placeholder[1])
        var unitText = data.unit > 0 ? "[inch]" : "[mm]"
        var labels = findAllLabels(form)
        verify(labels.length > 0)
        labels.forEach(function (t) {
            if (t.indexOf("[") >= 0)
                verify(t.indexOf(unitText) >= 0, t)
        })
    }

    function findAllLabels(item) {
        var texts = []
        function walk(o) {
            if (o.text !== undefined && typeof o.text === "string" && o.text.indexOf(": ") > 0)
                texts.push(o.text)
            var kids = o.children || []
            for (var i = 0; i < kids.length; ++i)
                walk(kids[i])
            if (o.contentItem && o.contentItem !== o)
                walk(o.contentItem)
        }
        walk(item)
        return texts
    }
}
