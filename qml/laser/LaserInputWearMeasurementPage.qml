import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Wear measurement of a tool: length (21), radius (22) or length and radius (23).
LaserInputFormFrame {
    id: page

    readonly property int ballNoseMillNr: 20200
    readonly property int lengthMeasurementNr: 21
    readonly property int radiusMeasurementNr: 22
    readonly property int lengthRadiusMeasurementNr: 23

    property string measurementName: measurementNr === lengthMeasurementNr ? "L"
                                   : measurementNr === radiusMeasurementNr ? "R" : "L + R"
    // The radius fields that the tool and measurement show must hold a number.
    property bool requieredFields: {
        if (toolNr === ballNoseMillNr && measurementNr === lengthMeasurementNr)
            return true
        if (toolNr === ballNoseMillNr)
            return pattern.test(textFieldRadius.text)
        if (measurementNr !== radiusMeasurementNr)
            return pattern.test(textFieldRadius.text) && pattern.test(textFieldCornerRadius.text)
        return pattern.test(textFieldCornerRadius.text)
    }

    pageName: "InputWearMeasurementPage"
    titleName: qsTr("Input for wear %1 measurement").arg(measurementName) + myApp.translation
    requestTopPadding: 5
    requireHD: toolOffsets.satisfied
    doneEnabled: monitoring.satisfied && requieredFields && requireHD
    focusOrder: [textFieldRadius, textFieldCornerRadius, textFieldWearToleranceL, textFieldWearToleranceR,
                 monitoring.textFieldNumberCuttingEdges, monitoring.textFieldBreakageToleranceR,
                 toolOffsets.textFieldH, toolOffsets.textFieldD]

    onDoneClicked: {
        if (measurementNr !== radiusMeasurementNr)
            fillDefault(textFieldWearToleranceL)
        if (measurementNr !== lengthMeasurementNr)
            fillDefault(textFieldWearToleranceR)
        monitoring.apply(toolLaser)
        var noOptionalHD = toolOffsets.apply(toolLaser)
        toolLaser.setRadius(myApp.toDouble(textFieldRadius.text))
        toolLaser.setCornerRadius(myApp.toDouble(textFieldCornerRadius.text))
        toolLaser.setWearToleranceL(myApp.toDouble(textFieldWearToleranceL.text))
        toolLaser.setWearToleranceR(myApp.toDouble(textFieldWearToleranceR.text))
        openCyclePage(noOptionalHD)
    }

    InputSection {
        id: inputPane
        InputNumberRow {
            visible: (page.toolNr !== page.ballNoseMillNr && page.measurementNr !== page.radiusMeasurementNr)
                     || (page.toolNr === page.ballNoseMillNr && page.measurementNr !== page.lengthMeasurementNr)
            label: qsTr("Radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldRadius
                objectName: "textFieldRadius"
                mandatory: true
            }
        }
        InputNumberRow {
            visible: page.toolNr !== page.ballNoseMillNr
            label: qsTr("Corner radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldCornerRadius
                objectName: "textFieldCornerRadius"
                mandatory: true
                radiusField: textFieldRadius
            }
        }
        InputNumberRow {
            id: inputWearToleranceLPane
            visible: page.measurementNr !== page.radiusMeasurementNr
            label: qsTr("Wear tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldWearToleranceL
                objectName: "textFieldWearToleranceL"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.02, 0.00078)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputWearToleranceRPane
            visible: page.measurementNr !== page.lengthMeasurementNr
            label: qsTr("Wear tolerance R [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldWearToleranceR
                objectName: "textFieldWearToleranceR"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.02, 0.00078)
                showsDefault: true
            }
        }
    }

    ToolOffsetInputBlock {
        id: toolOffsets
        objectName: "toolOffsets"
        controlIndex: page.controlIndex
    }

    CuttingEdgeMonitoringBlock {
        id: monitoring
        objectName: "monitoring"
        offered: page.measurementNr !== page.lengthMeasurementNr
    }
}
