import QtQuick 2.15
import QtTest 1.2

// Which inputs the measuring and the work-offset form show for each task.
TestCase {
    id: testCase
    name: "TouchProbeFormRowsShown"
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

    readonly property var allFields: ["comboBoxSingleAxis", "textFieldSingleAxis", "comboBoxTwoAxes",
        "textFieldTwoAxes1", "textFieldTwoAxes2", "textFieldThreeAxesX", "textFieldThreeAxesY", "textFieldThreeAxesZ",
        "textFieldWidth", "comboBoxMeasuringDirection", "textFieldMeasuringPosZ", "textFieldAngle1", "textFieldAngle2",
        "textFieldAngle3", "textFieldSafetyDistance", "textFieldSingleAxisNominalPos", "textFieldTwoAxesNominalPos1",
        "textFieldTwoAxesNominalPos2", "textFieldThreeAxesNominalPosX", "textFieldThreeAxesNominalPosY",
        "textFieldThreeAxesNominalPosZ", "textFieldInsideOutsideWidthNominalPosX",
        "textFieldInsideOutsideWidthNominalPosY", "textFieldInsideOutsideWidthNominalPos", "textFieldPositionTolerance",
        "textFieldSafetyDistanceExt", "comboBoxWCS", "textFieldWCSOkuma", "textFieldToolNumber", "checkBoxExtended"]

    // The inputs a task shows; the extension is opened first where it is offered.
    function test_rows_shown_data() {
        var extM = ["textFieldPositionTolerance", "comboBoxWCS", "textFieldToolNumber", "checkBoxExtended"]
        return [
            { tag: "measuring single point", form: "m", nr: 50100,
              shown: ["comboBoxSingleAxis", "textFieldSingleAxis", "textFieldSingleAxisNominalPos"].concat(extM) },
            { tag: "measuring corner XY (no tool)", form: "m", nr: 50200,
              shown: ["comboBoxTwoAxes", "textFieldTwoAxes1", "textFieldTwoAxes2", "textFieldTwoAxesNominalPos1",
                      "textFieldTwoAxesNominalPos2", "textFieldPositionTolerance", "comboBoxWCS", "checkBoxExtended"] },
            { tag: "measuring corner XYZ (no tool)", form: "m", nr: 50300,
              shown: ["textFieldThreeAxesX", "textFieldThreeAxesY", "textFieldThreeAxesZ", "textFieldThreeAxesNominalPosX",
                      "textFieldThreeAxesNominalPosY", "textFieldThreeAxesNominalPosZ", "textFieldPositionTolerance",
                      "comboBoxWCS", "checkBoxExtended"] },
            { tag: "measuring bore", form: "m", nr: 50400,
              shown: ["textFieldWidth", "textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"].concat(extM) },
            { tag: "measuring bore with angles", form: "m", nr: 50500,
              shown: ["textFieldWidth", "textFieldAngle1", "textFieldAngle2", "textFieldAngle3",
                      "textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"].concat(extM) },
            { tag: "measuring bore with obstacle", form: "m", nr: 50600,
              shown: ["textFieldWidth", "textFieldMeasuringPosZ", "textFieldSafetyDistance",
                      "textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"].concat(extM) },
            { tag: "measuring shaft with angles", form: "m", nr: 50800,
              shown: ["textFieldWidth", "textFieldMeasuringPosZ", "textFieldAngle1", "textFieldAngle2", "textFieldAngle3",
                      "textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY",
                      "textFieldSafetyDistanceExt"].concat(extM) },
            { tag: "measuring inside width", form: "m", nr: 50900,
              shown: ["textFieldWidth", "comboBoxMeasuringDirection", "textFieldInsideOutsideWidthNominalPos"].concat(extM) },
            { tag: "measuring inside width with obstacle", form: "m", nr: 51000,
              shown: ["textFieldWidth", "comboBoxMeasuringDirection", "textFieldMeasuringPosZ", "textFieldSafetyDistance",
                      "textFieldInsideOutsideWidthNominalPos"].concat(extM) },
            { tag: "measuring outside width, Okuma", form: "m", nr: 51100, control: okuma,
              shown: ["textFieldWidth", "comboBoxMeasuringDirection", "textFieldMeasuringPosZ",
                      "textFieldInsideOutsideWidthNominalPos", "textFieldSafetyDistanceExt", "textFieldPositionTolerance",
                      "textFieldWCSOkuma", "textFieldToolNumber", "checkBoxExtended"] },
            { tag: "work offset single point", form: "r", nr: 50100,
              shown: ["comboBoxSingleAxis", "textFieldSingleAxis", "textFieldSingleAxisNominalPos", "comboBoxWCS"] },
            { tag: "work offset corner XY, Okuma", form: "r", nr: 50200, control: okuma,
              shown: ["comboBoxTwoAxes", "textFieldTwoAxes1", "textFieldTwoAxes2", "textFieldTwoAxesNominalPos1",
                      "textFieldTwoAxesNominalPos2", "textFieldWCSOkuma"] },
            { tag: "work offset bore with angles", form: "r", nr: 50500,
              shown: ["textFieldWidth", "textFieldAngle1", "textFieldAngle2", "textFieldAngle3",
                      "textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY", "comboBoxWCS"] },
            { tag: "work offset bore with obstacle", form: "r", nr: 50600,
              shown: ["textFieldWidth", "textFieldMeasuringPosZ", "textFieldInsideOutsideWidthNominalPosX",
                      "textFieldInsideOutsideWidthNominalPosY", "comboBoxWCS", "checkBoxExtended", "textFieldSafetyDistanceExt"] },
            { tag: "work offset inside width", form: "r", nr: 50900,
              shown: ["textFieldWidth", "comboBoxMeasuringDirection", "textFieldInsideOutsideWidthNominalPos", "comboBoxWCS"] },
            { tag: "work offset outside width", form: "r", nr: 51100,
              shown: ["textFieldWidth", "comboBoxMeasuringDirection", "textFieldMeasuringPosZ",
                      "textFieldInsideOutsideWidthNominalPos", "comboBoxWCS", "checkBoxExtended", "textFieldSafetyDistanceExt"] }
        ]
    }

    function test_rows_shown(data) {
        var form = flow.openForm(formOf(data.form), data.nr, data.control === undefined ? fanuc : data.control)
        var checkBox = flow.field(form, "checkBoxExtended")
        if (checkBox.visible)
            flow.openExtension(form)
        var shown = []
        for (var i = 0; i < allFields.length; ++i) {
            var item = findChild(form, allFields[i])
            if (item && item.visible)
                shown.push(allFields[i])
        }
        compare(shown.sort().join(" "), data.shown.slice().sort().join(" "))
    }
}
