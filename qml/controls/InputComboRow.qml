import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// Input row with a choice: the label, a box of entries and, when the row declares one, a field
// after the box (in the box's place while `boxShown` is false), as wide as its widest number.
// The label takes `labelShare` parts of the width, the box two parts, or one beside a field; the
// box never less than its widest entry needs, in whatever language the entries are shown.
// Where box and field leave the label too little room, the label takes a line of its own above
// them. Under the row, the field's message line.
GridLayout {
    id: row

    property alias label: rowLabel.text
    property alias comboBox: box
    property alias model: box.model
    property int labelShare: 4
    property bool boxShown: true
    property bool hasField: false
    default property alias field: fieldPane.contentData
    // The number field of the row (the first item declared in it).
    property Item numberField: null
    Component.onCompleted: numberField = fieldPane.contentChildren.length > 0 ? fieldPane.contentChildren[0] : null

    // The entries as the box shows them (the model's own texts unless the row says otherwise).
    property var entryTexts: Array.isArray(box.model) ? box.model : []
    // The width the box needs to show its widest entry whole.
    readonly property real entriesWidth: entriesFit.neededWidth

    readonly property real part: width / (labelShare + 2)
    readonly property real fieldWidth: numberField ? numberField.implicitWidth + fieldPane.rightPadding : 0
    // Box and field beside each other, the label above them.
    readonly property bool labelAbove: hasField && boxShown
                                       && width - box.implicitWidth - box.Layout.rightMargin - fieldWidth < width / 3

    columns: 3
    columnSpacing: 0
    rowSpacing: 0

    LabelBody {
        id: rowLabel
        wrapMode: Text.WordWrap
        leftPadding: 20
        rightPadding: 10
        Layout.row: 0
        Layout.column: 0
        Layout.columnSpan: row.labelAbove ? 3 : 1
        Layout.preferredWidth: row.labelShare
        Layout.topMargin: row.labelAbove ? 8 : 0
    }
    ComboBox {
        id: box
        visible: row.boxShown
        Layout.row: row.labelAbove ? 1 : 0
        Layout.column: row.labelAbove ? 0 : 1
        Layout.leftMargin: row.labelAbove ? 20 : 0
        // a box left to the layout takes far more than its share and squeezes the label
        Layout.fillWidth: !row.labelAbove
        Layout.preferredWidth: row.labelAbove ? implicitWidth : (row.hasField ? 1 : 2)
        Layout.minimumWidth: row.entriesWidth
        Layout.maximumWidth: Math.max(row.entriesWidth, row.labelAbove ? implicitWidth
                                                                       : row.part * (row.hasField ? 1 : 2) - Layout.rightMargin)
        Layout.rightMargin: row.hasField ? 10 : 20
        Material.accent: vandrelMagenta
        Material.background: "white"
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
    }
    ComboBoxFit {
        id: entriesFit
        box: box
        texts: row.entryTexts
    }
    // Keeps the field at the right edge while the label stands above.
    Item {
        visible: row.labelAbove
        Layout.row: 1
        Layout.column: 1
        Layout.fillWidth: true
    }
    Pane {
        id: fieldPane
        visible: row.hasField
        leftPadding: 0
        topPadding: 0
        bottomPadding: 0
        rightPadding: 20
        Layout.row: row.labelAbove ? 1 : 0
        Layout.column: 2
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        Layout.preferredWidth: row.fieldWidth
        Layout.minimumWidth: row.fieldWidth
    }
    InputMessageLine {
        visible: row.hasField
        field: row.numberField
        horizontalAlignment: Text.AlignRight
        leftPadding: 20
        rightPadding: 20
        Layout.row: 2
        Layout.column: 0
        Layout.columnSpan: 3
    }
}
