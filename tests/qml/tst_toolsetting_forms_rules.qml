import QtQuick 2.15
import QtTest 1.2

// The one-dimensional input form in the real main window: when Done is enabled and what the
// fields refuse while the user types.
TestCase {
    id: testCase
    name: "ToolSettingFormRules"
    when: windowShown

    ToolSettingWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // Done needs a finished radius for end, torus and facing mill, and H or D for the G65
    // family and Fagor.
    function test_doneRule_data() {
        return [
            { tag: "nothing", control: 2, radius: "", h: "", d: "", enabled: false },
            { tag: "radius only", control: 2, radius: "12", h: "", d: "", enabled: false },
            { tag: "H, no radius", control: 2, radius: "", h: "5", d: "", enabled: false },
            { tag: "radius ending in a comma", control: 2, radius: "12,", h: "5", d: "", enabled: false },
            { tag: "radius ending in a point", control: 1, radius: "12.", h: "", d: "5", enabled: false },
            { tag: "radius and H", control: 2, radius: "12,5", h: "5", d: "", enabled: true },
            { tag: "radius and D, Fagor", control: 1, radius: "12", h: "", d: "7", enabled: true },
            { tag: "Okuma needs no offsets", control: 6, radius: "12", h: "", d: "", enabled: true },
            { tag: "Okuma needs the radius", control: 6, radius: "", h: "", d: "", enabled: false },
            { tag: "Siemens", control: 7, radius: "3", h: "", d: "", enabled: true }
        ]
    }

    function test_doneRule(data) {
        var form = flow.openInputRoad(data.control, 0, 20400, 10)
        if (data.control === 6)
            flow.field(form, "checkBoxHD").checked = true
        flow.type(form, "textFieldRadius", data.radius)
        flow.type(form, "textFieldH", data.h)
        flow.type(form, "textFieldD", data.d)
        compare(flow.field(form, "buttonDone").enabled, data.enabled)
    }

    // What the fields refuse while the user types.
    function test_typing() {
        var form = flow.openInputRoad(2, 0, 20100, 20)
        compare(flow.type(form, "textFieldH", "0"), "", "no leading zero")
        compare(flow.type(form, "textFieldH", "01"), "1")
        compare(flow.type(form, "textFieldH", "10000"), "1000", "at most 9999")
        compare(flow.type(form, "textFieldD", "9999"), "9999")
        compare(flow.type(form, "textFieldRadius", "12345"), "1234")
        compare(flow.type(form, "textFieldRadius", "1a2,5"), "12,5")
        compare(flow.type(form, "textFieldWearToleranceL", "0.0000000001"), "0.000000000")
        // the empty field shows the other one's number
        flow.field(form, "textFieldD").clear()
        compare(flow.field(form, "textFieldD").placeholderText, "1000")
        compare(flow.field(form, "textFieldWearToleranceL").placeholderText, "0.02")
    }
}
