import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The help destination. Created afresh each time it is shown.
Page {
    id: page
    objectName: "HelpPage"

    property int myIndex: index
    property string pageName: "Help"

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
            text: qsTr("Help") + myApp.translation
        }

        LabelBody {
            text: qsTr("Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.")
                  + myApp.translation
        }
    }
}
