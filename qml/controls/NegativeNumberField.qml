import QtQuick 2.9

// Number field that always begins with "-": whatever removes the sign leaves "-" alone, which
// counts as empty, and the line under it says that a negative number goes here.
// With `negativeOnly` false it is a plain number field that starts empty.
InputNumberField {
    id: field

    property bool negativeOnly: true

    text: negativeOnly ? "-" : ""
    emptyText: negativeOnly ? "-" : ""
    hint: negativeOnly ? qsTr("Enter a negative number") + myApp.translation : ""
    onTextChanged: {
        if (negativeOnly && text.charAt(0) !== "-") {
            console.log("Only negative values!")
            text = "-"
        }
    }
}
