import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "InputRules.js" as InputRules

// Optional single cutting edge monitoring of the initial and wear forms: a check box that slides
// open the number of cutting edges and the run-out tolerance of the radius.
Column {
    id: block

    // Whether the check box row is offered (the radius is measured).
    property bool offered: true
    // The block's part of the form's Done rule: a ticked box needs at least one cutting edge.
    readonly property bool satisfied: !checkBoxCuttingEdgeMonitoring.checked
                                      || myApp.checkNumber(textFieldNumberCuttingEdges.text)

    property alias cuttingEdgeMonitoringPane: cuttingEdgeMonitoringPane
    property alias checkBoxCuttingEdgeMonitoring: checkBoxCuttingEdgeMonitoring
    property alias inputRunOutTolerancePane: inputRunOutTolerancePane
    property alias textFieldNumberCuttingEdges: textFieldNumberCuttingEdges
    property alias textFieldBreakageToleranceR: textFieldBreakageToleranceR

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    // Stores the monitoring values in `tool`: the count and the run-out tolerance (its default
    // while empty) when ticked; else 0 cutting edges, both fields cleared and the tolerance kept.
    function apply(tool) {
        if (checkBoxCuttingEdgeMonitoring.checked) {
            tool.setNumberCuttingEdges(myApp.toInt(textFieldNumberCuttingEdges.text))
            tool.setBreakageToleranceR(textFieldBreakageToleranceR.text.length === 0
                                       ? textFieldBreakageToleranceR.defaultValue
                                       : myApp.toDouble(textFieldBreakageToleranceR.text))
        } else {
            tool.setNumberCuttingEdges(textFieldNumberCuttingEdges.defaultValue)
            textFieldNumberCuttingEdges.clear()
            textFieldBreakageToleranceR.clear()
        }
    }

    Pane {
        id: cuttingEdgeMonitoringPane
        anchors.left: parent.left
        anchors.right: parent.right
        padding: 0
        Material.background: "white"
        visible: block.offered

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            InputCheckBox {
                id: checkBoxCuttingEdgeMonitoring
                objectName: "checkBoxCuttingEdgeMonitoring"
                text: qsTr(" Single cutting edge monitoring") + myApp.translation
            }
        }
    }

    CollapsiblePane {
        id: inputRunOutTolerancePane
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: checkBoxCuttingEdgeMonitoring.checked

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            InputNumberRow {
                label: qsTr("Number of cutting edges: ") + myApp.translation
                InputNumberField {
                    id: textFieldNumberCuttingEdges
                    objectName: "textFieldNumberCuttingEdges"
                    mandatory: true
                    validatorPattern: InputRules.wholeNumberPattern
                    defaultValue: 0
                }
            }
            InputNumberRow {
                label: qsTr("Run-out tolerance R [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                InputNumberField {
                    id: textFieldBreakageToleranceR
                    objectName: "textFieldBreakageToleranceR"
                    defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
                    showsDefault: true
                }
            }
        }
    }
}
