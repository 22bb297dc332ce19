import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "InputRules.js" as InputRules

// Touch-probe auxiliary functions (protected move, check of a component): the target position or
// traverse path in X, Y and Z, at least one of them, and for the component check whether the probe
// goes back to its start. Done stores them and opens the call page.
InputFormFrame {
    id: page

    readonly property int checkComponentNr: 51500
    readonly property int wNr: fresh(workpieceMeasurement).getNr()
    readonly property var pattern: InputRules.targetPositionPattern

    pageName: "TouchProbeInputAuxilaryFunctionsPage"
    titleName: qsTr("Input auxilary functions") + myApp.translation
    headerText: fresh(workpieceMeasurement).getName()
    promptText: qsTr("Please enter your data:") + myApp.translation
    requestTopPadding: 5
    focusOrder: axes.fields
    doneEnabled: pattern.test(axes.field1.text) || pattern.test(axes.field2.text) || pattern.test(axes.field3.text)

    onDoneClicked: {
        resetFocus()
        workpieceMeasurement.setDimensionAbsolute(dimension.absolute)
        workpieceMeasurement.setTouchingPositionX(myApp.toWpDouble(axes.field1.text))
        workpieceMeasurement.setTouchingPositionY(myApp.toWpDouble(axes.field2.text))
        workpieceMeasurement.setTouchingPositionZ(myApp.toWpDouble(axes.field3.text))
        if (wNr === checkComponentNr)
            workpieceMeasurement.setValueComponentAvailable(buttonToStart.checked ? 1 : -1)
        openPage(loaderTouchProbeCyclePage)
    }

    InputSection {
        topPadding: 5
        bottomPadding: 5

        DimensionSwitch {
            id: dimension
            objectName: "dimension"
        }

        LabelBody {
            objectName: "axisLabel"
            leftPadding: 20
            rightPadding: 20
            topPadding: 5
            wrapMode: Text.WordWrap
            text: (dimension.absolute ? qsTr("Target position in the active WCS: ")
                                      : qsTr("Traverse path in the active WCS: ")) + myApp.translation
        }

        InputFieldsRow {
            id: axes
            labels: ["X: ", "Y: ", "Z: "]
            names: ["textFieldPosX", "textFieldPosY", "textFieldPosZ"]
            validatorPattern: page.pattern
            oneRequired: true
            oneMessage: qsTr("Enter X, Y or Z") + myApp.translation
        }

        ColumnLayout {
            id: inputComponentAvailable
            objectName: "inputComponentAvailable"
            visible: page.wNr === page.checkComponentNr
            spacing: 0
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Material.accent: vandrelMagenta

            RadioButton {
                id: buttonToStart
                objectName: "buttonToStart"
                checked: true
                text: qsTr("Retraction to start position") + myApp.translation
                font.family: primaryFont.name
                font.weight: Font.Light
                font.pixelSize: fontSizeBody
            }
            RadioButton {
                id: buttonStopOnTarget
                objectName: "buttonStopOnTarget"
                text: qsTr("Stop on target position") + myApp.translation
                font.family: primaryFont.name
                font.weight: Font.Light
                font.pixelSize: fontSizeBody
            }
            LabelBody {
                objectName: "componentNote"
                wrapMode: Text.WordWrap
                bottomPadding: 5
                text: qsTr("If a component is available, the probe is always moved back to the start position.")
                      + myApp.translation
            }
        }
    }
}
