import QtQuick 2.15
import QtTest 1.2

// The inputs of the measuring and the work-offset form: when Done stays dimmed and what a field
// refuses while typing.
TestCase {
    id: testCase
    name: "TouchProbeFormInputs"
    when: windowShown

    WorkpieceFormsDriver { id: flow; test: testCase }

    readonly property int fanuc: 2
    readonly property int okuma: 5

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function formOf(kind) {
        return kind === "m" ? flow.measuring : flow.referencing
    }

    // Every row typed in order; `enabled`: Done after the last text.
    function test_done_rule_data() {
        return [
            { tag: "single point empty", form: "m", nr: 50100, type: [["textFieldSingleAxis", ""]], enabled: false },
            { tag: "single point sign alone", form: "m", nr: 50100, type: [["textFieldSingleAxis", "-"]], enabled: false },
            { tag: "single point bare separator", form: "m", nr: 50100, type: [["textFieldSingleAxis", "12,"]], enabled: false },
            { tag: "single point decimal", form: "m", nr: 50100, type: [["textFieldSingleAxis", "-12,5"]], enabled: true },
            { tag: "corner with one field", form: "m", nr: 50200, type: [["textFieldTwoAxes1", "1"]], enabled: false },
            { tag: "corner XYZ, Z unfinished", form: "r", nr: 50300,
              type: [["textFieldThreeAxesX", "1"], ["textFieldThreeAxesY", "1"], ["textFieldThreeAxesZ", "1."]], enabled: false },
            { tag: "width 0", form: "m", nr: 50400, type: [["textFieldWidth", "0"]], enabled: false },
            { tag: "width 0,000", form: "r", nr: 50400, type: [["textFieldWidth", "0,000"]], enabled: false },
            { tag: "width 0,5", form: "m", nr: 50400, type: [["textFieldWidth", "0,5"]], enabled: true },
            { tag: "bore with angles, one missing", form: "m", nr: 50500,
              type: [["textFieldWidth", "5"], ["textFieldAngle1", "0"], ["textFieldAngle2", "90"]], enabled: false },
            { tag: "obstacle: safety distance still its sign", form: "m", nr: 50600,
              type: [["textFieldWidth", "10"], ["textFieldMeasuringPosZ", "-1"]], enabled: false },
            { tag: "obstacle: safety distance typed", form: "m", nr: 50600,
              type: [["textFieldWidth", "10"], ["textFieldMeasuringPosZ", "-1"], ["textFieldSafetyDistance", "-1"]],
              enabled: true },
            { tag: "work offset needs no safety distance", form: "r", nr: 51000,
              type: [["textFieldWidth", "10"], ["textFieldMeasuringPosZ", "-1"]], enabled: true },
            { tag: "shaft without Z", form: "r", nr: 50700, type: [["textFieldWidth", "10"]], enabled: false },
            { tag: "open extension: nominal sign alone", form: "m", nr: 50100, tick: true,
              type: [["textFieldSingleAxis", "1"], ["textFieldSingleAxisNominalPos", "-"]], enabled: false },
            { tag: "open extension: nominal bare separator", form: "m", nr: 50400, tick: true,
              type: [["textFieldWidth", "1"], ["textFieldInsideOutsideWidthNominalPosY", "3,"]], enabled: false },
            { tag: "open extension: tolerance bare separator", form: "m", nr: 50400, tick: true,
              type: [["textFieldWidth", "1"], ["textFieldPositionTolerance", "0,"]], enabled: false },
            { tag: "open extension: safety distance bare separator", form: "m", nr: 50700, tick: true,
              type: [["textFieldWidth", "1"], ["textFieldMeasuringPosZ", "1"], ["textFieldSafetyDistanceExt", "2."]],
              enabled: false },
            { tag: "closed extension: its unfinished nominal does not count", form: "m", nr: 50100, tick: true,
              untick: true, type: [["textFieldSingleAxis", "1"], ["textFieldSingleAxisNominalPos", "-"]], enabled: true },
            { tag: "work offset: nominal sign alone", form: "r", nr: 50100,
              type: [["textFieldSingleAxis", "1"], ["textFieldSingleAxisNominalPos", "-"]], enabled: false },
            { tag: "work offset: extended number missing", form: "r", nr: 50100, choose: [["comboBoxWCS", 6]],
              type: [["textFieldSingleAxis", "1"]], enabled: false },
            { tag: "work offset: extended number typed", form: "r", nr: 50100, choose: [["comboBoxWCS", 6]],
              type: [["textFieldSingleAxis", "1"], ["textFieldExtendedNumberWCS", "3"]], enabled: true },
            { tag: "work offset: Okuma number missing", form: "r", nr: 50100, control: okuma,
              type: [["textFieldSingleAxis", "1"]], enabled: false },
            { tag: "work offset: Okuma number typed", form: "r", nr: 50100, control: okuma,
              type: [["textFieldSingleAxis", "1"], ["textFieldWCSOkuma", "999"]], enabled: true },
            { tag: "work offset: open extension, safety distance its sign alone", form: "r", nr: 50600, tick: true,
              type: [["textFieldWidth", "10"], ["textFieldMeasuringPosZ", "-1"]], enabled: true },
            { tag: "work offset: open extension, safety distance unfinished", form: "r", nr: 50600, tick: true,
              type: [["textFieldWidth", "10"], ["textFieldMeasuringPosZ", "-1"], ["textFieldSafetyDistanceExt", "-1,"]],
              enabled: false },
            { tag: "task without a form", form: "r", nr: 51400, type: [], enabled: false }
        ]
    }

    function test_done_rule(data) {
        var form = flow.openForm(formOf(data.form), data.nr, data.control === undefined ? fanuc : data.control)
        if (data.tick)
            flow.tick(form)
        var i
        for (i = 0; data.choose && i < data.choose.length; ++i)
            flow.choose(form, data.choose[i][0], data.choose[i][1])
        for (i = 0; i < data.type.length; ++i)
            flow.type(form, data.type[i][0], data.type[i][1])
        if (data.untick)
            flow.tick(form, false)
        var button = flow.field(form, "buttonDone")
        compare(button.enabled, data.enabled)
        compare(button.opacity, data.enabled ? 1.0 : 0.3)
        compare(String(button.backgroundColor), String(data.enabled ? flow.window.marketingGreen : flow.window.primaryColor))
    }

    // What a field shows after the characters were typed one by one.
    function test_refused_while_typing_data() {
        return [
            { tag: "position: fifth integer digit", form: "m", nr: 50100, field: "textFieldSingleAxis", typed: "12345", shown: "1234" },
            { tag: "position: tenth decimal digit", form: "m", nr: 50100, field: "textFieldSingleAxis", typed: "1.1234567890", shown: "1.123456789" },
            { tag: "position: second separator", form: "m", nr: 50100, field: "textFieldSingleAxis", typed: "1,2.3", shown: "1,23" },
            { tag: "position: plus, letters, blank", form: "r", nr: 50300, field: "textFieldThreeAxesX", typed: "+1e 2", shown: "12" },
            { tag: "position: leading separator", form: "m", nr: 50200, field: "textFieldTwoAxes2", typed: ",5", shown: "0,5" },
            { tag: "width: sign", form: "m", nr: 50400, field: "textFieldWidth", typed: "-5", shown: "5" },
            { tag: "tolerance: sign", form: "m", nr: 50400, field: "textFieldPositionTolerance", typed: "-0,1", shown: "0,1" },
            { tag: "outside safety distance: sign", form: "m", nr: 51100, field: "textFieldSafetyDistanceExt", typed: "-2", shown: "2" },
            { tag: "work offset: outside safety distance: sign", form: "r", nr: 50700, field: "textFieldSafetyDistanceExt", typed: "-2", shown: "2" },
            { tag: "tool 0", form: "m", nr: 50100, field: "textFieldToolNumber", typed: "0", shown: "" },
            { tag: "tool 100", form: "m", nr: 50100, field: "textFieldToolNumber", typed: "100", shown: "10" },
            { tag: "Okuma 0", form: "m", nr: 50100, control: okuma, field: "textFieldWCSOkuma", typed: "0", shown: "" },
            { tag: "Okuma 1000", form: "r", nr: 50100, control: okuma, field: "textFieldWCSOkuma", typed: "1000", shown: "100" },
            { tag: "work offset: negative decimal single nominal", form: "r", nr: 50100, field: "textFieldSingleAxisNominalPos", typed: "-0,5", shown: "-0,5" },
            { tag: "inside safety distance keeps its sign", form: "m", nr: 51000, field: "textFieldSafetyDistance", typed: "3", shown: "-3" }
        ]
    }

    function test_refused_while_typing(data) {
        var form = flow.openForm(formOf(data.form), data.nr, data.control === undefined ? fanuc : data.control)
        compare(flow.type(form, data.field, data.typed), data.shown)
    }
}
