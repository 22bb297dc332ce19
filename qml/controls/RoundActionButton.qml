import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the 56-wide floating action buttons: the shadowed circle as background, no
// keyboard focus (a tap leaves the focus where it was), and no insets or padding, so the
// button is exactly its circle. The buttons built on it supply the icon as contentItem.
Button {
    id: button

    property alias backgroundColor: buttonBackground.color
    property bool showShadow: true

    focusPolicy: Qt.NoFocus
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0

    background: FloatingActionCircle {
        id: buttonBackground
        objectName: "buttonBackground"
        implicitWidth: 56
        implicitHeight: 56
        pressed: button.pressed
        showShadow: button.showShadow
    }
}
