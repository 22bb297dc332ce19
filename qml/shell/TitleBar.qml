import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The bar across the top: back arrow, the maker's logo, and the menu button of the drawer.
ToolBar {
    id: myTitleBar
    objectName: "myTitleBar"

    Material.background: primaryColor
    // The shadow under the bar: where a pixel of the page is one pixel of the screen, a picture of
    // the very shadow the style draws for a bar as wide as the window (elevation 4), which the style
    // makes through two offscreen layers and four shader effects that the first frame of the window
    // would wait for; on other screens the style draws it itself, at the screen's own resolution.
    readonly property bool shadowPicture: Screen.devicePixelRatio === 1
    Material.elevation: shadowPicture ? 0 : 4
    topPadding: Qt.platform.os === "ios" ? Screen.height - Screen.desktopAvailableHeight : 0

    RowLayout {
        anchors.fill: parent
        focus: false

        ToolButton {
            id: backButton
            objectName: "backButton"
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 6
            focusPolicy: Qt.NoFocus
            visible: appWindow.navigationIndex > 0 && appWindow.navigationIndex < appWindow.navigationModel.length
            onClicked: rootPane.backNavigation()

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/images/arrow_back@4x.png"
            }
        }

        Item {
            Layout.fillWidth: true
        }

        ToolButton {
            id: menuButton
            objectName: "menuButton"
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.rightMargin: 6
            focusPolicy: Qt.NoFocus
            // The drawer leads to the destinations, which exist only once the disclaimer is accepted.
            visible: destinations.count > 0
            onClicked: appWindow.openNavigationBar()

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/images/menu.png"
            }
        }
    }

    Image {
        visible: myTitleBar.shadowPicture
        anchors.top: parent.bottom
        width: parent.width
        height: sourceSize.height
        source: "qrc:/images/background/title_bar_shadow.png"
    }

    // The logo stays centred in the bar whether the back arrow is shown or not.
    MakerLogo {
        anchors.centerIn: parent
    }
}
