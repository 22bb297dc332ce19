import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "InputRules.js" as InputRules

// One of several short-labelled number fields of a row ("X: ", "Y: ", "Z: ") with its message
// line. Side by side the fields of a row take equal shares of its width; one under the other
// each field stands at the right, as wide as its widest number, like a row of its own.
ColumnLayout {
    id: pair

    property alias label: axisLabel.text
    property alias field: field
    property alias validatorPattern: field.validatorPattern
    property string fieldName
    property bool sideBySide: true
    // Room after the field, towards the next one or the row's edge.
    readonly property real gap: 8
    // The width the label and the field's widest number take side by side, with the room after
    // the field.
    readonly property real neededWidth: Math.ceil(labelMetrics.advanceWidth) + field.neededWidth + 8

    spacing: 0
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    RowLayout {
        spacing: 0
        Layout.fillWidth: true

        Label {
            id: axisLabel
            color: primaryColor
            font.family: primaryFont.name
            font.pixelSize: 16
            font.weight: Font.Light
            wrapMode: Text.WordWrap
            Layout.fillWidth: !pair.sideBySide
        }
        Pane {
            id: fieldPane
            leftPadding: 0
            topPadding: 0
            bottomPadding: 0
            rightPadding: pair.gap
            Layout.fillWidth: pair.sideBySide
            Layout.preferredWidth: pair.sideBySide ? -1 : field.neededWidth + rightPadding
            Layout.minimumWidth: pair.sideBySide ? -1 : Layout.preferredWidth

            InputNumberField {
                id: field
                objectName: pair.fieldName
            }
        }
    }

    TextMetrics {
        id: labelMetrics
        font: axisLabel.font
        text: axisLabel.text
    }

    InputMessageLine {
        field: field
        horizontalAlignment: pair.sideBySide ? Text.AlignLeft : Text.AlignRight
        leftPadding: axisLabel.implicitWidth
        rightPadding: pair.gap
    }
}
