import QtQuick 2.15
import QtTest 1.2

// Laser input forms through the real laser host: which radius fields each tool and measurement
// shows and requires, and what the torus mill's breakage detection stores.
TestCase {
    id: testCase
    name: "LaserFormRadius"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1
    readonly property int heidenhain: 2

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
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
        compare(flow.doneEnabled(form), !data.radius && !data.corner)
        if (data.radius)
            flow.type(form, "textFieldRadius", "4")
        if (data.corner)
            flow.type(form, "textFieldCornerRadius", "1")
        verify(flow.doneEnabled(form))
        if (data.radius && data.corner) {
            flow.type(form, "textFieldCornerRadius", "")
            verify(!flow.doneEnabled(form))
        }
    }

    // The torus mill's corner radius may not exceed its radius in breakage detection either
    // (tst_forms_feedback); equal passes and is stored.
    function test_breakage_torus_corner_radius() {
        var form = flow.openRoad(fanuc, 0, 20400, "breakage")
        flow.fill(form, { textFieldH: "1", textFieldRadius: "2", textFieldNumberCuttingEdges: "4",
                     textFieldCornerRadius: "2,5" })
        verify(!flow.doneEnabled(form))
        flow.type(form, "textFieldCornerRadius", "2")
        flow.done(form)
        verify(flow.cyclePage())
        compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), 20432)
        compare(toolLaser.getRadius(), 2)
        compare(toolLaser.getCornerRadius(), 2)
    }
}
