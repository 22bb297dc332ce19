import QtQuick 2.9
import "InputRules.js" as InputRules
import "ToolSettingCalls.js" as ToolSettingCalls

// Three-dimensional tool-setting series: the data of the chosen tool and measurement (radius,
// corner radius, wear and breakage tolerances of length and radius, the reference values of the
// reference tools) and the tool-offset numbers.
ToolSettingInputFormFrame {
    id: page
    objectName: "zProbe3DInputPage"

    readonly property int toolTCcompare: ToolSettingCalls.referenceToolTCcompare
    readonly property int toolId: toolNr + measurementNr
    readonly property bool requireWearToleranceL: measurementNr === 20 || measurementNr === 21
    readonly property bool requireWearToleranceR: measurementNr === 23
    readonly property bool requireBreakageToleranceL: measurementNr === 30 || measurementNr === 33
    readonly property bool requireBreakageToleranceR: measurementNr === 34
    readonly property bool requireRefInput: ToolSettingCalls.isReferenceTool(toolNr)
    // Drill, tap and engraving mill have no radius; the ball nose mill asks it only where the
    // radius is measured.
    readonly property bool requireRadius: [10100, 10200, 20800].indexOf(toolNr) < 0
                                          && [20211, 20221, 20233].indexOf(toolId) < 0 && !requireRefInput
    readonly property bool requireCornerRadius: [10100, 10200, 20200, 20800].indexOf(toolNr) < 0 && !requireRefInput
    readonly property bool requireHD: toolOffsets.satisfied

    pageName: "ZProbe3DInputPage"
    titleName: qsTr("Input") + myApp.translation
    cycleLoader: loaderZProbe3DCyclePage
    doneEnabled: requireHD && (!requireRadius || pattern.test(textFieldRadius.text))
                 && (!requireCornerRadius || pattern.test(textFieldCornerRadius.text))
    focusOrder: [textFieldRadius, textFieldCornerRadius, textFieldWearToleranceL, textFieldWearToleranceR,
                 textFieldBreakageToleranceL, textFieldBreakageToleranceR, textFieldTemperatureCompensation,
                 textFieldAxialPosRadius, toolOffsets.textFieldH, toolOffsets.textFieldD]

    // An empty field with a default takes it as text and then gives its number.
    function defaultedValue(field) {
        fillDefault(field)
        return fieldValue(field)
    }

    // Only the rows that the road shows are read; the tool keeps its values for the others.
    onDoneClicked: {
        if (requireRefInput)
            toolZProbe.setAxialPosRadius(defaultedValue(textFieldAxialPosRadius))
        if (toolNr === toolTCcompare)
            toolZProbe.setTCTolerance(defaultedValue(textFieldTemperatureCompensation))
        if (requireRadius)
            toolZProbe.setRadius(myApp.toDouble(textFieldRadius.text))
        if (requireCornerRadius)
            toolZProbe.setCornerRadius(myApp.toDouble(textFieldCornerRadius.text))
        if (requireWearToleranceL || requireWearToleranceR)
            toolZProbe.setWearToleranceL(defaultedValue(textFieldWearToleranceL))
        if (requireWearToleranceR)
            toolZProbe.setWearToleranceR(defaultedValue(textFieldWearToleranceR))
        if (requireBreakageToleranceL || requireBreakageToleranceR)
            toolZProbe.setBreakageToleranceL(defaultedValue(textFieldBreakageToleranceL))
        if (requireBreakageToleranceR)
            toolZProbe.setBreakageToleranceR(defaultedValue(textFieldBreakageToleranceR))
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
                mandatory: true
                // above the radius it would write a negative radius offset into the call
                radiusField: textFieldRadius
            }
        }
        InputNumberRow {
            id: inputWearToleranceLPane
            objectName: "inputWearToleranceLPane"
            visible: page.requireWearToleranceL || page.requireWearToleranceR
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
            objectName: "inputWearToleranceRPane"
            visible: page.requireWearToleranceR
            label: qsTr("Wear tolerance R [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldWearToleranceR
                objectName: "textFieldWearToleranceR"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.02, 0.00078)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputBreakageToleranceLPane
            objectName: "inputBreakageToleranceLPane"
            visible: page.requireBreakageToleranceL || page.requireBreakageToleranceR
            label: qsTr("Breakage tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldBreakageToleranceL
                objectName: "textFieldBreakageToleranceL"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.5, 0.0197)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputBreakageToleranceRPane
            objectName: "inputBreakageToleranceRPane"
            visible: page.requireBreakageToleranceR
            label: qsTr("Breakage tolerance R [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldBreakageToleranceR
                objectName: "textFieldBreakageToleranceR"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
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
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
                showsDefault: true
            }
        }
        InputNumberRow {
            id: inputAxialPosRadius
            objectName: "inputAxialPosRadius"
            visible: page.requireRefInput
            label: qsTr("Axial position for radius calibration [%1]: ").arg(appWindow.unitOfMeasurement)
                   + myApp.translation
            InputNumberField {
                id: textFieldAxialPosRadius
                objectName: "textFieldAxialPosRadius"
                defaultValue: 0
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
