import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the message popups that close by themselves: a rounded band centred at the bottom
// of the window, neither modal nor closed by taps or Escape. show(message) puts the text up
// at once; while the popup is already up it only restarts the full interval.
Popup {
    id: popup

    // Label that shows the message.
    property Item messageLabel
    property alias interval: timer.interval
    property alias timerName: timer.objectName
    property alias bandColor: band.color
    property alias bandOpacity: band.opacity
    // The band is at most this wide; longer messages wrap.
    readonly property real maximumContentWidth: Math.max(0, appWindow.width - 40)

    function show(message) {
        messageLabel.text = message
        if (timer.running)
            timer.restart()
        else
            open()
    }

    x: (appWindow.width - width) / 2
    y: appWindow.height - height
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        id: band
        radius: 24
    }

    onAboutToShow: timer.start()

    Timer {
        id: timer
        repeat: false
        onTriggered: popup.close()
    }
}
