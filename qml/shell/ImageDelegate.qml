import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// A picture tile with a caption band along its lower edge; a tap emits clicked().
Item {
    id: rootItem

    property url imageSource
    property alias text: label.text

    signal clicked()

    implicitHeight: 130

    // The picture is decoded at the size shown, in the screen's pixels (the pictures are far larger
    // than a tile; decoded at the tile's size in points, a screen of two or three pixels per point
    // would show it enlarged and blurred), and only once the tile has its size, so that no picture
    // is ever decoded whole. Two images take turns: after a change of size the one in front keeps
    // showing the picture until the other holds it at the new size, so that the tile never goes
    // blank on a resize or a turn of the screen.
    property int front: 0
    // Number of the latest decode asked for; an older one that finishes late is not shown.
    property int latestRequest: 0

    function picture(index) {
        return index === 0 ? pictureA : pictureB
    }

    function decodeAtTileSize() {
        var w = Math.round(width * Screen.devicePixelRatio)
        var h = Math.round(height * Screen.devicePixelRatio)
        if (w <= 0 || h <= 0 || String(imageSource) === "")
            return
        var shown = picture(front)
        if (String(shown.source) === String(imageSource) && shown.sourceSize.width === w
                && shown.sourceSize.height === h) {
            // back at the size shown: a decode of another size still on its way is not wanted
            ++latestRequest
            picture(1 - front).source = ""
            return
        }
        // While nothing is shown yet there is nothing to keep: the front image decodes itself.
        var target = shown.status === Image.Ready ? 1 - front : front
        var decoding = picture(target)
        decoding.request = ++latestRequest
        decoding.sourceSize = Qt.size(w, h)
        decoding.source = imageSource
        pictureDecoded(target)
    }

    function pictureDecoded(index) {
        var decoded = picture(index)
        if (index === front || decoded.status !== Image.Ready || decoded.request !== latestRequest)
            return
        front = index
        // the picture of the old size is no longer needed
        picture(1 - index).source = ""
    }

    Component.onCompleted: decodeAtTileSize()
    onWidthChanged: decodeAtTileSize()
    onHeightChanged: decodeAtTileSize()
    onImageSourceChanged: decodeAtTileSize()
    Screen.onDevicePixelRatioChanged: decodeAtTileSize()

    component TilePicture: Image {
        property int request: 0
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        clip: true
    }

    TilePicture {
        id: pictureA
        objectName: rootItem.front === 0 ? "backgroundImage" : "pictureInWaiting"
        visible: rootItem.front === 0
        onStatusChanged: rootItem.pictureDecoded(0)
    }

    TilePicture {
        id: pictureB
        objectName: rootItem.front === 1 ? "backgroundImage" : "pictureInWaiting"
        visible: rootItem.front === 1
        onStatusChanged: rootItem.pictureDecoded(1)
    }

    Rectangle {
        id: rectangle
        objectName: "rectangle"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: parent.width
        height: parent.height / 5
        color: "white"
        opacity: 0.7
    }

    LabelBody {
        id: label
        objectName: "label"
        anchors.centerIn: rectangle
        color: primaryColor
    }

    ItemDelegate {
        anchors.fill: parent
        padding: 0
        onClicked: rootItem.clicked()
    }
}
