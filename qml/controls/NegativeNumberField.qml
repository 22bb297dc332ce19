import QtQuick 2.9

// Number field that always begins with "-": whatever removes the sign leaves "-" alone.
// With `negativeOnly` false it is a plain number field that starts empty.
InputNumberField {
    id: field

    property bool negativeOnly: true

    text: negativeOnly ? "-" : ""
    onTextChanged: {
        if (negativeOnly && text.charAt(0) !== "-") {
            console.log("Only negative values!")
            text = "-"
        }
    }
}
