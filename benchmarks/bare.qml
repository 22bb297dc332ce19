import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The reference of the start-up benchmark: a Material window with one label.
ApplicationWindow {
    visible: true
    width: 410
    height: 680
    Label {
        anchors.centerIn: parent
        text: "tarnwick"
    }
}
