import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "InputRules.js" as InputRules

// One of several short-labelled number fields sharing a row ("X: ", "Y: ", "Z: "); the fields
// of a row share its width equally.
RowLayout {
    id: pair

    property alias label: axisLabel.text
    property alias field: field
    property alias validatorPattern: field.validatorPattern
    property string fieldName
    // Room kept at the row's outer edges.
    property real leftInset: 0
    property real rightInset: 0

    spacing: 0
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Label {
        id: axisLabel
        leftPadding: pair.leftInset
        color: primaryColor
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
        wrapMode: Text.WordWrap
    }
    Pane {
        leftPadding: 0
        topPadding: 0
        bottomPadding: 0
        rightPadding: pair.rightInset > 0 ? pair.rightInset : 8
        Layout.fillWidth: true

        InputNumberField {
            id: field
            objectName: pair.fieldName
        }
    }
}
