import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The main menu: a panel from the right edge listing every destination of the navigation model.
// The window loads this item and opens or closes the drawer through open() and close().
Item {
    id: drawerRoot
    objectName: "drawerNavigationBar"

    property alias drawer: myBar
    readonly property bool opened: myBar.opened
    readonly property real position: myBar.position

    function open() { myBar.open() }
    function close() { myBar.close() }

    Drawer {
        id: myBar
        objectName: "myBar"
        edge: Qt.RightEdge
        width: 0.7 * appWindow.width
        height: appWindow.height
        padding: 0
        topPadding: Qt.platform.os === "ios" ? Screen.height - Screen.desktopAvailableHeight : 0
        // Dragging it open before the destinations exist would lead nowhere.
        interactive: destinations.count > 0
        onAboutToShow: appWindow.makeDestinationsAhead(true)
        onClosed: appWindow.makeDestinationsAhead(false)
        background: Rectangle {
            anchors.fill: parent
            color: primaryColor
        }

        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: myButtons.height
            ScrollIndicator.vertical: ScrollIndicator { }

            ColumnLayout {
                id: myButtons
                objectName: "myButtons"
                spacing: 0
                width: parent.width
                focus: false

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48

                    MakerLogo {
                        x: 7
                        y: 11
                    }
                }

                Repeater {
                    id: navigationButtonRepeater
                    objectName: "navigationButtonRepeater"
                    model: navigationModel

                    delegate: Loader {
                        Layout.fillWidth: true
                        active: true
                        source: modelData.type + ".qml"
                        onLoaded: {
                            if (index === navigationButtonRepeater.count - 1)
                                item.visibleBorderBottom = true
                        }
                    }
                }
            }
        }
    }
}
