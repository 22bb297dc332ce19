import QtQuick 2.15
import QtQuick.Layouts 1.15

// A section heading of the settings and information pages: the heading text, continued by a thin
// rule that ends at the page's right margin, where the page's other lines and boxes end. Placed by
// hand: a heading that wraps only grows the row, it never makes the page's layouts lay out again
// while they lay out.
Item {
    property alias text: label.text
    property alias label: label
    property alias fontSize: label.font.pixelSize

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight

    LabelBody {
        id: label
        // at most four fifths of the row; a longer heading wraps
        width: Math.min(implicitWidth, parent.width * 0.8)
        font.pixelSize: 16
        font.weight: Font.Medium
        leftPadding: 20
        rightPadding: 10
        topPadding: 6
        bottomPadding: 6
    }

    Rectangle {
        objectName: "headingRule"
        anchors.left: label.right
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: label.verticalCenter
        height: 2
        color: primaryColor
        opacity: 0.4
    }
}
