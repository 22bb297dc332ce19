import QtQuick 2.15
import QtGraphicalEffects 1.0

// Common frame of the tappable list rows (ButtonListView, ButtonMeasurementListView,
// ButtonExpand): border lines, the forward/down arrow and the touch area. A tap first emits
// clicked(), so handlers still see the old isActive, and only then toggles isActive.
Rectangle {
    id: row

    property bool isActive: false
    property alias visibleBorderTop: borderTop.visible
    property alias visibleBorderBottom: borderBottom.visible
    // Distance of the arrow from the row's right edge.
    property real arrowRightMargin: 20
    // False keeps isActive as it is after a tap.
    property bool toggleOnTap: true
    // Room the arrow takes at the right edge, for the text beside it.
    readonly property real arrowSpace: arrowFrame.width + arrowRightMargin

    signal clicked()

    color: backgroundColor

    Rectangle {
        id: borderTop
        objectName: "borderTop"
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: primaryColor
        opacity: 0.4
    }

    Item {
        id: arrowFrame
        width: 24
        height: 24
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: row.arrowRightMargin

        Image {
            id: imageArrow
            // drawn from a picture four times the shown size
            mipmap: true
            objectName: "imageArrow"
            anchors.fill: parent
            source: row.isActive ? "qrc:/images/arrow_down.png" : "qrc:/images/arrow_forward.png"
        }

        ColorOverlay {
            id: colorOverlay
            objectName: "colorOverlay"
            anchors.fill: imageArrow
            source: imageArrow
            color: primaryColor
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: {
            row.clicked()
            if (row.toggleOnTap)
                row.isActive = !row.isActive
        }
    }

    Rectangle {
        id: borderBottom
        objectName: "borderBottom"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: primaryColor
        opacity: 0.4
    }
}
