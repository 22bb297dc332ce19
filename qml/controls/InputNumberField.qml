import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "InputRules.js" as InputRules

// Number field of the input forms: fills its row's pane, checks typed text against its pattern
// and, when it has a default, shows that default in grey while it is empty.
//
// A key the pattern refuses leaves the text as it was and sets `refusal` to the reason (the row
// shows it under the field until the next accepted key); a leading "." or "," becomes "0." or
// "0,". While the form's Done is dimmed, a field that holds it back (`holdsDoneBack`) shows a red
// underline once the user has left it or tapped Done.
TextField {
    id: field

    property var validatorPattern: InputRules.decimalPattern
    property real defaultValue: 0
    property bool showsDefault: false
    // The form's Done rule needs a number here (set by the form while that holds).
    property bool mandatory: false
    // Done of the form is dimmed (bound by the form frame).
    property bool doneDimmed: false
    // The user has left the field once, or tapped the dimmed Done.
    property bool touched: false
    // Why the last key was refused (a reason of InputRules.checkEntry); empty once a key is
    // accepted. `refusalMessage` says it in the user's language.
    property string refusal: ""
    property int digitsAfterPoint: 9
    readonly property string refusalMessage: refusal === "" ? "" : messageFor(refusal) + myApp.translation
    // Whether the field shows the message itself, under it; a row of its own shows it under
    // the whole row instead.
    property bool showsRefusal: true
    // Done cannot go on with this field's text (empty or an unfinished number such as "5.").
    readonly property bool holdsDoneBack: visible && mandatory && !validatorPattern.test(text)
    readonly property bool showsError: doneDimmed && touched && holdsDoneBack
    readonly property color errorColor: Material.color(Material.Red, Material.Shade800)

    // The widest number the field can hold and its default fit in whole.
    readonly property real neededWidth: Math.ceil(Math.max(widest.advanceWidth, defaultMetrics.advanceWidth))
                                        + leftPadding + rightPadding + 4

    // Text kept so far: a refused key returns to it.
    property string keptText: ""
    property bool checking: false

    implicitWidth: neededWidth
    width: parent ? parent.width : implicitWidth
    font.family: primaryFont.name
    font.pixelSize: 16
    font.weight: Font.Light
    placeholderText: showsDefault ? InputRules.numberText(defaultValue) : ""
    // The three number patterns are checked as the text changes (so that the field can say why
    // it refuses a key); any other pattern by the validator alone.
    // A field given a validator of its own (or none) is left to it.
    validator: InputRules.checkEntry(validatorPattern, "") === null ? patternValidator : typingChecked
    inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
    onEditingFinished: focus = false
    onActiveFocusChanged: {
        if (!activeFocus) {
            touched = true
            refusal = ""
        }
    }

    onTextChanged: {
        if (checking)
            return
        var result = validator === typingChecked ? InputRules.checkEntry(validatorPattern, text) : null
        if (result === null) {
            keptText = text
            return
        }
        checking = true
        if (result.text === null) {
            // Back to the kept text, with the cursor where it stood before the key.
            var cursor = Math.max(0, cursorPosition - (text.length - keptText.length))
            text = keptText
            cursorPosition = Math.min(cursor, text.length)
            digitsAfterPoint = result.after
            refusal = result.reason
        } else {
            if (result.text !== text) {
                var moved = cursorPosition + result.text.length - text.length
                text = result.text
                cursorPosition = Math.min(moved, text.length)
            }
            keptText = text
            refusal = ""
        }
        checking = false
    }

    function messageFor(reason) {
        switch (reason) {
        case "positive": return qsTr("Only positive numbers")
        case "signStart": return qsTr("The minus sign only at the start")
        case "digits": return qsTr("Only digits and one decimal point")
        case "onePoint": return qsTr("Only one decimal point")
        case "fourBefore": return qsTr("At most 4 digits before the point")
        case "manyAfter": return qsTr("At most %1 digits after the point").arg(digitsAfterPoint)
        case "whole": return qsTr("Only whole numbers")
        case "wholeDigits": return qsTr("Only digits")
        case "range": return qsTr("Only numbers from 1 to 9999")
        case "fourDigits": return qsTr("At most 4 digits")
        }
        return ""
    }

    // Made only while there is something to say: most fields never refuse a key.
    Loader {
        active: field.showsRefusal && field.refusal !== ""
        sourceComponent: ToolTip {
            objectName: "refusalTip"
            parent: field
            x: field.width - width
            y: field.height - field.bottomPadding + 10
            visible: true
            text: field.refusalMessage
            delay: 0
            timeout: -1
        }
    }

    // Stands for "checked as the text changes": lets every key through to onTextChanged.
    RegExpValidator {
        id: typingChecked
        regExp: /.*/
    }

    RegExpValidator {
        id: patternValidator
        regExp: field.validatorPattern
    }

    TextMetrics {
        id: widest
        font: field.font
        text: InputRules.widestText(field.validatorPattern)
    }
    TextMetrics {
        id: defaultMetrics
        font: field.font
        text: field.placeholderText
    }

    background: Rectangle {
        y: field.height - height - field.bottomPadding + 8
        implicitWidth: 120
        height: field.activeFocus || field.hovered || field.showsError ? 2 : 1
        color: field.showsError ? field.errorColor
                                : field.activeFocus ? field.Material.accentColor
                                                    : (field.hovered ? field.Material.primaryTextColor
                                                                     : field.Material.hintTextColor)
    }
}
