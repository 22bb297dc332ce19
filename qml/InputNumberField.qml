import QtQuick 2.9
import QtQuick.Controls 2.2
import "InputRules.js" as InputRules

// Number field of the input forms: fills its row's pane, checks typed text against its pattern
// and, when it has a default, shows that default in grey while it is empty.
TextField {
    id: field

    property var validatorPattern: InputRules.decimalPattern
    property real defaultValue: 0
    property bool showsDefault: false

    width: parent ? parent.width : implicitWidth
    font.family: primaryFont.name
    font.pixelSize: 16
    font.weight: Font.Light
    placeholderText: showsDefault ? InputRules.numberText(defaultValue) : ""
    validator: RegExpValidator { regExp: field.validatorPattern }
    inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
    onEditingFinished: focus = false
}
