import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the message popups that close by themselves: a rounded band centred at the bottom
// of the window, neither modal nor closed by taps or Escape. show(message) puts the text up
// at once; while the popup is already up it only restarts the full interval.
Popup {
    id: popup

    // Distance of the popup's lower edge from the top of the window's footer (the step bar
    // of the product pages), or from the window's bottom edge while no footer shows. Counted from
    // the footer, the popup stays above the round action buttons the pages place 20 above it.
    property real marginAboveFooter: 80
    readonly property real footerHeight: appWindow.footer && appWindow.footer.visible ? appWindow.footer.height : 0

    // Label that shows the message.
    property Item messageLabel
    property alias interval: timer.interval
    property alias timerName: timer.objectName
    property alias bandColor: band.color
    property alias bandOpacity: band.opacity
    // The band is at most this wide; longer messages wrap.
    readonly property real maximumContentWidth: Math.max(0, appWindow.width - 40)
    // Width of the message's longest line, in the label's font. (A wrapping label reports the
    // width of its whole text on one line, line breaks or not.)
    readonly property real messageWidth: Math.ceil(lineMeasure.implicitWidth)

    property Text lineMeasure: Text {
        visible: false
        text: popup.messageLabel ? popup.messageLabel.text : ""
        font: popup.messageLabel ? popup.messageLabel.font : Qt.font({})
        wrapMode: Text.NoWrap
    }

    function show(message) {
        messageLabel.text = message
        if (timer.running)
            timer.restart()
        else
            open()
    }

    // Placed by its implicit size: width and height follow a new message only when the popup
    // is next repositioned, so a popup placed by them would keep the last message's position.
    x: (appWindow.width - implicitWidth) / 2
    y: appWindow.height - implicitHeight
    bottomMargin: footerHeight + marginAboveFooter
    closePolicy: Popup.NoAutoClose

    // Fade only: the style's grow and shrink would make a popup reopened while it is still
    // scaled keep the position of its scaled size.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    background: Rectangle {
        id: band
        radius: 24
    }

    onAboutToShow: timer.start()
    // Closed means the timer is stopped, however the popup was closed.
    onAboutToHide: timer.stop()

    Timer {
        id: timer
        repeat: false
        onTriggered: popup.close()
    }
}
