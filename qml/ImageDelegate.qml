import QtQuick 2.15
import QtQuick.Controls 2.15

// A picture tile with a caption band along its lower edge; a tap emits clicked().
Item {
    id: rootItem

    property alias imageSource: backgroundImage.source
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
        sourceSize: Qt.platform.os === "windows" ? Qt.size(width, height) : undefined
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
