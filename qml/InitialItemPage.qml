import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtMultimedia 5.15

// The intro: on phones a short video on black, stopped after two seconds at the latest.
Pane {
    id: rootItem
    objectName: "initialItemPage"

    property string pageName: "InitialItemPage"
    property bool errorMediaPlayer: false
    signal videoStopped()
    // videoStopped() is reported once, whatever ends the intro first.
    property bool stopReported: false

    function reportStopped() {
        if (stopReported)
            return
        stopReported = true
        videoStopped()
    }

    padding: 0
    width: appWindow.width
    height: appWindow.height
    Material.background: "black"

    MediaPlayer {
        id: player
        autoLoad: false
        onError: {
            // A failing player must not hold the start: it goes on as if the video had ended.
            rootItem.errorMediaPlayer = true
            rootItem.reportStopped()
        }
        onStopped: rootItem.reportStopped()
    }

    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Timer {
        id: errorTimer
        interval: 2000
        repeat: false
        onTriggered: {
            if (player.playbackState === MediaPlayer.StoppedState)
                rootItem.reportStopped()
            else
                player.stop()
        }
    }

    // Returns 1 when no video plays on this platform and the application is to start at once.
    function init() {
        console.log("Init done from " + pageName)
        if (Qt.platform.os === "android" || Qt.platform.os === "ios") {
            player.source = "qrc:/images/video/tarnwick_intro.mp4"
            player.play()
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
