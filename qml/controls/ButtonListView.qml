import QtQuick 2.15
import QtQuick.Layouts 1.15

// A 50-high list row with a large text and an arrow; heads a group or leads to the next choice.
ListRowFrame {
    property alias text: label.text

    height: 50
    Layout.fillWidth: true

    LabelButtonListView {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: parent.arrowSpace
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 20
        rightPadding: 20
        wrapMode: Text.WordWrap
    }
}
