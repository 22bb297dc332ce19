import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// Frame of the settings and information pages: a clipped, vertically scrolling area filling the
// page, springing back past both ends, holding one column across the full width. The children of
// the frame go into that column.
LoggedPage {
    id: frame

    default property alias content: column.data
    property alias flickable: flick
    property alias columnSpacing: column.spacing
    property alias bottomMargin: flick.bottomMargin
    property bool showScrollIndicator: true
    // Room kept free below the content on a phone whose bottom edge is rounded.
    readonly property int bottomClearance: Qt.platform.os === "ios" && Screen.height === 812 ? 54 : 20

    focus: true
    Material.background: backgroundColor

    Flickable {
        id: flick
        objectName: "flickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        // The column's height, not its size hints: reading the hints here would make the column
        // lay out while this binding evaluates, and the binding would loop.
        contentHeight: column.height
        boundsBehavior: Flickable.OvershootBounds
        ScrollIndicator.vertical: ScrollIndicator {
            objectName: "scrollIndicator"
            visible: frame.showScrollIndicator
        }

        ColumnLayout {
            id: column
            // A page made before it is first shown has no size yet: it is laid out at the window's
            // width, which it will have, and not squeezed to nothing.
            width: flick.width > 0 ? flick.width : appWindow.width
            spacing: 0
        }
    }
}
