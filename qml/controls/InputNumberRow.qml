import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// One input row: the label at the left, wrapping as it needs, and at the right the field declared
// inside the row, as wide as its widest number. Under them, while the field has just refused a
// key, the reason.
ColumnLayout {
    id: row

    property alias label: rowLabel.text
    default property alias field: fieldPane.contentData
    // The number field of the row (the first item declared in it).
    readonly property Item numberField: fieldPane.contentChildren.length > 0 ? fieldPane.contentChildren[0] : null
    readonly property string refusal: numberField && numberField.refusalMessage !== undefined
                                      ? numberField.refusalMessage : ""

    // The row shows the field's refusal under itself, across its whole width.
    Binding {
        target: row.numberField
        property: "showsRefusal"
        value: false
        when: row.numberField !== null && row.numberField.showsRefusal !== undefined
    }

    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        LabelBody {
            id: rowLabel
            wrapMode: Text.Wrap
            leftPadding: 20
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
        }
    }

    LabelBody {
        id: refusalLabel
        objectName: "refusalLabel"
        Layout.fillWidth: true
        visible: text.length > 0
        text: row.refusal
        font.pixelSize: 12
        color: Material.color(Material.Red, Material.Shade800)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        leftPadding: 20
        rightPadding: 20
        bottomPadding: 4
    }
}
