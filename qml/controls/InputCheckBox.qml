import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// Check box of the input forms in its row: the box's centre sits 20 from the left edge.
RowLayout {
    id: row

    property alias text: box.text
    property alias checked: box.checked
    property alias box: box

    Layout.leftMargin: 20 - box.indicator.width / 2

    CheckBox {
        id: box
        Layout.preferredWidth: 4
        Layout.fillWidth: true
        Material.accent: primaryColor
        contentItem: Text {
            text: box.text
            font.family: primaryFont.name
            font.pixelSize: 16
            font.weight: Font.Light
            color: primaryColor
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            leftPadding: box.indicator.width + box.spacing
        }
    }
}
