import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Shown at the first start until the user accepts the terms of use; there is no way to decline.
Page {
    id: page
    objectName: "DisclaimerPage"

    property string pageName: "DisclaimerPage"
    property string titleName: "Disclaimer"

    focus: true
    Material.background: backgroundColor

    function init() {
        console.log("Init done from " + pageName)
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    Component.onDestruction: cleanup()

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: acceptButton.height + 20
        clip: true
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.OvershootBounds

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 8

            LabelSubheading {
                Layout.topMargin: 20
                Layout.bottomMargin: 12
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Terms of Use") + myApp.translation
            }

            LabelBody {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("This app is a free aid for working with Vandrel measuring products on machine tools. "
                           + "It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs "
                           + "the app or the cycles accepts the exclusions of warranty and liability stated here.")
                      + myApp.translation
            }

            LabelBody {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("Before the first use, check that the macro software and its parameters are set up "
                           + "correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. "
                           + "You answer for what you enter into the app and into the control.")
                      + myApp.translation
            }

            LabelBody {
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("Merely opening the app collects no personal data.") + myApp.translation
            }
        }
    }

    Button {
        id: acceptButton
        objectName: "acceptButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        text: qsTr("Accept") + myApp.translation
        Material.background: marketingGreen
        Material.foreground: "white"
        onClicked: appWindow.disclaimerAccepted()
    }
}
