import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The green action button of the information pages, white text in the window's font.
Button {
    id: button

    property int fontWeight: Font.Bold

    Material.background: marketingGreen
    leftPadding: 20
    rightPadding: 20
    focusPolicy: Qt.NoFocus

    contentItem: Text {
        text: button.text
        color: "white"
        font.family: primaryFont.name
        font.pixelSize: 15
        font.weight: button.fontWeight
        font.capitalization: Font.MixedCase
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
