import QtQuick 2.15

// Round action button whose icon carries a small plus badge above it ("add a machine").
RoundActionButton {
    id: button

    property alias imageSource: contentImage.source

    contentItem: Item {
        implicitWidth: 24
        implicitHeight: 24

        Item {
            id: iconItem
            width: 24
            height: 24
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 4

            Image {
                id: contentImage
                // drawn from a picture four times the shown size
                mipmap: true
                objectName: "contentImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }

        Item {
            width: 12
            height: 12
            anchors.horizontalCenter: iconItem.horizontalCenter
            anchors.verticalCenter: iconItem.verticalCenter
            anchors.verticalCenterOffset: -20

            Image {
                id: addImage
                // drawn from a picture four times the shown size
                mipmap: true
                objectName: "addImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: "qrc:/images/add.png"
            }
        }
    }
}
