import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// Nominal positions of a workpiece task: of the probed point or corner, of the centre of a bore
// or shaft, or along the measuring direction of a width; only the task's rows are made. Each
// field shows "0" as a hint only.
Column {
    id: block

    property int wNr: 0
    // Entry of the corner's pair box: the letters of the two-axes fields.
    property int pairIndex: 0
    property string directionText: "X"
    // The centre's heading names the unit instead of the centre.
    property bool centreWithUnit: false

    readonly property string nominalLabel: qsTr("Nominal position [%1]: ").arg(appWindow.unitOfMeasurement)
                                           + myApp.translation

    // The number fields of the task by objectName, in the order of the page.
    readonly property var fields: {
        var all = {}
        var groups = [singleAxis, corner, centre, direction]
        for (var i = 0; i < groups.length; ++i) {
            if (groups[i].item)
                Object.assign(all, groups[i].item.fields)
        }
        return all
    }

    // The groups are made once the block has all its settings.
    property bool ready: false
    Component.onCompleted: ready = true

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    Loader {
        id: singleAxis
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && block.wNr === 50100
        sourceComponent: InputSection {
            id: inputSingleAxisNominalPos
            readonly property var fields: ({ textFieldSingleAxisNominalPos: textFieldSingleAxisNominalPos })
            InputNumberRow {
                label: block.nominalLabel
                InputNumberField {
                    id: textFieldSingleAxisNominalPos
                    objectName: "textFieldSingleAxisNominalPos"
                    validatorPattern: InputRules.signedDecimalPattern
                    showsDefault: true
                }
            }
        }
    }

    Loader {
        id: corner
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && (block.wNr === 50200 || block.wNr === 50300)
        sourceComponent: InputSection {
            id: inputCornerNominalPos
            readonly property bool threeAxes: block.wNr === 50300
            objectName: threeAxes ? "inputThreeAxesNominalPosXYZ" : "inputTwoAxesNominalPos"
            readonly property var fields: threeAxes
                ? { textFieldThreeAxesNominalPosX: cornerRow.field1, textFieldThreeAxesNominalPosY: cornerRow.field2,
                    textFieldThreeAxesNominalPosZ: cornerRow.field3 }
                : { textFieldTwoAxesNominalPos1: cornerRow.field1, textFieldTwoAxesNominalPos2: cornerRow.field2 }
            LabelBody {
                text: block.nominalLabel
                leftPadding: 20
            }
            InputFieldsRow {
                id: cornerRow
                labels: inputCornerNominalPos.threeAxes ? ["X: ", "Y: ", "Z: "] : WorkpieceRules.pairLabels(block.pairIndex)
                names: inputCornerNominalPos.threeAxes
                       ? ["textFieldThreeAxesNominalPosX", "textFieldThreeAxesNominalPosY", "textFieldThreeAxesNominalPosZ"]
                       : ["textFieldTwoAxesNominalPos1", "textFieldTwoAxesNominalPos2"]
                showsDefault: true
            }
        }
    }

    Loader {
        id: centre
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && WorkpieceRules.has(WorkpieceRules.widthTasks, block.wNr)
                && !WorkpieceRules.has(WorkpieceRules.directionTasks, block.wNr)
        sourceComponent: InputSection {
            id: inputInsideOutsideWidthNominalPosXY
            readonly property var fields: ({
                textFieldInsideOutsideWidthNominalPosX: centreRow.field1,
                textFieldInsideOutsideWidthNominalPosY: centreRow.field2
            })
            topPadding: 6
            LabelBody {
                text: block.centreWithUnit ? block.nominalLabel : qsTr("Nominal position centre point: ") + myApp.translation
                leftPadding: 20
            }
            InputFieldsRow {
                id: centreRow
                labels: ["X: ", "Y: "]
                names: ["textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"]
                showsDefault: true
            }
        }
    }

    Loader {
        id: direction
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && WorkpieceRules.has(WorkpieceRules.directionTasks, block.wNr)
        sourceComponent: InputSection {
            id: inputInsideOutsideWidthNominalPos
            readonly property var fields: ({ textFieldInsideOutsideWidthNominalPos: textFieldInsideOutsideWidthNominalPos })
            InputNumberRow {
                label: qsTr("Nominal position %1 [%2]: ").arg(block.directionText).arg(appWindow.unitOfMeasurement)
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
}
