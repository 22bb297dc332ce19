import QtQuick 2.15
import QtTest 1.2

// What the laser initial and wear measurement forms write into toolLaser on Done, in mm and in
// inch, walked through the real host from the tool page to the cycle page. Every value is preset
// to 77 before Done, so a 77 in the table is a value the form leaves alone.
TestCase {
    id: testCase
    name: "LaserFormValues"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // Rows as LaserWorkflow.checkFormValues walks them.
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
            { tag: "drill wear mm", control: 2, unit: 0, tool: 10100, kind: "wear",
              type: [],
              expect: { id: 10120, wtl: 0.02, btl: 77, radius: 77 },
              texts: { wearToleranceLTextField: "0.02" } },
            { tag: "drill wear inch", control: 2, unit: 1, tool: 10100, kind: "wear",
              type: [],
              expect: { id: 10120, wtl: 0.0007874015748031497, btl: 77 },
              texts: { wearToleranceLTextField: "" } },
            { tag: "engraving wear inch typed", control: 2, unit: 1, tool: 20800, kind: "wear",
              type: [["wearToleranceLTextField", "0.001"]],
              expect: { id: 20820, wtl: 0.001, btl: 77 } }
        ]
    }

    function test_values(data) {
        flow.checkFormValues(data)
    }
}
