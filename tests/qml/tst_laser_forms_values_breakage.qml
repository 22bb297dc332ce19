import QtQuick 2.15
import QtTest 1.2

// What the laser breakage detection and reference tool forms write into toolLaser on Done, in mm
// and in inch, walked through the real host from the tool page to the cycle page. Every value is
// preset to 77 before Done, so a 77 in the table is a value the form leaves alone.
TestCase {
    id: testCase
    name: "LaserFormBreakageValues"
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
              texts: { wearToleranceLTextField: "0.02" } }
        ]
    }

    function test_values(data) {
        flow.checkFormValues(data)
    }
}
