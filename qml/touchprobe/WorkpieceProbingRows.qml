import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// The probing inputs of a workpiece task; only the group the task uses is made: single point,
// corner in two or three axes, or for bores, shafts and widths the width, measuring direction,
// measuring position Z, the three angles and the negative safety distance.
Column {
    id: block

    property int wNr: 0
    // Absolute dimension: the Z row names a position instead of a path.
    property bool absolute: true
    property string singlePointLabel
    property string cornerLabel
    property string widthLabel
    // The required safety distance of inside measurements past an obstacle.
    property bool withSafetyDistance: false

    readonly property var comboBoxSingleAxis: singlePoint.item ? singlePoint.item.comboBox : null
    readonly property var comboBoxTwoAxes: twoAxes.item ? twoAxes.item.comboBox : null
    readonly property var comboBoxMeasuringDirection: widthGroup.item ? widthGroup.item.comboBox : null

    // The number fields of the task by objectName, in the order of the page.
    readonly property var fields: {
        var all = {}
        var groups = [singlePoint, twoAxes, threeAxes, widthGroup]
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
        id: singlePoint
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && block.wNr === 50100
        sourceComponent: InputSection {
            id: inputSinglePoint
            readonly property var comboBox: inputSingleAxis.comboBox
            readonly property var fields: ({ textFieldSingleAxis: textFieldSingleAxis })
            InputComboRow {
                id: inputSingleAxis
                label: block.singlePointLabel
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
    }

    Loader {
        id: twoAxes
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && block.wNr === 50200
        sourceComponent: InputSection {
            id: inputTwoAxes
            readonly property var comboBox: inputTwoAxesXY.comboBox
            readonly property var fields: ({ textFieldTwoAxes1: twoAxesRow.field1, textFieldTwoAxes2: twoAxesRow.field2 })
            InputComboRow {
                id: inputTwoAxesXY
                label: block.cornerLabel
                model: ["X/Y", "X/Z", "Y/Z"]
                comboBox.objectName: "comboBoxTwoAxes"
            }
            InputFieldsRow {
                id: twoAxesRow
                labels: WorkpieceRules.pairLabels(inputTwoAxesXY.comboBox.currentIndex)
                names: ["textFieldTwoAxes1", "textFieldTwoAxes2"]
            }
        }
    }

    Loader {
        id: threeAxes
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && block.wNr === 50300
        sourceComponent: InputSection {
            id: inputThreeAxes
            readonly property var fields: ({
                textFieldThreeAxesX: threeAxesRow.field1,
                textFieldThreeAxesY: threeAxesRow.field2,
                textFieldThreeAxesZ: threeAxesRow.field3
            })
            LabelBody {
                id: inputAxesXYZ
                text: block.cornerLabel
                leftPadding: 20
            }
            InputFieldsRow {
                id: threeAxesRow
                labels: ["X: ", "Y: ", "Z: "]
                names: ["textFieldThreeAxesX", "textFieldThreeAxesY", "textFieldThreeAxesZ"]
            }
        }
    }

    Loader {
        id: widthGroup
        anchors.left: parent.left
        anchors.right: parent.right
        active: block.ready && WorkpieceRules.has(WorkpieceRules.widthTasks, block.wNr)
        sourceComponent: InputSection {
            id: inputInsideOutsideWidth
            readonly property var comboBox: directionRow.item ? directionRow.item.comboBox : null
            // Only the rows of the task are made; a row the task leaves out adds no field.
            readonly property var fields: {
                var all = { textFieldWidth: textFieldWidth }
                if (posZRow.item)
                    all.textFieldMeasuringPosZ = posZRow.item.numberField
                if (anglesRow.item) {
                    all.textFieldAngle1 = anglesRow.item.field1
                    all.textFieldAngle2 = anglesRow.item.field2
                    all.textFieldAngle3 = anglesRow.item.field3
                }
                if (safetyRow.item)
                    all.textFieldSafetyDistance = safetyRow.item.numberField
                return all
            }
            InputNumberRow {
                id: inputWidth
                label: block.widthLabel
                InputNumberField {
                    id: textFieldWidth
                    objectName: "textFieldWidth"
                    validatorPattern: InputRules.decimalPattern
                }
            }
            Loader {
                id: directionRow
                Layout.fillWidth: true
                active: WorkpieceRules.has(WorkpieceRules.directionTasks, block.wNr)
                sourceComponent: InputComboRow {
                    label: qsTr("Measuring direction: ") + myApp.translation
                    model: WorkpieceRules.measuringDirections
                    comboBox.objectName: "comboBoxMeasuringDirection"
                }
            }
            Loader {
                id: posZRow
                Layout.fillWidth: true
                active: WorkpieceRules.has(WorkpieceRules.measuringPosZTasks, block.wNr)
                sourceComponent: InputNumberRow {
                    label: (block.absolute ? qsTr("Measuring position Z [%1]: ")
                                          : qsTr("Traverse path Z [%1]: ")).arg(appWindow.unitOfMeasurement)
                           + myApp.translation
                    InputNumberField {
                        objectName: "textFieldMeasuringPosZ"
                        validatorPattern: InputRules.signedDecimalPattern
                    }
                }
            }
            Loader {
                id: anglesRow
                Layout.fillWidth: true
                active: WorkpieceRules.has(WorkpieceRules.angleTasks, block.wNr)
                sourceComponent: ColumnLayout {
                    readonly property alias field1: angles.field1
                    readonly property alias field2: angles.field2
                    readonly property alias field3: angles.field3
                    spacing: 0
                    LabelBody {
                        text: qsTr("Angles of probing [°]: ") + myApp.translation
                        leftPadding: 20
                        topPadding: 8
                    }
                    InputFieldsRow {
                        id: angles
                        objectName: "inputTouchingAngles"
                        labels: ["1: ", "2: ", "3: "]
                        names: ["textFieldAngle1", "textFieldAngle2", "textFieldAngle3"]
                    }
                }
            }
            Loader {
                id: safetyRow
                Layout.fillWidth: true
                active: block.withSafetyDistance && WorkpieceRules.has(WorkpieceRules.insideSafetyTasks, block.wNr)
                sourceComponent: InputNumberRow {
                    label: qsTr("Safety distance stylus [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                    NegativeNumberField {
                        objectName: "textFieldSafetyDistance"
                        validatorPattern: InputRules.signedDecimalPattern
                    }
                }
            }
        }
    }
}
