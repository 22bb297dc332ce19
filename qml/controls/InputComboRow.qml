import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// Input row with a choice: the label, a box of entries and, when the row declares one, a field
// after the box (in the box's place while `boxShown` is false). The label takes `labelShare`
// parts of the width, the box two parts, or one beside a field.
RowLayout {
    id: row

    property alias label: rowLabel.text
    property alias comboBox: box
    property alias model: box.model
    property int labelShare: 4
    property bool boxShown: true
    property bool hasField: false
    default property alias field: fieldPane.contentData

    readonly property real part: width / (labelShare + 2)

    spacing: 0

    LabelBody {
        id: rowLabel
        wrapMode: Text.WordWrap
        leftPadding: 20
        rightPadding: 10
        Layout.preferredWidth: row.labelShare
    }
    ComboBox {
        id: box
        visible: row.boxShown
        // a box left to the layout takes far more than its share and squeezes the label
        Layout.fillWidth: true
        Layout.preferredWidth: row.hasField ? 1 : 2
        Layout.maximumWidth: row.part * (row.hasField ? 1 : 2) - Layout.rightMargin
        Layout.rightMargin: row.hasField ? 10 : 20
        Material.accent: vandrelMagenta
        Material.background: "white"
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
    }
    Pane {
        id: fieldPane
        visible: row.hasField
        leftPadding: 0
        topPadding: 0
        bottomPadding: 0
        rightPadding: 20
        Layout.preferredWidth: 1
        Layout.fillWidth: true
    }
}
