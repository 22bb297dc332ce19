import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The settings destination: edits the shared settings record in place.
Page {
    id: page
    objectName: "SettingsPage"

    property int myIndex: index
    property string pageName: "SettingsPage"
    property var settings: dataManager.settingsData()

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

        LabelHeadline {
            Layout.topMargin: 20
            text: qsTr("Settings") + myApp.translation
        }

        LabelBody {
            text: qsTr("Unit of measurement") + myApp.translation + ": "
                  + (measurementUnitModel[appWindow.indexOfMeasurement] ? measurementUnitModel[appWindow.indexOfMeasurement].name : "")
        }
    }
}
