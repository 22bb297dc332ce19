import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the 56-wide floating action buttons: the shadowed circle as background, no
// keyboard focus (a tap leaves the focus where it was), and no insets or padding, so the
// button is exactly its circle. The buttons built on it supply the icon as contentItem.
Button {
    id: button

    property alias backgroundColor: buttonBackground.color
    property bool showShadow: true
    // Gap between the button and the bottom edge of its page (its bottom anchor margin unless
    // the page places it otherwise).
    property real bottomGap: anchors.bottomMargin
    // What a scrolling page keeps free under its content for the button: the button with its gap
    // below and as much again above it. Scrolled to its end, the page's last row then stands
    // clear of the button and its shadow.
    readonly property real clearance: height + 2 * bottomGap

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
