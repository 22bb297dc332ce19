import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules

// Two or three number fields side by side, each after a short label ("X: ", "Y: ", "Z: ").
// `names` are the fields' objectNames; a third label makes the third field appear.
RowLayout {
    id: row

    property var labels: []
    property var names: []
    property var validatorPattern: InputRules.signedDecimalPattern
    property bool showsDefault: false
    property alias field1: field1
    property alias field2: field2
    property alias field3: field3
    readonly property bool threeFields: labels.length > 2

    spacing: 0

    Label {
        text: row.labels[0] || ""
        leftPadding: 20
        rightPadding: 4
        color: primaryColor
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
        wrapMode: Text.WordWrap
    }
    Pane {
        padding: 0
        rightPadding: 10
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        InputNumberField {
            id: field1
            objectName: row.names[0] || ""
            validatorPattern: row.validatorPattern
            showsDefault: row.showsDefault
        }
    }
    Label {
        text: row.labels[1] || ""
        rightPadding: 4
        color: primaryColor
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
        wrapMode: Text.WordWrap
    }
    Pane {
        padding: 0
        rightPadding: row.threeFields ? 10 : 20
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        InputNumberField {
            id: field2
            objectName: row.names[1] || ""
            validatorPattern: row.validatorPattern
            showsDefault: row.showsDefault
        }
    }
    Label {
        visible: row.threeFields
        text: row.labels[2] || ""
        rightPadding: 4
        color: primaryColor
        font.family: primaryFont.name
        font.pixelSize: 16
        font.weight: Font.Light
        wrapMode: Text.WordWrap
    }
    Pane {
        visible: row.threeFields
        padding: 0
        rightPadding: 20
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        InputNumberField {
            id: field3
            objectName: row.names[2] || ""
            validatorPattern: row.validatorPattern
            showsDefault: row.showsDefault
        }
    }
}
