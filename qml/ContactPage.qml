import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The contact destination: composes an e-mail to the maker. Created afresh each time it is shown.
Page {
    id: page
    objectName: "ContactPage"

    property int myIndex: index
    property string pageName: "ContactPage"

    focus: true
    Material.background: backgroundColor

    function init() {
        console.log("Init done from " + pageName)
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    Component.onDestruction: cleanup()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        spacing: 10

        LabelSubheading {
            Layout.topMargin: 20
            text: qsTr("Contact") + myApp.translation
        }

        TextField {
            id: messageField
            objectName: "contactMessage"
            Layout.fillWidth: true
            placeholderText: qsTr("Your message") + myApp.translation
        }
    }
}
