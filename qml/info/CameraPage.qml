import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtMultimedia 5.15

// Camera page of the laser workflow: the live picture over the whole page, zoomed with two fingers.
// Its loader keeps it after the first use; the camera runs only while the page is shown.
LoggedPage {
    id: page
    objectName: "CameraPage"

    pageName: "CameraPage"
    property string titleName: qsTr("Camera") + myApp.translation

    focus: true

    function initialRotation() {
        if (Qt.platform.os === "ios")
            return camera.position === Camera.FrontFace ? 180 : 0
        return 0
    }

    // Doubling the finger distance adds one step of zoom, halving it takes one away.
    function zDelta(zoom, percent) {
        return zoom + Math.log(percent) / Math.log(2)
    }

    // The zoom handed to the camera: within [1, maximum]; a value that is not a finite number
    // leaves the zoom as it was.
    function clampedZoom(value, current, maximum) {
        if (!isFinite(value))
            return current
        var top = isFinite(maximum) && maximum > 1 ? maximum : 1
        return Math.min(Math.max(value, 1), top)
    }

    function applyPinch(scale) {
        camera.digitalZoom = clampedZoom(zDelta(pinchArea.oldZoom, scale), camera.digitalZoom,
                                         camera.maximumDigitalZoom)
    }

    onVisibleChanged: {
        if (!camera.availableCamera)
            return
        if (visible)
            camera.start()
        else
            camera.stop()
    }

    Camera {
        id: camera
        readonly property bool availableCamera: QtMultimedia.availableCameras.length > 0
        cameraState: Camera.UnloadedState
        focus {
            focusMode: Camera.FocusAuto
            focusPointMode: Camera.FocusPointAuto
        }
    }

    VideoOutput {
        id: videoOutput
        objectName: "videoOutput"
        anchors.fill: parent
        source: camera
        fillMode: VideoOutput.PreserveAspectCrop
        autoOrientation: true
        rotation: page.initialRotation()
        visible: camera.availableCamera && camera.cameraStatus === Camera.ActiveStatus
        focus: visible
    }

    PinchArea {
        id: pinchArea
        property real oldZoom: 0
        anchors.fill: parent
        pinch.minimumScale: 0
        pinch.maximumScale: 100
        onPinchStarted: oldZoom = camera.digitalZoom
        onPinchUpdated: page.applyPinch(pinch.scale)
        onPinchFinished: page.applyPinch(pinch.scale)
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 25

        LabelBody {
            objectName: "noCameraNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            horizontalAlignment: Text.AlignHCenter
            visible: !camera.availableCamera
            text: qsTr("No camera detected")
        }
        LabelBody {
            objectName: "loadingCameraNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            horizontalAlignment: Text.AlignHCenter
            visible: camera.availableCamera && camera.cameraStatus !== Camera.ActiveStatus
            text: qsTr("Loading camera...")
        }
    }

    // It has no action without a camera, so it is shown only with one.
    RoundButton {
        id: buttonFocus
        objectName: "buttonFocus"
        visible: camera.availableCamera
        width: 48
        height: 48
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
    }
}
