import QtQuick 2.15
import QtGraphicalEffects 1.0
import QtQuick.Window 2.15

// Small grey round button, 30 across, with an 18 x 18 icon drawn in the primary colour.
// With `pictureSource` the whole button (circle, shadow and tinted icon) is that one picture,
// drawn when the program is built, 40 across with the circle in its middle: no effect is then
// made at run time.
Item {
    id: rootItem

    property url imageSource
    property color backgroundColor: "#dadcde"
    property url pictureSource

    signal clicked()

    implicitWidth: 30
    implicitHeight: 30

    Loader {
        id: look
        width: rootItem.implicitWidth
        height: rootItem.implicitHeight
        sourceComponent: rootItem.pictureSource.toString() !== "" ? pictureLook : drawnLook
    }

    Component {
        id: pictureLook
        Item {
            Image {
                objectName: "picture"
                x: -5
                y: -5
                width: 40
                height: 40
                source: rootItem.pictureSource
                // decoded at the size shown (the picture is drawn four times larger): no mipmaps
                // to build for the first frame
                sourceSize: Qt.size(40 * Screen.devicePixelRatio, 40 * Screen.devicePixelRatio)
                opacity: mouseArea.pressed ? 0.75 : 1
            }
        }
    }

    Component {
        id: drawnLook
        Item {
            // The circle follows the implicit size, so it stays 30 across whatever size the user sets.
            FloatingActionCircle {
                id: rect
                objectName: "rect"
                anchors.fill: parent
                color: rootItem.backgroundColor
                pressed: mouseArea.pressed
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
                    source: rootItem.imageSource
                }

                ColorOverlay {
                    anchors.fill: contentImage
                    source: contentImage
                    color: primaryColor
                }
            }
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: look
        onClicked: rootItem.clicked()
    }
}
