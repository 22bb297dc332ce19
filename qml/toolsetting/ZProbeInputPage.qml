import QtQuick 2.9
import "InputRules.js" as InputRules
import "ToolSettingCalls.js" as ToolSettingCalls

// One-dimensional tool-setting series: the data of the chosen tool and measurement (radius,
// corner radius, the length tolerance of a wear or breakage measurement, the temperature
// compensation of "TC-Compare measurement") and the tool-offset numbers.
ToolSettingInputFormFrame {
    id: page

    readonly property int toolTCcompare: ToolSettingCalls.referenceToolTCcompare
    readonly property int wearMeasurementNr: 20
    readonly property int breakageDetectionNr: 30
    readonly property bool requireRadius: toolNr === 20100 || toolNr === 20400 || toolNr === 20600
    readonly property bool requireCornerRadius: toolNr === 20400 || toolNr === 20600
    readonly property bool requireHD: toolOffsets.satisfied

    pageName: "ZProbeInputPage"
    titleName: qsTr("Input") + myApp.translation
    requestTopPadding: 5
    cycleLoader: loaderZProbeCyclePage
    doneEnabled: requireHD && (!requireRadius || pattern.test(textFieldRadius.text))
    focusOrder: [textFieldRadius, textFieldCornerRadius, textFieldWearToleranceL, textFieldBreakageToleranceL,
                 textFieldTemperatureCompensation, toolOffsets.textFieldH, toolOffsets.textFieldD]

    // Only the rows that the road shows are read; the tool keeps its values for the others.
    onDoneClicked: {
        if (toolNr === toolTCcompare) {
            fillDefault(textFieldTemperatureCompensation)
            toolZProbe.setTCTolerance(fieldValue(textFieldTemperatureCompensation))
        }
        if (requireRadius)
            toolZProbe.setRadius(myApp.toDouble(textFieldRadius.text))
        if (requireCornerRadius)
            toolZProbe.setCornerRadius(myApp.toDouble(textFieldCornerRadius.text))
        if (measurementNr === wearMeasurementNr) {
            fillDefault(textFieldWearToleranceL)
            toolZProbe.setWearToleranceL(fieldValue(textFieldWearToleranceL))
        }
        if (measurementNr === breakageDetectionNr) {
            fillDefault(textFieldBreakageToleranceL)
            toolZProbe.setBreakageToleranceL(fieldValue(textFieldBreakageToleranceL))
        }
        openCyclePage(toolOffsets.apply(toolZProbe))
    }

    InputSection {
        id: inputPane
        objectName: "inputPane"
        InputNumberRow {
            id: inputRadius
            objectName: "inputRadius"
            visible: page.requireRadius
            label: qsTr("Radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldRadius
                objectName: "textFieldRadius"
                mandatory: true
            }
        }
        InputNumberRow {
            id: inputCornerRadius
            objectName: "inputCornerRadius"
            visible: page.requireCornerRadius
            label: qsTr("Corner radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldCornerRadius
                objectName: "textFieldCornerRadius"
                // above the radius it would write a negative radius offset into the call
                radiusField: textFieldRadius
            }
        }
        InputNumberRow {
            id: inputWearToleranceLPane
            objectName: "inputWearToleranceLPane"
            visible: page.measurementNr === page.wearMeasurementNr
            label: qsTr("Wear tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldWearToleranceL
                objectName: "textFieldWearToleranceL"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.02, 0.00078)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputBreakageToleranceLPane
            objectName: "inputBreakageToleranceLPane"
            visible: page.measurementNr === page.breakageDetectionNr
            label: qsTr("Breakage tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldBreakageToleranceL
                objectName: "textFieldBreakageToleranceL"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.5, 0.0196)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputTemperatureCompensation
            objectName: "inputTemperatureCompensation"
            visible: page.toolNr === page.toolTCcompare
            label: qsTr("Temperature compensation [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldTemperatureCompensation
                objectName: "textFieldTemperatureCompensation"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.2, 0.00787)
                showsDefault: true
            }
        }
    }

    ToolOffsetInputBlock {
        id: toolOffsets
        objectName: "toolOffsets"
        controlIndex: page.controlIndex
        heidenhainIndex: ToolSettingCalls.heidenhain
        okumaIndex: ToolSettingCalls.okuma
        siemensIndex: ToolSettingCalls.siemens
    }
}
