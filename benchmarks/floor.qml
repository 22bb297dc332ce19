import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import StatusBar 1.0

// The floor under the application's start: the bare window of bare.qml, importing every module the
// application's first page imports (its own two C++ modules among them), and nothing of its own.
ApplicationWindow {
    visible: true
    width: 410
    height: 680
    Label {
        anchors.centerIn: parent
        text: "tarnwick"
    }
}
