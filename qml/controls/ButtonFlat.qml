import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Borderless text button in the colour of its text; a faint tint of that colour while held.
Button {
    id: button

    property alias textColor: buttonText.color

    leftPadding: 6
    rightPadding: 6
    focusPolicy: Qt.NoFocus
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    contentItem: Text {
        id: buttonText
        objectName: "buttonText"
        text: button.text
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 15
        font.family: primaryFont.name
        font.weight: Font.Light
        opacity: button.enabled ? 1 : 0.3
    }

    background: Rectangle {
        id: buttonBackground
        objectName: "buttonBackground"
        implicitHeight: 48
        radius: 2
        color: button.pressed ? buttonText.color : "transparent"
        opacity: button.pressed ? 0.12 : 1
    }
}
