import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// The probing inputs of a workpiece task, each group shown only for the tasks that use it:
// single point, corner in two or three axes, and for bores, shafts and widths the width,
// measuring direction, measuring position Z, the three angles and the negative safety distance.
Column {
    id: rows

    property int wNr: 0
    // Absolute dimension: the Z row names a position instead of a path.
    property bool absolute: true
    property string singlePointLabel
    property string cornerLabel
    property string widthLabel
    // The required safety distance of inside measurements past an obstacle.
    property bool withSafetyDistance: false

    readonly property var comboBoxSingleAxis: inputSingleAxis.comboBox
    readonly property var comboBoxTwoAxes: inputTwoAxesXY.comboBox
    readonly property var comboBoxMeasuringDirection: inputMeasuringDirection.comboBox
    property alias textFieldSafetyDistance: textFieldSafetyDistance

    // The number fields by objectName.
    readonly property var fields: ({
        textFieldSingleAxis: textFieldSingleAxis,
        textFieldTwoAxes1: twoAxesRow.field1,
        textFieldTwoAxes2: twoAxesRow.field2,
        textFieldThreeAxesX: threeAxesRow.field1,
        textFieldThreeAxesY: threeAxesRow.field2,
        textFieldThreeAxesZ: threeAxesRow.field3,
        textFieldWidth: textFieldWidth,
        textFieldMeasuringPosZ: textFieldMeasuringPosZ,
        textFieldAngle1: anglesRow.field1,
        textFieldAngle2: anglesRow.field2,
        textFieldAngle3: anglesRow.field3,
        textFieldSafetyDistance: textFieldSafetyDistance
    })
    readonly property var focusOrder: [textFieldSingleAxis, twoAxesRow.field1, twoAxesRow.field2,
        threeAxesRow.field1, threeAxesRow.field2, threeAxesRow.field3, textFieldWidth,
        anglesRow.field1, anglesRow.field2, anglesRow.field3, textFieldMeasuringPosZ, textFieldSafetyDistance]

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    InputSection {
        id: inputSinglePoint
        visible: rows.wNr === 50100
        InputComboRow {
            id: inputSingleAxis
            label: rows.singlePointLabel
            labelShare: 3
            model: WorkpieceRules.singleAxes
            comboBox.objectName: "comboBoxSingleAxis"
            hasField: true
            InputNumberField {
                id: textFieldSingleAxis
                objectName: "textFieldSingleAxis"
                validatorPattern: InputRules.signedDecimalPattern
            }
        }
    }

    InputSection {
        id: inputTwoAxes
        visible: rows.wNr === 50200
        InputComboRow {
            id: inputTwoAxesXY
            label: rows.cornerLabel
            model: ["X/Y", "X/Z", "Y/Z"]
            comboBox.objectName: "comboBoxTwoAxes"
        }
        InputFieldsRow {
            id: twoAxesRow
            labels: WorkpieceRules.pairLabels(inputTwoAxesXY.comboBox.currentIndex)
            names: ["textFieldTwoAxes1", "textFieldTwoAxes2"]
        }
    }

    InputSection {
        id: inputThreeAxes
        visible: rows.wNr === 50300
        LabelBody {
            id: inputAxesXYZ
            text: rows.cornerLabel
            leftPadding: 20
        }
        InputFieldsRow {
            id: threeAxesRow
            labels: ["X: ", "Y: ", "Z: "]
            names: ["textFieldThreeAxesX", "textFieldThreeAxesY", "textFieldThreeAxesZ"]
        }
    }

    InputSection {
        id: inputInsideOutsideWidth
        visible: WorkpieceRules.has(WorkpieceRules.widthTasks, rows.wNr)
        InputNumberRow {
            id: inputWidth
            label: rows.widthLabel
            InputNumberField {
                id: textFieldWidth
                objectName: "textFieldWidth"
                validatorPattern: InputRules.decimalPattern
            }
        }
        InputComboRow {
            id: inputMeasuringDirection
            visible: WorkpieceRules.has(WorkpieceRules.directionTasks, rows.wNr)
            label: qsTr("Measuring direction: ") + myApp.translation
            model: ["X", "Y"]
            comboBox.objectName: "comboBoxMeasuringDirection"
        }
        InputNumberRow {
            id: inputMeasuringPosZ
            visible: WorkpieceRules.has(WorkpieceRules.measuringPosZTasks, rows.wNr)
            label: (rows.absolute ? qsTr("Measuring position Z [%1]: ")
                                  : qsTr("Traverse path Z [%1]: ")).arg(appWindow.unitOfMeasurement)
                   + myApp.translation
            InputNumberField {
                id: textFieldMeasuringPosZ
                objectName: "textFieldMeasuringPosZ"
                validatorPattern: InputRules.signedDecimalPattern
            }
        }
        LabelBody {
            id: textTouchingAngles
            visible: WorkpieceRules.has(WorkpieceRules.angleTasks, rows.wNr)
            text: qsTr("Angles of probing [°]: ") + myApp.translation
            leftPadding: 20
            topPadding: 8
        }
        InputFieldsRow {
            id: anglesRow
            visible: textTouchingAngles.visible
            labels: ["1: ", "2: ", "3: "]
            names: ["textFieldAngle1", "textFieldAngle2", "textFieldAngle3"]
        }
        InputNumberRow {
            id: inputSafetyDistance
            visible: rows.withSafetyDistance && WorkpieceRules.has(WorkpieceRules.insideSafetyTasks, rows.wNr)
            label: qsTr("Safety distance stylus [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            NegativeNumberField {
                id: textFieldSafetyDistance
                objectName: "textFieldSafetyDistance"
                validatorPattern: InputRules.signedDecimalPattern
            }
        }
    }
}
