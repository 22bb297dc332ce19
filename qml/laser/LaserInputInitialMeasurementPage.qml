import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Initial measurement of a tool: length (11), radius (12) or length and radius (13).
LaserInputFormFrame {
    id: page

    readonly property int lengthMeasurementNr: 11
    readonly property int radiusMeasurementNr: 12
    readonly property int toolBallNoseMillNr: 20200

    property string measurementName: measurementNr === lengthMeasurementNr ? "L"
                                   : measurementNr === radiusMeasurementNr ? "R" : "L + R"
    property bool requiredFields: measurementNr !== radiusMeasurementNr
                                  ? pattern.test(textFieldRadius.text) && pattern.test(textFieldCornerRadius.text)
                                  : pattern.test(textFieldCornerRadius.text)
    property bool requiredFieldsBNM: toolNr === toolBallNoseMillNr && pattern.test(textFieldRadius.text)

    pageName: "InputInitialMeasurementPage"
    titleName: qsTr("Input for intial %1 measurement").arg(measurementName) + myApp.translation
    requireHD: toolOffsets.satisfied
    doneEnabled: monitoring.satisfied && requireHD && (requiredFields || requiredFieldsBNM)
    focusOrder: [textFieldRadius, textFieldCornerRadius, monitoring.textFieldNumberCuttingEdges,
                 monitoring.textFieldBreakageToleranceR, toolOffsets.textFieldH, toolOffsets.textFieldD]

    onDoneClicked: {
        monitoring.apply(toolLaser)
        var noOptionalHD = toolOffsets.apply(toolLaser)
        toolLaser.setRadius(myApp.toDouble(textFieldRadius.text))
        toolLaser.setCornerRadius(myApp.toDouble(textFieldCornerRadius.text))
        openCyclePage(noOptionalHD)
    }

    InputSection {
        id: inputPane
        InputNumberRow {
            id: inputRadiusPane
            visible: page.toolNr === page.toolBallNoseMillNr || page.measurementNr !== page.radiusMeasurementNr
            label: qsTr("Radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldRadius
                objectName: "textFieldRadius"
                mandatory: true
                selectByMouse: true
            }
        }
        InputNumberRow {
            id: inputCornerRadiusPane
            visible: page.toolNr !== page.toolBallNoseMillNr
            label: qsTr("Corner radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldCornerRadius
                objectName: "textFieldCornerRadius"
                mandatory: true
                radiusField: textFieldRadius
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
