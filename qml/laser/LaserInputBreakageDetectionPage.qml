import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Breakage detection of the step drill and the milling tools. The form decides the kind from
// the tool and the radius: by radius (measurement 32) from a radius of 3 mm (0.11811 inch) on and
// always for the step drill, torus mill and facing mill; by length (31) below.
LaserInputFormFrame {
    id: page

    readonly property int stepDrillNr: 10400
    readonly property int ballNoseMillNr: 20200
    readonly property int torusMillNr: 20400
    readonly property int facingMill90Nr: 20600
    readonly property int lengthBreakageNr: 31
    readonly property int radiusBreakageNr: 32

    property real thresholdValue: appWindow.indexOfMeasurement > 0 ? 0.11811023622047245 : 3.0
    property int toolID: toolNr + measurementNr
    readonly property bool alwaysByRadius: toolID === facingMill90Nr || toolID === stepDrillNr || toolID === torusMillNr
    property bool radiusInputGreater: alwaysByRadius || myApp.checkInputIsGreater(textFieldRadius.text, thresholdValue)
    property bool radiusInputLower: !radiusInputGreater
    // The radius is settled enough to show the group of its kind.
    property bool requiredField: alwaysByRadius || pattern.test(textFieldRadius.text)
    // The torus mill's call works with radius minus corner radius, so its radius is required.
    readonly property bool radiusRequired: toolNr === torusMillNr ? pattern.test(textFieldRadius.text) : requiredField

    pageName: "InputBreakageDetectionPage"
    titleName: qsTr("Input for breakage detection") + myApp.translation
    headerText: "%1, %2".arg(fresh(toolLaser).getName()).arg(qsTr("Breakage detection") + myApp.translation)
    toolNr: fresh(toolLaser).getNr()
    measurementNr: fresh(toolLaser).getMeasurementNr()
    initReadsToolNr: false
    initReadsMeasurementNr: false
    requireHD: toolOffsets.satisfied
    doneEnabled: requireHD && ((requiredField && radiusInputLower)
                               || (radiusRequired && myApp.checkNumber(textFieldNumberCuttingEdges.text)
                                   && radiusInputGreater))
    focusOrder: [textFieldRadius, textFieldNumberCuttingEdges, textFieldCornerRadius, textFieldBreakageToleranceR,
                 textFieldBreakageToleranceL, toolOffsets.textFieldH, toolOffsets.textFieldD]

    onDoneClicked: {
        var noOptionalHD = toolOffsets.apply(toolLaser)
        if (radiusInputLower) {
            fillDefault(textFieldBreakageToleranceL)
            toolLaser.setBreakageToleranceL(myApp.toDouble(textFieldBreakageToleranceL.text))
            toolLaser.setMeasurementNr(lengthBreakageNr)
        } else {
            if (toolID !== ballNoseMillNr) {
                fillDefault(textFieldCornerRadius)
                toolLaser.setCornerRadius(myApp.toDouble(textFieldCornerRadius.text))
            }
            fillDefault(textFieldBreakageToleranceR)
            toolLaser.setNumberCuttingEdges(myApp.toInt(textFieldNumberCuttingEdges.text))
            toolLaser.setBreakageToleranceR(myApp.toDouble(textFieldBreakageToleranceR.text))
            toolLaser.setMeasurementNr(radiusBreakageNr)
        }
        toolLaser.setRadius(myApp.toDouble(textFieldRadius.text))
        openCyclePage(noOptionalHD)
    }

    InputSection {
        id: inputRadiusPane
        visible: page.toolNr !== page.stepDrillNr
        InputNumberRow {
            label: qsTr("Radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldRadius
                objectName: "textFieldRadius"
                mandatory: !page.alwaysByRadius || page.toolNr === page.torusMillNr
            }
        }
    }

    CollapsiblePane {
        id: inputGreaterPane
        objectName: "inputGreaterPane"
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: page.requiredField && page.radiusInputGreater

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            InputNumberRow {
                label: qsTr("Number of cutting edges: ") + myApp.translation
                InputNumberField {
                    id: textFieldNumberCuttingEdges
                    objectName: "textFieldNumberCuttingEdges"
                    mandatory: page.radiusInputGreater
                    validatorPattern: page.numberPattern
                }
            }
            InputNumberRow {
                id: inputCornerRadius
                visible: page.toolNr !== page.ballNoseMillNr
                label: qsTr("Corner radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                InputNumberField {
                    id: textFieldCornerRadius
                    objectName: "textFieldCornerRadius"
                    defaultValue: 0
                    // the torus mill's call works with the radius minus the corner radius
                    radiusField: page.toolNr === page.torusMillNr ? textFieldRadius : null
                }
            }
            InputNumberRow {
                id: inputBreakageToleranceR
                label: qsTr("Breakage tolerance R [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                InputNumberField {
                    id: textFieldBreakageToleranceR
                    objectName: "textFieldBreakageToleranceR"
                    defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
                    showsDefault: true
                }
            }
        }
    }

    CollapsiblePane {
        id: inputLowerPane
        objectName: "inputLowerPane"
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: page.requiredField && page.radiusInputLower

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            InputNumberRow {
                label: qsTr("Breakage tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                InputNumberField {
                    id: textFieldBreakageToleranceL
                    objectName: "textFieldBreakageToleranceL"
                    defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
                    showsDefault: true
                }
            }
        }
    }

    ToolOffsetInputBlock {
        id: toolOffsets
        objectName: "toolOffsets"
        controlIndex: page.controlIndex
    }
}
