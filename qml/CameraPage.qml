import QtQuick 2.15
import QtQuick.Controls 2.15

// Camera page of the laser workflow; its loader keeps it after the first use.
Page {
    property string pageName: "CameraPage"
    property string titleName: qsTr("Camera") + myApp.translation

    function init() {
        console.log("Init done from " + pageName)
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    Component.onDestruction: cleanup()
}
