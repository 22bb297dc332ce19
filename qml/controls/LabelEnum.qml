import QtQuick 2.15
import QtQuick.Layouts 1.15

// One point of a bulleted list: a round dot beside a wrapping text.
RowLayout {
    property alias text: label.text
    property alias fontWeight: label.font.weight

    anchors.left: parent.left
    anchors.right: parent.right
    spacing: 5

    Rectangle {
        id: rect
        objectName: "rect"
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        implicitWidth: 4
        implicitHeight: 4
        radius: width / 2
        color: primaryColor
    }

    LabelBody {
        id: label
        objectName: "label"
        wrapMode: Text.WordWrap
        font.weight: Font.Medium
    }
}
