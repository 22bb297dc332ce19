import QtQuick 2.15
import QtGraphicalEffects 1.0

// The look of a FloatingActionMiniButton drawn at run time: the round background with its
// shadow and the icon tinted in the primary colour. A file of its own, loaded by name, so that
// the effects it needs are loaded only where a button is drawn this way.
Item {
    id: look

    property color backgroundColor
    property url imageSource
    property bool pressed: false

    // The circle follows the implicit size, so it stays 30 across whatever size the user sets.
    FloatingActionCircle {
        id: rect
        objectName: "rect"
        anchors.fill: parent
        color: look.backgroundColor
        pressed: look.pressed
    }

    Item {
        width: 18
        height: 18
        anchors.centerIn: rect

        Image {
            id: contentImage
            objectName: "contentImage"
            // drawn from a picture four times the shown size
            mipmap: true
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: look.imageSource
        }

        ColorOverlay {
            anchors.fill: contentImage
            source: contentImage
            color: primaryColor
        }
    }
}
