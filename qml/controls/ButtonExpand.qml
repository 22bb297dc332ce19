import QtQuick 2.15

// A 45-high accordion header with a body-size text and an arrow.
ListRowFrame {
    property alias text: label.text

    width: appWindow.width - 40
    height: 45
    arrowRightMargin: 0

    LabelBody {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: parent.arrowSpace
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 16
        font.weight: Font.Light
        color: primaryColor
    }
}
