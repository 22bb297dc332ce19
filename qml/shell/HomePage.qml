import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import "ControlRule.js" as ControlRule
import "MakerLinks.js" as MakerLinks

// Home: the product logo, one picture tile per product family and the links to the maker.
LoggedPage {
    id: page
    objectName: "HomePage"

    property int myIndex: index
    pageName: "HomePage"
    property var settings: dataManager.settingsData()
    // Wider than tall, the three tiles stand side by side in one row; else one under the other.
    readonly property bool tilesInRow: appWindow.width > appWindow.height
    readonly property int tileSpacing: 10
    property int buttonHeight: {
        var usable = appWindow.height
        if (Qt.platform.os === "ios")
            usable = appWindow.height - (Screen.height - Screen.desktopAvailableHeight)
        var reserve = (Qt.platform.os === "ios" && Screen.height === 812) ? 260 : 240
        return tilesInRow ? usable - reserve : (usable - reserve) / 3
    }
    property int buttonWidth: tilesInRow ? (appWindow.width - 40 - 2 * tileSpacing) / 3 : appWindow.width - 40

    focus: true
    Material.background: backgroundColor

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds

        Pane {
            id: root
            padding: 0
            width: flickable.width
            Material.background: "transparent"

            ColumnLayout {
                id: colRoot
                spacing: 0
                width: parent.width

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 100
                    color: "transparent"

                    Image {
                        id: image
                        width: 80
                        fillMode: Image.PreserveAspectFit
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: -5
                        // decoded at the width shown, not at the picture's own
                        sourceSize.width: width * Screen.devicePixelRatio
                        source: "qrc:/images/background/logo_tarnwick.png"
                    }

                    Binding {
                        target: image
                        property: "sourceSize"
                        when: Qt.platform.os === "windows"
                        value: Qt.size(image.parent.width, image.parent.height)
                    }
                }

                GridLayout {
                    id: columnButtons
                    objectName: "columnButtons"
                    columns: tilesInRow ? 3 : 1
                    rowSpacing: tileSpacing
                    columnSpacing: tileSpacing
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20

                    ImageDelegate {
                        id: delegateRaylance
                        objectName: "delegateRaylance"
                        Layout.preferredHeight: buttonHeight
                        Layout.preferredWidth: buttonWidth
                        visible: !ControlRule.closesDestination(settings, indexRaylance)
                        imageSource: "qrc:/images/products/raylance.jpg"
                        text: qsTr("Raylance") + myApp.translation
                        onClicked: appWindow.navigationIndex = indexRaylance
                    }

                    ImageDelegate {
                        id: delegateTouchProbe
                        objectName: "delegateTouchProbe"
                        Layout.preferredHeight: buttonHeight
                        Layout.preferredWidth: buttonWidth
                        visible: !ControlRule.closesDestination(settings, indexTouchProbe)
                        imageSource: "qrc:/images/products/touchProbe.jpg"
                        text: qsTr("Touch Probes") + myApp.translation
                        onClicked: appWindow.navigationIndex = indexTouchProbe
                    }

                    ImageDelegate {
                        id: delegateToolSettingProbe
                        objectName: "delegateToolSettingProbe"
                        Layout.preferredHeight: buttonHeight
                        Layout.preferredWidth: buttonWidth
                        imageSource: "qrc:/images/products/toolSettingProbe.jpg"
                        text: qsTr("Tool Setting Probes") + myApp.translation
                        onClicked: appWindow.navigationIndex = indexToolSettingProbe
                    }

                    // Keeps the place of a hidden tile, so that the links stay where they are.
                    Item {
                        objectName: "tileSpacer"
                        Layout.preferredHeight: buttonHeight
                        Layout.preferredWidth: buttonWidth
                        visible: !delegateRaylance.visible || !delegateTouchProbe.visible
                    }
                }

                Pane {
                    id: paneSocialMedia
                    objectName: "paneSocialMedia"
                    padding: 0
                    topPadding: 5
                    Material.background: "transparent"
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20

                    ListModel {
                        id: socialMediaModel
                        ListElement { url: ""; imageSource: "qrc:/images/web.png"; pictureSource: "qrc:/images/link_web.png" }
                        ListElement { url: ""; imageSource: "qrc:/images/facebook.png"; pictureSource: "qrc:/images/link_facebook.png" }
                        ListElement { url: ""; imageSource: "qrc:/images/youtube.png"; pictureSource: "qrc:/images/link_youtube.png" }
                        Component.onCompleted: {
                            setProperty(0, "url", MakerLinks.webSite)
                            setProperty(1, "url", MakerLinks.facebookPage)
                            setProperty(2, "url", MakerLinks.youtubeChannel)
                        }
                    }

                    RowLayout {
                        id: socialrow
                        spacing: 8
                        width: parent.width

                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Visit us on") + myApp.translation
                            color: primaryColor
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignRight
                        }

                        Repeater {
                            model: socialMediaModel
                            delegate: FloatingActionMiniButton {
                                objectName: "linkButton" + index
                                imageSource: model.imageSource
                                // circle, shadow and tint drawn at build time: no effects at start
                                pictureSource: model.pictureSource
                                onClicked: Qt.openUrlExternally(model.url)
                            }
                        }
                    }
                }
            }
        }
    }
}
