import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture tile with a caption band along its lower edge; a tap emits clicked().
Item {
    id: rootItem

    property url imageSource
    property alias text: label.text

    signal clicked()

    implicitHeight: 130

    Image {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        clip: true
        // Decoded at the size shown (the pictures are far larger than a tile), and only once
        // the tile has its size, so that no picture is ever decoded whole.
        sourceSize: Qt.size(width, height)
        source: width > 0 && height > 0 ? rootItem.imageSource : ""
    }

    Rectangle {
        id: rectangle
        objectName: "rectangle"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: appWindow.width - 40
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
