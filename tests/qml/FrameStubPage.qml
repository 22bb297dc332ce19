import QtQuick 2.15
import QtQuick.Controls 2.15

// Stand-in for a workflow page in the frame tests: it takes the page name of the host loader
// that creates it and keeps the page contract, nothing else.
Page {
    property string pageName: ""
    property string titleName: pageName
    // Input properties that some host loaders set before init().
    property bool noOptionalHDParams: false
    property bool isZProbe3D: false
    property int initCount: 0

    readonly property var pageNames: ({
        loaderLaserToolSelectionPage: "ToolSelectionPage",
        loaderLaserMeasurementSelectionPage: "MeasurementSelectionPage",
        loaderLaserInputOtherPage: "InputOtherPage",
        loaderLaserInputInitialMeasurementPage: "InputInitialMeasurementPage",
        loaderLaserInputWearMeasurementPage: "InputWearMeasurementPage",
        loaderLaserInputBreakageDetectionPage: "InputBreakageDetectionPage",
        loaderLaserInputReferenceToolPage: "InputReferenceToolPage",
        loaderLaserCyclePage: "CyclePage",
        loaderTouchProbeViews: "TouchProbeViews",
        loaderTouchProbeMeasurementSelectionPage: "TouchProbeMeasurementSelectionPage",
        loaderTouchProbeInputReferencingPage: "TouchProbeInputReferencingPage",
        loaderTouchProbeInputMeasuringPage: "TouchProbeInputMeasuringPage",
        loaderTouchProbeInputCalibrationPage: "TouchProbeInputCalibrationPage",
        loaderTouchProbeInputAuxilaryFunctionsPage: "TouchProbeInputAuxilaryFunctionsPage",
        loaderTouchProbeCyclePage: "TouchProbeCyclePage",
        loaderZProbeProductSelectionPage: "ProductSelectionPage",
        loaderZProbeToolSelectionPage: "ZProbeToolSelectionPage",
        loaderZProbeMeasurementSelectionPage: "ZProbeMeasurementSelectionPage",
        loaderZProbe3DMeasurementSelectionPage: "ZProbe3DMeasurementSelectionPage",
        loaderZProbeInputPage: "ZProbeInputPage",
        loaderZProbe3DInputPage: "ZProbe3DInputPage",
        loaderZProbeCyclePage: "ZProbeCyclePage",
        loaderZProbe3DCyclePage: "ZProbe3DCyclePage"
    })

    // The loader that makes it is its parent, or holds the inner loader that is (a page loader).
    Component.onCompleted: pageName = pageNames[parent.objectName] || pageNames[parent.parent.objectName]

    function init() {
        ++initCount
        console.log("Init done from " + pageName)
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    Component.onDestruction: cleanup()
}
