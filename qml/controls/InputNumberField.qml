import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "InputRules.js" as InputRules

// Number field of the input forms: fills its row's pane, checks typed text against its pattern
// and, when it has a default, shows that default in grey while it is empty.
//
// A key the pattern refuses leaves the text as it was and sets `refusal` to the reason; a leading
// "." or "," becomes "0." or "0,". The reason stays while the text still follows from the refused
// key: until the field loses the focus, or a key is accepted after the user has deleted back.
// While the form's Done is dimmed, a field that holds it back (`holdsDoneBack`) shows a red
// underline and why, once the user has left it or tapped Done. The row under the field shows
// `shownMessage` (InputMessageLine).
TextField {
    id: field

    property var validatorPattern: InputRules.decimalPattern
    property real defaultValue: 0
    property bool showsDefault: false
    // The form's Done rule needs a number here while the field is shown (set by the form).
    property bool mandatory: false
    // ... and a number greater than 0.
    property bool mustBePositive: false
    // The form's Done rule takes this optional field when it is empty or holds a whole number.
    property bool checkedWhenFilled: false
    // The fields of which one number is enough, in page order, this field among them; a mandatory
    // field of a group holds Done back only while no field of the group holds a number, and then
    // the group's first field says `groupMessage`.
    property var group: []
    property string groupMessage: ""
    // The text that stands for an empty field (a field that always begins with "-").
    property string emptyText: ""
    // Set on a corner radius: the radius field of its form. A number greater than the radius then
    // holds Done back.
    property Item radiusField: null
    // Said in grey under the field while there is nothing else to say.
    property string hint: ""
    // Done of the form is dimmed (bound by the form frame).
    property bool doneDimmed: false
    // The user has left the field once, or tapped the dimmed Done.
    property bool touched: false
    // Why the last key was refused (a reason of InputRules.checkEntry); `refusalMessage` says it
    // in the user's language.
    property string refusal: ""
    readonly property string refusalMessage: refusal === "" ? "" : messageFor(refusal) + myApp.translation

    // Why the field holds Done back (a reason of InputRules.doneHold, "" when it does not).
    readonly property string holdReason: {
        if (!visible)
            return ""
        var texts = []
        for (var i = 0; i < group.length; ++i)
            texts.push(group[i].text)
        return InputRules.doneHold(text, validatorPattern, {
                                       mandatory: mandatory, positive: mustBePositive,
                                       checkedWhenFilled: checkedWhenFilled, emptyText: emptyText,
                                       groupTexts: texts, groupIndex: group.indexOf(field),
                                       radiusText: radiusField && radiusField.visible ? radiusField.text : undefined })
    }
    readonly property bool holdsDoneBack: holdReason !== ""
    readonly property bool showsError: doneDimmed && touched && holdsDoneBack
    readonly property string holdMessage: holdReason === "" ? "" : holdMessageFor(holdReason) + myApp.translation
    // What the line under the field says: the refusal, else the mark, else the hint.
    readonly property string shownMessage: refusal !== "" ? refusalMessage : showsError ? holdMessage : hint
    readonly property bool messageIsError: refusal !== "" || showsError
    readonly property color errorColor: Material.color(Material.Red, Material.Shade800)

    // The widest number the field can hold and its default fit in whole.
    readonly property real neededWidth: Math.ceil(Math.max(widest.advanceWidth, defaultMetrics.advanceWidth))
                                        + leftPadding + rightPadding + 4

    // Text kept so far: a refused key returns to it.
    property string keptText: ""
    property bool checking: false
    // Since the last refused key the user has deleted back: the next accepted key ends the reason.
    property bool deletedSinceRefusal: false
    // The numbers of the last check, for the wording of its reason.
    property int digitsAfterPoint: 9
    property var wholeRule: ({ max: 9999, digits: 4 })

    implicitWidth: neededWidth
    width: parent ? parent.width : implicitWidth
    font.family: primaryFont.name
    font.pixelSize: 16
    font.weight: Font.Light
    placeholderText: showsDefault ? InputRules.placeholderText(defaultValue, validatorPattern) : ""
    // The number patterns are checked as the text changes (so that the field can say why it
    // refuses a key); any other pattern by the validator alone.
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
            accept(text)
            return
        }
        checking = true
        if (result.text === null) {
            // Back to the kept text, with the cursor where it stood before the key.
            var cursor = Math.max(0, cursorPosition - (text.length - keptText.length))
            text = keptText
            cursorPosition = Math.min(cursor, text.length)
            digitsAfterPoint = result.after
            wholeRule = { max: result.max, digits: result.digits }
            refusal = result.reason
            deletedSinceRefusal = false
        } else {
            if (result.text !== text) {
                var moved = cursorPosition + result.text.length - text.length
                text = result.text
                cursorPosition = Math.min(moved, text.length)
            }
            accept(text)
        }
        checking = false
    }

    // An accepted text: a shorter one deletes back, a key after that ends the last refusal.
    function accept(newText) {
        if (refusal !== "") {
            if (newText.length < keptText.length)
                deletedSinceRefusal = true
            else if (deletedSinceRefusal)
                refusal = ""
        }
        keptText = newText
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
        case "range": return qsTr("Only numbers from 1 to %1").arg(wholeRule.max)
        case "wholeMany": return qsTr("At most %1 digits").arg(wholeRule.digits)
        }
        return ""
    }

    function holdMessageFor(reason) {
        switch (reason) {
        case "required": return qsTr("Required")
        case "incomplete": return qsTr("Incomplete number")
        case "positive": return qsTr("Must be more than 0")
        case "group": return groupMessage
        case "aboveRadius": return qsTr("Must not be more than the radius")
        }
        return ""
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
