import QtQuick 2.15

// The 1-high line between the rows of a list; a transparent colour keeps the gap.
Item {
    property alias color: divider.color

    height: 1
    anchors.left: parent.left
    anchors.right: parent.right

    Rectangle {
        id: divider
        objectName: "divider"
        width: parent.width
        height: 1
        color: primaryColor
        opacity: 0.4
    }
}
