import QtQuick 2.15
import QtQuick.Controls 2.15
import "TextRules.js" as TextRules

// Text field for a free text of the user (a name, an address, a place). Half a character (a lone
// surrogate, as a paste can bring) becomes U+FFFD at once, so whatever stores or sends the text
// gets a well-formed one.
TextField {
    id: field
    onTextChanged: TextRules.repairText(field)
}
