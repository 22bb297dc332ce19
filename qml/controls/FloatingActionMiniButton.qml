import QtQuick 2.15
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

    readonly property bool drawn: pictureSource.toString() === ""

    Loader {
        id: look
        width: rootItem.implicitWidth
        height: rootItem.implicitHeight
        active: !rootItem.drawn
        sourceComponent: pictureLook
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

    // Loaded by name, not as a type of this file: a button shown as a picture never loads the
    // effects of the drawn look.
    Loader {
        id: drawnLook
        anchors.fill: look
        active: rootItem.drawn
        source: "FloatingActionMiniLook.qml"
        onLoaded: {
            item.backgroundColor = Qt.binding(function() { return rootItem.backgroundColor })
            item.imageSource = Qt.binding(function() { return rootItem.imageSource })
            item.pressed = Qt.binding(function() { return mouseArea.pressed })
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: look
        onClicked: rootItem.clicked()
    }
}
