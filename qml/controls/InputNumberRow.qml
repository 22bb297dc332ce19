import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// One input row: the label at the left, wrapping as it needs, and at the right the field declared
// inside the row, as wide as its widest number. Under them the field's message line. A label of
// several lines keeps above and below it the room a one-line label has beside its field, so that
// it never touches the divider over the form or the row above.
ColumnLayout {
    id: row

    property alias label: rowLabel.text
    default property alias field: fieldPane.contentData
    // The number field of the row (the first item declared in it).
    readonly property Item numberField: fieldPane.contentChildren.length > 0 ? fieldPane.contentChildren[0] : null
    // Room above and below a one-line label centred beside the field.
    readonly property real labelRoom: Math.max(0, (fieldPane.implicitHeight - oneLine.height) / 2)

    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        LabelBody {
            id: rowLabel
            objectName: "rowLabel"
            wrapMode: Text.Wrap
            leftPadding: 20
            rightPadding: 8
            topPadding: row.labelRoom
            bottomPadding: row.labelRoom
            Layout.fillWidth: true
            Layout.preferredWidth: 3

            FontMetrics {
                id: oneLine
                font: rowLabel.font
            }
        }
        Pane {
            id: fieldPane
            leftPadding: 0
            topPadding: 0
            bottomPadding: 0
            rightPadding: 20
            Layout.preferredWidth: row.numberField ? row.numberField.implicitWidth + rightPadding : implicitWidth
            Layout.minimumWidth: Layout.preferredWidth
        }
    }

    InputMessageLine {
        field: row.numberField
        horizontalAlignment: Text.AlignRight
        leftPadding: 20
        rightPadding: 20
    }
}
