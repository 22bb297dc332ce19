import QtQuick 2.15
import QtQuick.Layouts 1.15

// A section heading of the settings and information pages: the heading text, continued to the
// right edge by a thin rule.
RowLayout {
    property alias text: label.text
    property alias label: label
    property alias fontSize: label.font.pixelSize

    Layout.fillWidth: true
    spacing: 0

    LabelBody {
        id: label
        Layout.fillWidth: false
        Layout.maximumWidth: parent.width * 0.8
        font.pixelSize: 16
        font.weight: Font.Medium
        leftPadding: 20
        rightPadding: 10
        topPadding: 6
        bottomPadding: 6
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        height: 2
        color: primaryColor
        opacity: 0.4
    }
}
