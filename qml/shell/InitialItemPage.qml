import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The intro: on phones a short video on black, stopped after two seconds at the latest.
Pane {
    id: rootItem
    objectName: "initialItemPage"

    property string pageName: "InitialItemPage"
    property bool errorMediaPlayer: false
    signal videoStopped()

    // videoStopped() is reported once, whatever ends the intro first.
    property bool stopReported: false

    readonly property var player: videoLoader.item ? videoLoader.item.player : null

    padding: 0
    width: appWindow.width
    height: appWindow.height
    Material.background: "black"

    function reportStopped() {
        if (stopReported)
            return
        stopReported = true
        videoStopped()
    }

    Loader {
        id: videoLoader
        anchors.fill: parent
        active: false
        source: "IntroVideo.qml"
        onStatusChanged: {
            // Without a multimedia module the start goes on as if the video had ended.
            if (status === Loader.Error) {
                rootItem.errorMediaPlayer = true
                rootItem.reportStopped()
            }
        }
    }

    Connections {
        target: videoLoader.item
        ignoreUnknownSignals: true
        function onPlayerError() {
            // A failing player must not hold the start either.
            rootItem.errorMediaPlayer = true
            rootItem.reportStopped()
        }
        function onPlayerStopped() {
            rootItem.reportStopped()
        }
    }

    Timer {
        id: errorTimer
        interval: 2000
        repeat: false
        onTriggered: {
            if (!player || player.playbackState === 0 /* stopped */)
                rootItem.reportStopped()
            else
                player.stop()
        }
    }

    // Returns 1 when no video plays on this platform and the application is to start at once.
    function init() {
        console.log("Init done from " + pageName)
        if (Qt.platform.os === "android" || Qt.platform.os === "ios") {
            videoLoader.active = true
            if (player) {
                player.source = "qrc:/images/video/tarnwick_intro.mp4"
                player.play()
            }
            errorTimer.start()
            return undefined
        }
        console.log(Qt.platform.os + " detected")
        return 1
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    Component.onDestruction: cleanup()
}
