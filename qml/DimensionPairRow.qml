import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// "Dimension: " with the pair Absolute / Relative; the form decides what is checked.
Pane {
    id: pane

    property alias buttonAbsolute: buttonAbsolute
    property alias buttonRelative: buttonRelative

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    padding: 0
    leftPadding: 20
    rightPadding: 20
    Material.background: "white"

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        LabelBody {
            text: qsTr("Dimension: ") + myApp.translation
            Layout.preferredWidth: 2
        }
        ToggleButton {
            id: buttonAbsolute
            objectName: "buttonAbsolute"
            text: qsTr("Absolute") + myApp.translation
            opacity: buttonRelative.checked ? 0.7 : 1.0
        }
        ToggleButton {
            id: buttonRelative
            objectName: "buttonRelative"
            text: qsTr("Relative") + myApp.translation
            opacity: buttonAbsolute.checked ? 0.7 : 1.0
        }
    }
}
