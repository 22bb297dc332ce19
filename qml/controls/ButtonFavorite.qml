import QtQuick 2.15
import QtGraphicalEffects 1.0

// Round action button with the favorite star: a pure white star while `favorite` is true,
// a star tinted in the page background colour otherwise.
RoundActionButton {
    id: button

    property alias imageSource: image.source
    property bool favorite: false

    contentItem: Item {
        implicitWidth: 24
        implicitHeight: 24

        Item {
            width: 24
            height: 24
            anchors.centerIn: parent

            Image {
                id: image
                // drawn from a picture four times the shown size
                mipmap: true
                objectName: "image"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }

            ColorOverlay {
                id: colorOverlay
                objectName: "colorOverlay"
                anchors.fill: image
                source: image
                color: appWindow.backgroundColor
                visible: !button.favorite
            }
        }
    }
}
