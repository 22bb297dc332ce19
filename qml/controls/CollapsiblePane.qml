import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// White pane that slides open to its content's height while `expanded` and closes to 0.
Pane {
    id: pane

    property bool expanded: false
    // Milliseconds of the slide.
    property int duration: 500

    padding: 0
    clip: true
    Material.background: "white"
    height: expanded ? implicitHeight : 0
    visible: height > 0

    Behavior on height {
        SmoothedAnimation { duration: pane.duration }
    }
}
