import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// One input row: the label at the left, wrapping as it needs, and at the right the field declared
// inside the row, as wide as its widest number. Under them the field's message line.
ColumnLayout {
    id: row

    property alias label: rowLabel.text
    default property alias field: fieldPane.contentData
    // The number field of the row (the first item declared in it).
    readonly property Item numberField: fieldPane.contentChildren.length > 0 ? fieldPane.contentChildren[0] : null

    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        LabelBody {
            id: rowLabel
            wrapMode: Text.Wrap
            leftPadding: 20
            rightPadding: 8
            Layout.fillWidth: true
            Layout.preferredWidth: 3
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
