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
    readonly property string refusal: numberField && numberField.refusal !== undefined ? numberField.refusal : ""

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
        text: row.refusalText(row.refusal) + myApp.translation
        font.pixelSize: 12
        color: Material.color(Material.Red, Material.Shade800)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        leftPadding: 20
        rightPadding: 20
        bottomPadding: 4
    }

    // The message for a reason of the field's refusal.
    function refusalText(reason) {
        switch (reason) {
        case "positive": return qsTr("Only positive numbers")
        case "signStart": return qsTr("The minus sign only at the start")
        case "digits": return qsTr("Only digits and one decimal point")
        case "onePoint": return qsTr("Only one decimal point")
        case "fourBefore": return qsTr("At most 4 digits before the point")
        case "nineAfter": return qsTr("At most 9 digits after the point")
        case "whole": return qsTr("Only whole numbers")
        case "wholeDigits": return qsTr("Only digits")
        case "range": return qsTr("Only numbers from 1 to 9999")
        case "fourDigits": return qsTr("At most 4 digits")
        }
        return ""
    }
}
