import QtQuick 2.15
import QtQuick.Layouts 1.15
import "InputRules.js" as InputRules

// Two or three number fields, each after a short label ("X: ", "Y: ", "Z: "): side by side where
// the row holds the widest number of each whole, else one under the other.
// `names` are the fields' objectNames; a third label makes the third field appear.
GridLayout {
    id: row

    property var labels: []
    property var names: []
    property var validatorPattern: InputRules.signedDecimalPattern
    property bool showsDefault: false
    // The form's Done rule needs a number in one of the fields; while all are empty the first
    // says `oneMessage`.
    property bool oneRequired: false
    property string oneMessage: ""
    readonly property alias field1: first.field
    readonly property alias field2: second.field
    readonly property alias field3: third.field
    readonly property bool threeFields: labels.length > 2
    readonly property int count: threeFields ? 3 : 2
    readonly property var fields: threeFields ? [field1, field2, field3] : [field1, field2]
    // Room kept at the row's outer edges (the last field's gap counts towards the right one).
    readonly property real inset: 20
    readonly property bool sideBySide: width >= count * Math.max(first.neededWidth, second.neededWidth,
                                                                 threeFields ? third.neededWidth : 0)

    columns: sideBySide ? count : 1
    columnSpacing: 0
    rowSpacing: 0
    Layout.fillWidth: true
    Layout.leftMargin: inset
    Layout.rightMargin: inset - first.gap

    InputAxisField {
        id: first
        label: row.labels[0] || ""
        fieldName: row.names[0] || ""
        validatorPattern: row.validatorPattern
        sideBySide: row.sideBySide
        field.showsDefault: row.showsDefault
        field.mandatory: row.oneRequired
        field.group: row.oneRequired ? row.fields : []
        field.groupMessage: row.oneMessage
    }
    InputAxisField {
        id: second
        label: row.labels[1] || ""
        fieldName: row.names[1] || ""
        validatorPattern: row.validatorPattern
        sideBySide: row.sideBySide
        field.showsDefault: row.showsDefault
        field.mandatory: row.oneRequired
        field.group: row.oneRequired ? row.fields : []
        field.groupMessage: row.oneMessage
    }
    InputAxisField {
        id: third
        visible: row.threeFields
        label: row.labels[2] || ""
        fieldName: row.names[2] || ""
        validatorPattern: row.validatorPattern
        sideBySide: row.sideBySide
        field.showsDefault: row.showsDefault
        field.mandatory: row.oneRequired
        field.group: row.oneRequired ? row.fields : []
        field.groupMessage: row.oneMessage
    }
}
