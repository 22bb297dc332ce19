import QtQuick 2.15

// Task chooser tab of the probe calibrations; a tap opens the calibration form directly.
TouchProbeTaskListPage {
    id: page

    property var spindleProbeCalibrationModel: [
        { name: qsTr("Calibration in axes X and Y") + myApp.translation, source: "qrc:/images/touchProbes/spindleProbe_Cal_XY.png", nr: 51200 },
        { name: qsTr("Calibration in Z-axis") + myApp.translation, source: "qrc:/images/touchProbes/spindleProbe_Cal_Z.png", nr: 51300 }
    ]

    pageName: "TouchProbeCalibrationSelectionPage"
    titleName: qsTr("Spindle probe calibration") + myApp.translation
    promptText: qsTr("Please select your calibration") + myApp.translation
    tasks: spindleProbeCalibrationModel
    nextLoader: loaderTouchProbeInputCalibrationPage
    shortRoad: true
}
