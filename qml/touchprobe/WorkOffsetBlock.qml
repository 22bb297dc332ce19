import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "WorkpieceInputRules.js" as WorkpieceRules

// Work offset in which the macro keeps its result: a box of G54 to G59 and "Extended" (with
// "None" first where the form may go without), for Okuma a number field in its place. "Extended"
// opens a row for the extended number, which always begins with "-".
Column {
    id: block

    property var model: WorkpieceRules.measuringWorkOffsets
    property bool okuma: false
    // The form cannot go on without a work offset: an empty Okuma number or an extended number
    // without digits holds its Done back.
    property bool required: false

    readonly property var comboBoxWCS: inputNumberWCS.comboBox
    property alias textFieldWCSOkuma: textFieldWCSOkuma
    property alias textFieldExtendedNumberWCS: textFieldExtendedNumberWCS

    readonly property bool hasNone: model[0] === "None"
    readonly property bool extendedChosen: !okuma && comboBoxWCS.currentIndex === comboBoxWCS.count - 1
    // A work offset is chosen (for Okuma: a number is typed).
    readonly property bool chosen: okuma ? textFieldWCSOkuma.text.length > 0
                                         : !(hasNone && comboBoxWCS.currentIndex === 0)
    // The choice names a work offset: the Okuma number is whole, an extended one more than "-".
    readonly property bool complete: okuma ? WorkpieceRules.okumaPattern.test(textFieldWCSOkuma.text)
                                           : !extendedChosen || textFieldExtendedNumberWCS.text.length > 1

    // An entry as the box shows it: "None" in the user's language, the work offsets as they are.
    // The entries themselves stay English, so that a language switch keeps the choice.
    function entryText(entry) {
        return entry === "None" ? qsTr("None") + myApp.translation : entry
    }

    // The work offset as it is stored: the Okuma number as typed, the extended number with its
    // "-" (empty while it is "-" alone), an entry G54 to G59 without its "G".
    function workOffsetText() {
        if (okuma)
            return textFieldWCSOkuma.text
        if (extendedChosen)
            return textFieldExtendedNumberWCS.text.length === 1 ? "" : textFieldExtendedNumberWCS.text
        return workpieceMeasurement.getCorrectWCSNr(comboBoxWCS.currentText)
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    InputSection {
        id: inputNumberWCSPane
        InputComboRow {
            id: inputNumberWCS
            label: qsTr("Number of WCS: ") + myApp.translation
            model: block.model
            comboBox.objectName: "comboBoxWCS"
            entryTexts: block.model.map(block.entryText)
            comboBox.displayText: block.entryText(inputNumberWCS.comboBox.currentText)
            comboBox.delegate: MenuItem {
                width: parent.width
                text: block.entryText(modelData)
                Material.foreground: inputNumberWCS.comboBox.currentIndex === index
                                     ? parent.Material.accent : parent.Material.foreground
                highlighted: inputNumberWCS.comboBox.highlightedIndex === index
            }
            boxShown: !block.okuma
            hasField: block.okuma
            InputNumberField {
                id: textFieldWCSOkuma
                objectName: "textFieldWCSOkuma"
                validatorPattern: WorkpieceRules.okumaPattern
                mandatory: block.required && block.okuma
            }
        }
    }

    CollapsiblePane {
        id: inputExtendedNumberWCSPane
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: block.extendedChosen

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            InputNumberRow {
                id: inputExtendedNumberWCS
                label: qsTr("Extended WCS number: ") + myApp.translation
                NegativeNumberField {
                    id: textFieldExtendedNumberWCS
                    objectName: "textFieldExtendedNumberWCS"
                    validator: null
                    validatorPattern: WorkpieceRules.extendedWorkOffsetPattern
                    mandatory: block.required && block.extendedChosen
                    hint: ""
                }
            }
        }
    }
}
