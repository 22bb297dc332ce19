import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Measurements that need one length tolerance: wear (20) of the drill and the engraving mill,
// breakage detection (30) of the drill, the tap and the engraving mill. The engraving mill's
// breakage detection works with the wear tolerance L.
LaserInputFormFrame {
    id: page

    readonly property int engravingMillNr: 20800
    readonly property int wearMeasurementNr: 20
    readonly property int breakageDetectionNr: 30
    readonly property bool asksWearTolerance: toolNr === engravingMillNr || measurementNr === wearMeasurementNr

    pageName: "InputOtherPage"
    titleName: (measurementNr === wearMeasurementNr ? qsTr("Input for wear measurement")
                                                    : qsTr("Input for breakage detection")) + myApp.translation
    requestTopPadding: 5
    requireHD: toolOffsets.satisfied
    doneEnabled: requireHD
    focusOrder: [breakageToleranceLTextField, wearToleranceLTextField, toolOffsets.textFieldH, toolOffsets.textFieldD]

    onDoneClicked: {
        if (asksWearTolerance) {
            fillDefault(wearToleranceLTextField)
            toolLaser.setWearToleranceL(fieldValue(wearToleranceLTextField))
        } else {
            fillDefault(breakageToleranceLTextField)
            toolLaser.setBreakageToleranceL(fieldValue(breakageToleranceLTextField))
        }
        openCyclePage(toolOffsets.apply(toolLaser))
    }

    InputSection {
        id: inputWearToleranceLPane
        InputNumberRow {
            visible: page.asksWearTolerance
            label: qsTr("Wear tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: wearToleranceLTextField
                objectName: "wearToleranceLTextField"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.02, 0.0007874015748031497)
                showsDefault: true
            }
        }
    }

    InputSection {
        id: inputBreakageToleranceLPane
        InputNumberRow {
            visible: !page.asksWearTolerance && page.measurementNr === page.breakageDetectionNr
            label: qsTr("Breakage tolerance L [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: breakageToleranceLTextField
                objectName: "breakageToleranceLTextField"
                defaultValue: InputRules.defaultForUnit(appWindow.indexOfMeasurement, 0.1, 0.004)
                showsDefault: true
            }
        }
    }

    ToolOffsetInputBlock {
        id: toolOffsets
        objectName: "toolOffsets"
        controlIndex: page.controlIndex
    }
}
