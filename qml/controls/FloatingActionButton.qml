import QtQuick 2.15
import QtQuick.Window 2.15

// Round 56-wide action button with a 24 x 24 white icon (done, share, add ...).
RoundActionButton {
    id: button

    property alias imageSource: contentImage.source

    contentItem: Item {
        implicitWidth: 24
        implicitHeight: 24

        Item {
            width: 24
            height: 24
            anchors.centerIn: parent

            Image {
                id: contentImage
                // decoded at the size shown (the picture is four times larger): no mipmaps to
                // build for its first frame
                sourceSize: Qt.size(24 * Screen.devicePixelRatio, 24 * Screen.devicePixelRatio)
                objectName: "contentImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
