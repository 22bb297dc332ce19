import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Checkable text button in small capitals, lit in the accent colour while checked; sibling
// toggle buttons exclude each other.
Button {
    id: button

    checkable: true
    checked: false
    autoExclusive: true
    text: ""
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Material.accent: vandrelMagenta

    contentItem: Text {
        id: buttonText
        objectName: "buttonText"
        text: button.text
        font.capitalization: Font.AllUppercase
        font.pixelSize: 10
        font.family: primaryFont.name
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.checked ? vandrelMagenta : "black"
    }
}
