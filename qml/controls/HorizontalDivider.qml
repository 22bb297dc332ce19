import QtQuick 2.15

// A faint 1-high line that separates sections of a page.
Item {
    property alias dividerColor: rect.color

    height: 1
    anchors.left: parent.left
    anchors.right: parent.right

    Rectangle {
        id: rect
        objectName: "rect"
        width: parent.width
        height: 1
        color: "black"
        opacity: 0.12
    }
}
