import QtQuick 2.15
import "InputRules.js" as InputRules

// Touch-probe calibration: the diameter of the calibration ring (X and Y) or the distance of the
// probe ball to the calibration surface (Z). Done stores that one value and opens the call page.
InputFormFrame {
    id: page

    readonly property int calibrationXYNr: 51200
    readonly property int wNr: fresh(workpieceMeasurement).getNr()
    readonly property bool ring: wNr === calibrationXYNr

    pageName: "TouchProbeInputCalibrationPage"
    titleName: qsTr("Input calibration") + myApp.translation
    headerText: fresh(workpieceMeasurement).getName()
    promptText: qsTr("Please enter your data:") + myApp.translation
    requestTopPadding: 5
    focusOrder: [textFieldCalibrationXY, textFieldCalibrationZ]
    // A ring of diameter 0 would spoil every measurement taken after the calibration.
    doneEnabled: ring ? InputRules.isDecimal(textFieldCalibrationXY.text)
                        && myApp.toDouble(textFieldCalibrationXY.text) > 0
                      : InputRules.signedDecimalPattern.test(textFieldCalibrationZ.text)

    onDoneClicked: {
        if (ring)
            workpieceMeasurement.setWpWidth(myApp.toWpDouble(textFieldCalibrationXY.text))
        else
            workpieceMeasurement.setMeasuringPosZ(myApp.toWpDouble(textFieldCalibrationZ.text))
        openPage(loaderTouchProbeCyclePage)
    }

    InputSection {
        topPadding: 5
        bottomPadding: 5

        InputNumberRow {
            id: inputCalibrationXY
            objectName: "inputCalibrationXY"
            visible: page.ring
            label: qsTr("μ-precise diameter of the calibration ring [%1]: ").arg(appWindow.unitOfMeasurement)
                   + myApp.translation
            InputNumberField {
                id: textFieldCalibrationXY
                objectName: "textFieldCalibrationXY"
                validatorPattern: InputRules.decimalPattern
                mandatory: true
                mustBePositive: true
            }
        }
        InputNumberRow {
            id: inputCalibrationZ
            objectName: "inputCalibrationZ"
            visible: !page.ring
            label: qsTr("Distance of probe ball to calibration surface [%1]: ").arg(appWindow.unitOfMeasurement)
                   + myApp.translation
            InputNumberField {
                id: textFieldCalibrationZ
                objectName: "textFieldCalibrationZ"
                validatorPattern: InputRules.signedDecimalPattern
                mandatory: true
            }
        }
    }
}
