import QtQuick 2.15
import QtQuick.Layouts 1.15

// A 60-high list row with a picture, a text and an arrow (the measurement kinds of a tool).
ListRowFrame {
    id: root

    property alias text: label.text
    property alias sourceImage: picture.source
    // While true a tap only emits clicked() and keeps isActive.
    property bool deactivateStatusActive: false

    height: 60
    Layout.fillWidth: true
    toggleOnTap: !deactivateStatusActive

    RowLayout {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: root.arrowSpace
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Item {
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48

            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }

        LabelButtonListView {
            id: label
            objectName: "label"
            leftPadding: 20
            wrapMode: Text.WordWrap
        }
    }
}
