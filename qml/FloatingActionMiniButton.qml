import QtQuick 2.15
import QtGraphicalEffects 1.0

// Small grey round button, 30 across, with an 18 x 18 icon drawn in the primary colour.
Item {
    id: rootItem

    property alias imageSource: contentImage.source
    property alias backgroundColor: rect.color

    signal clicked()

    implicitWidth: 30
    implicitHeight: 30

    // The circle follows the implicit size, so it stays 30 across whatever size the user sets.
    FloatingActionCircle {
        id: rect
        objectName: "rect"
        width: rootItem.implicitWidth
        height: rootItem.implicitHeight
        color: "#dadcde"
        pressed: mouseArea.pressed
    }

    Item {
        width: 18
        height: 18
        anchors.centerIn: rect

        Image {
            id: contentImage
            // drawn from a picture four times the shown size
            mipmap: true
            objectName: "contentImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }

        ColorOverlay {
            anchors.fill: contentImage
            source: contentImage
            color: primaryColor
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: rect
        onClicked: rootItem.clicked()
    }
}
