import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import "ControlRule.js" as ControlRule

// One entry of the drawer: icon and name of a destination, highlighted while it is shown.
ItemDelegate {
    id: myButton
    objectName: "drawerButton" + index

    property var settings: dataManager.settingsData()
    property bool isActive: index == navigationIndex
    property alias visibleBorderTop: borderTop.visible
    property alias visibleBorderBottom: borderBottom.visible

    height: 48
    width: parent ? parent.width : 0
    focusPolicy: Qt.NoFocus
    padding: 0

    background: Rectangle {
        id: rectangleMyButton
        implicitHeight: 48
        state: myButton.isActive ? "active" : "default"
        states: [
            State {
                name: "active"
                PropertyChanges { target: rectangleMyButton; color: backgroundColor; visible: true }
            },
            State {
                name: "default"
                PropertyChanges { target: rectangleMyButton; color: "transparent"; visible: true }
            }
        ]

        Rectangle {
            id: borderTop
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: backgroundColor
        }

        Rectangle {
            id: borderBottom
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: backgroundColor
            visible: false
        }
    }

    contentItem: RowLayout {
        spacing: 0

        Item {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 24
        }

        Item {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter

            Image {
                id: myImage
                // decoded at the size shown from a picture four times as large
                width: 24
                height: 24
                sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/" + modelData.icon
            }

            // Made only while the entry is active: ten hidden effects would weigh on the start.
            Loader {
                anchors.fill: myImage
                active: myButton.isActive
                sourceComponent: ColorOverlay {
                    objectName: "colorOverlay"
                    source: myImage
                    color: primaryColor
                }
            }
        }

        LabelBody {
            objectName: "nameLabel"
            text: modelData.name
            rightPadding: 10
            Layout.alignment: Qt.AlignVCenter
            color: myButton.isActive ? primaryColor : "white"
        }
    }

    onClicked: {
        if (ControlRule.closesDestination(settings, index)) {
            appWindow.closeNavigationBar()
            if (index === indexRaylance)
                appWindow.showToast(qsTr("Not possible with Fagor-Control") + myApp.translation)
            else
                appWindow.showToast(qsTr("Not possible with Heidenhain-Control") + myApp.translation)
            return
        }
        if (isActive && (navigationIndex === indexRaylance || navigationIndex === indexToolSettingProbe
                         || navigationIndex === indexTouchProbe)) {
            var host = destinations.itemAt(navigationIndex).item
            if (host)
                host.backToRootPage()
            appWindow.closeNavigationBar()
            return
        }
        appWindow.navigationIndex = index
        appWindow.closeNavigationBar()
    }
}
