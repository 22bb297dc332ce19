import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml"

// The camera page made directly, on a machine without a camera, and its zoom rule.
ControlsStandIn {
    id: appWindow

    CameraPage {
        id: cameraPage
        anchors.fill: parent
    }

    TestCase {
        name: "CameraPage"
        when: windowShown

        function test_zoomStep_data() {
            return [
                { tag: "fingers twice as far", zoom: 1.5, scale: 2, result: 2.5 },
                { tag: "fingers half as far", zoom: 3, scale: 0.5, result: 2 },
                { tag: "unchanged", zoom: 2, scale: 1, result: 2 },
                { tag: "four times", zoom: 1, scale: 4, result: 3 }
            ]
        }

        function test_zoomStep(data) {
            fuzzyCompare(cameraPage.zDelta(data.zoom, data.scale), data.result, 1e-12)
        }

        // What the camera is given: within [1, its maximum]; nothing for a value that is no number.
        function test_zoomHandedToTheCamera_data() {
            return [
                { tag: "inside", value: 2.5, current: 1, maximum: 4, result: 2.5 },
                { tag: "below one", value: 0.2, current: 2, maximum: 4, result: 1 },
                { tag: "above the maximum", value: 7, current: 2, maximum: 4, result: 4 },
                { tag: "pinched to nothing", value: -Infinity, current: 2, maximum: 4, result: 2 },
                { tag: "not a number", value: NaN, current: 3, maximum: 4, result: 3 },
                { tag: "camera without zoom", value: 3, current: 1, maximum: 1, result: 1 }
            ]
        }

        function test_zoomHandedToTheCamera(data) {
            compare(cameraPage.clampedZoom(data.value, data.current, data.maximum), data.result)
        }

        function test_withoutCameraOnlyTheNotice() {
            verify(findChild(cameraPage, "noCameraNotice").visible)
            compare(findChild(cameraPage, "noCameraNotice").text, "No camera detected")
            verify(!findChild(cameraPage, "loadingCameraNotice").visible)
            verify(!findChild(cameraPage, "videoOutput").visible)
            verify(!findChild(cameraPage, "buttonFocus").visible, "no button without an action")
            compare(cameraPage.initialRotation(), 0)
            // Hiding and showing the page again starts nothing.
            cameraPage.visible = false
            cameraPage.visible = true
            verify(findChild(cameraPage, "noCameraNotice").visible)
        }
    }
}
