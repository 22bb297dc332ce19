import QtQuick 2.15

// A faint vertical line, 8 wide with the line in its middle.
Item {
    implicitWidth: 8
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.topMargin: 8
    anchors.bottomMargin: 8

    Rectangle {
        width: 1
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        color: "black"
        opacity: 0.12
    }
}
