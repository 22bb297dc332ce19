import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import "InputRules.js" as InputRules

// Tool-offset numbers H (length) and D (radius) of a tool input form. Hidden for Heidenhain and
// Siemens, optional behind a check box for Okuma, required (one of the two) for the others.
// The control positions default to the laser control list; a form working on another list
// sets them to that list's positions.
Column {
    id: block

    property int controlIndex: -1
    property int heidenhainIndex: InputRules.laserHeidenhainIndex
    property int okumaIndex: InputRules.laserOkumaIndex
    property int siemensIndex: InputRules.laserSiemensIndex

    readonly property bool offsetsHidden: controlIndex === heidenhainIndex || controlIndex === siemensIndex
    readonly property bool offsetsOptional: controlIndex === okumaIndex
    // One of the two numbers is needed; while both are empty the length field says so.
    readonly property bool oneRequired: !offsetsHidden && !offsetsOptional
    readonly property string oneMessage: qsTr("Enter H or D") + myApp.translation
    // The block's part of the form's Done rule.
    readonly property bool satisfied: InputRules.offsetsSatisfied(controlIndex, heidenhainIndex, okumaIndex,
                                                                  siemensIndex, textFieldH.text, textFieldD.text)

    property alias checkHDPane: checkHDPane
    property alias checkBoxHD: checkBoxHD
    property alias inputHDPane: inputHDPane
    property alias textFieldH: textFieldH
    property alias textFieldD: textFieldD

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    function resetFocus() {
        textFieldH.focus = false
        textFieldD.focus = false
    }

    // Stores the numbers in `tool` (an empty field takes the other one's number) and returns
    // true when an Okuma call goes without tool-offset numbers. For Heidenhain and Siemens the
    // tool keeps the codes it holds. For Okuma the numbers count only while the optional entry
    // is ticked: numbers typed into the closed entry are not what the user sees, so they are
    // not stored.
    function apply(tool) {
        if (offsetsHidden)
            return false
        if (offsetsOptional && !checkBoxHD.checked) {
            console.log("No H-D-Params are set")
            tool.setHCode(0)
            tool.setDCode(0)
            return true
        }
        var hLength = textFieldH.text.length
        var dLength = textFieldD.text.length
        var withoutOffsets = offsetsOptional && (hLength === 0 || dLength === 0)
        if (withoutOffsets)
            console.log("No H-D-Params are set")
        if (hLength === 0)
            textFieldH.text = textFieldH.placeholderText
        if (dLength === 0)
            textFieldD.text = textFieldD.placeholderText
        tool.setHCode(myApp.toInt(textFieldH.text))
        tool.setDCode(myApp.toInt(textFieldD.text))
        return withoutOffsets
    }

    Pane {
        id: checkHDPane
        anchors.left: parent.left
        anchors.right: parent.right
        padding: 0
        Material.background: "white"
        visible: block.offsetsOptional

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            InputCheckBox {
                id: checkBoxHD
                objectName: "checkBoxHD"
                text: qsTr(" Optional: Tool offset number") + myApp.translation
            }
        }
    }

    CollapsiblePane {
        id: inputHDPane
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: block.offsetsOptional ? checkBoxHD.checked : !block.offsetsHidden

        ColumnLayout {
            id: columnInputHDPane
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            InputNumberRow {
                label: qsTr("Tool offset length: ") + myApp.translation
                InputNumberField {
                    id: textFieldH
                    objectName: "textFieldH"
                    mandatory: block.oneRequired
                    group: [textFieldH, textFieldD]
                    groupMessage: block.oneMessage
                    validatorPattern: InputRules.wholeNumberPattern
                    onTextChanged: textFieldD.placeholderText = text
                }
            }
            InputNumberRow {
                label: qsTr("Tool offset radius: ") + myApp.translation
                InputNumberField {
                    id: textFieldD
                    objectName: "textFieldD"
                    mandatory: block.oneRequired
                    group: [textFieldH, textFieldD]
                    groupMessage: block.oneMessage
                    validatorPattern: InputRules.wholeNumberPattern
                    onTextChanged: textFieldH.placeholderText = text
                }
            }
        }
    }
}
