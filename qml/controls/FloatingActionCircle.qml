import QtQuick 2.15
import QtGraphicalEffects 1.0

// The round background of the floating action buttons, drawn through a drop shadow; lighter
// and with a wider shadow while pressed.
Rectangle {
    id: circle

    property bool pressed: false
    property bool showShadow: true
    // Samples of the shadow in force (more while pressed).
    readonly property int shadowSamples: pressed ? 20 : 10

    radius: width / 2
    color: primaryColor
    opacity: pressed ? 0.75 : 1

    layer.enabled: showShadow
    layer.effect: DropShadow {
        horizontalOffset: 1
        verticalOffset: 2
        spread: 0.1
        color: dropShadow
        samples: circle.shadowSamples
        transparentBorder: true
    }
}
