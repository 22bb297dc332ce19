import QtQuick 2.9
import QtQuick.Layouts 1.3
import "InputRules.js" as InputRules

// Two or three number fields side by side, each after a short label ("X: ", "Y: ", "Z: ").
// `names` are the fields' objectNames; a third label makes the third field appear.
RowLayout {
    id: row

    property var labels: []
    property var names: []
    property var validatorPattern: InputRules.signedDecimalPattern
    property bool showsDefault: false
    readonly property alias field1: first.field
    readonly property alias field2: second.field
    readonly property alias field3: third.field
    readonly property bool threeFields: labels.length > 2

    spacing: 0

    InputAxisField {
        id: first
        label: row.labels[0] || ""
        fieldName: row.names[0] || ""
        validatorPattern: row.validatorPattern
        field.showsDefault: row.showsDefault
        leftInset: 20
    }
    InputAxisField {
        id: second
        label: row.labels[1] || ""
        fieldName: row.names[1] || ""
        validatorPattern: row.validatorPattern
        field.showsDefault: row.showsDefault
        rightInset: row.threeFields ? 0 : 20
    }
    InputAxisField {
        id: third
        visible: row.threeFields
        label: row.labels[2] || ""
        fieldName: row.names[2] || ""
        validatorPattern: row.validatorPattern
        field.showsDefault: row.showsDefault
        rightInset: 20
    }
}
