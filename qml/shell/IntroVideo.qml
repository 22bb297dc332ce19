import QtQuick 2.15
import QtMultimedia 5.15

// The intro video of the phones, cropped to fill the page. Only the intro page on a phone loads
// it, so other platforms never load the multimedia module.
Item {
    id: intro

    property alias player: player
    signal playerError()
    signal playerStopped()

    MediaPlayer {
        id: player
        autoLoad: false
        onError: intro.playerError()
        onStopped: intro.playerStopped()
    }

    VideoOutput {
        id: videoOutput
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
