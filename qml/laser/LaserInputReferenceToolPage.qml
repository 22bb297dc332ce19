import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Reference tools of type 0 (radius and cylinder height) and type 1 (radius).
LaserInputFormFrame {
    id: page

    readonly property int toolTyp0Nr: 40100

    pageName: "InputReferenceToolPage"
    titleName: qsTr("Input for reference tool") + myApp.translation
    headerText: "Tool: %1".arg(fresh(toolLaser).getName())
    requestTopPadding: 5
    initReadsMeasurementNr: false
    requireHD: toolOffsets.satisfied
    doneEnabled: requireHD && pattern.test(textFieldRadius.text)
                 && (toolNr !== toolTyp0Nr || pattern.test(textFieldCylinderHeight.text))
    focusOrder: [textFieldRadius, textFieldCylinderHeight, toolOffsets.textFieldH, toolOffsets.textFieldD]

    onDoneClicked: {
        var noOptionalHD = toolOffsets.apply(toolLaser)
        toolLaser.setRadius(myApp.toDouble(textFieldRadius.text))
        toolLaser.setCylinderHeight(myApp.toDouble(textFieldCylinderHeight.text))
        openCyclePage(noOptionalHD)
    }

    InputSection {
        id: inputPane
        InputNumberRow {
            label: qsTr("Radius [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldRadius
                objectName: "textFieldRadius"
                mandatory: true
            }
        }
        InputNumberRow {
            id: inputCylinderHeight
            visible: page.toolNr === page.toolTyp0Nr
            label: qsTr("Cylinder height [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
            InputNumberField {
                id: textFieldCylinderHeight
                objectName: "textFieldCylinderHeight"
                mandatory: true
            }
        }
    }

    ToolOffsetInputBlock {
        id: toolOffsets
        objectName: "toolOffsets"
        controlIndex: page.controlIndex
    }
}
