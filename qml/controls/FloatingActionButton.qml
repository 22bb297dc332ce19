import QtQuick 2.15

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
                // drawn from a picture four times the shown size
                mipmap: true
                objectName: "contentImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
