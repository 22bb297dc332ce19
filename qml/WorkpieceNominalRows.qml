import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// Nominal positions of a workpiece task: of the probed point or corner, of the centre of a bore
// or shaft, or along the measuring direction of a width. Each field shows "0" as a hint only.
Column {
    id: rows

    property int wNr: 0
    // Entry of the corner's pair box: the letters of the two-axes fields.
    property int pairIndex: 0
    property string directionText: "X"
    // The centre's heading names the unit instead of the centre.
    property bool centreWithUnit: false

    readonly property string nominalLabel: qsTr("Nominal position [%1]: ").arg(appWindow.unitOfMeasurement)
                                           + myApp.translation

    // The number fields by objectName.
    readonly property var fields: ({
        textFieldSingleAxisNominalPos: textFieldSingleAxisNominalPos,
        textFieldTwoAxesNominalPos1: twoAxesRow.field1,
        textFieldTwoAxesNominalPos2: twoAxesRow.field2,
        textFieldThreeAxesNominalPosX: threeAxesRow.field1,
        textFieldThreeAxesNominalPosY: threeAxesRow.field2,
        textFieldThreeAxesNominalPosZ: threeAxesRow.field3,
        textFieldInsideOutsideWidthNominalPosX: centreRow.field1,
        textFieldInsideOutsideWidthNominalPosY: centreRow.field2,
        textFieldInsideOutsideWidthNominalPos: textFieldInsideOutsideWidthNominalPos
    })
    readonly property var focusOrder: [textFieldSingleAxisNominalPos, twoAxesRow.field1, twoAxesRow.field2,
        threeAxesRow.field1, threeAxesRow.field2, threeAxesRow.field3, textFieldInsideOutsideWidthNominalPos,
        centreRow.field1, centreRow.field2]

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    InputSection {
        id: inputSingleAxisNominalPos
        visible: rows.wNr === 50100
        InputNumberRow {
            label: rows.nominalLabel
            InputNumberField {
                id: textFieldSingleAxisNominalPos
                objectName: "textFieldSingleAxisNominalPos"
                validatorPattern: InputRules.signedDecimalPattern
                showsDefault: true
            }
        }
    }

    InputSection {
        id: inputTwoAxesNominalPos
        visible: rows.wNr === 50200 || rows.wNr === 50300
        LabelBody {
            text: rows.nominalLabel
            leftPadding: 20
        }
        InputFieldsRow {
            id: twoAxesRow
            visible: rows.wNr === 50200
            labels: WorkpieceRules.pairLabels(rows.pairIndex)
            names: ["textFieldTwoAxesNominalPos1", "textFieldTwoAxesNominalPos2"]
            showsDefault: true
        }
        InputFieldsRow {
            id: threeAxesRow
            visible: rows.wNr === 50300
            labels: ["X: ", "Y: ", "Z: "]
            names: ["textFieldThreeAxesNominalPosX", "textFieldThreeAxesNominalPosY",
                    "textFieldThreeAxesNominalPosZ"]
            showsDefault: true
        }
    }

    InputSection {
        id: inputInsideOutsideWidthNominalPosXY
        visible: WorkpieceRules.has(WorkpieceRules.widthTasks, rows.wNr)
                 && !WorkpieceRules.has(WorkpieceRules.directionTasks, rows.wNr)
        topPadding: 6
        LabelBody {
            text: rows.centreWithUnit ? rows.nominalLabel : qsTr("Nominal position centre point: ") + myApp.translation
            leftPadding: 20
        }
        InputFieldsRow {
            id: centreRow
            labels: ["X: ", "Y: "]
            names: ["textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"]
            showsDefault: true
        }
    }

    InputSection {
        id: inputInsideOutsideWidthNominalPos
        visible: WorkpieceRules.has(WorkpieceRules.directionTasks, rows.wNr)
        InputNumberRow {
            label: qsTr("Nominal position %1 [%2]: ").arg(rows.directionText).arg(appWindow.unitOfMeasurement)
                   + myApp.translation
            InputNumberField {
                id: textFieldInsideOutsideWidthNominalPos
                objectName: "textFieldInsideOutsideWidthNominalPos"
                validatorPattern: InputRules.signedDecimalPattern
                showsDefault: true
            }
        }
    }
}
