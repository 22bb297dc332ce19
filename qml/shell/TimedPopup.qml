import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the message popups that close by themselves: a rounded band centred at the bottom
// of the window, neither modal nor closed by taps or Escape. show(message) puts the text up
// at once; while the popup is already up it only restarts the full interval. A message that
// speaks of a field of the page (show(message, field)) never hides that field: where the band
// would lie over it, it stands just above the field, or below it when there is no room above.
// `shown` is emitted for every message; dismiss() takes the band away at once, without its fade.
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

    // The field the message speaks of (null: none); whether the band stands beside it instead of
    // at its usual place, and where.
    property Item spokenOf: null
    property bool besideField: false
    property real besideFieldY: 0
    // Gap between the band and the field it stands beside.
    readonly property real fieldGap: 8

    // A message has been put up (opened or not).
    signal shown()

    // True only while dismiss() closes the popup: the band goes without fading out.
    property bool dismissing: false

    property Text lineMeasure: Text {
        visible: false
        text: popup.messageLabel ? popup.messageLabel.text : ""
        font: popup.messageLabel ? popup.messageLabel.font : Qt.font({})
        wrapMode: Text.NoWrap
    }

    function show(message, field) {
        messageLabel.text = message
        spokenOf = field || null
        placeBesideField()
        if (timer.running)
            timer.restart()
        else
            open()
        shown()
    }

    // Takes the band away at once: a band that fades out under a new one would blur both.
    function dismiss() {
        dismissing = true
        close()
        dismissing = false
    }

    // Keeps the band's usual place unless it would lie over the field it speaks of; then the
    // band stands above the field, or below it when the title bar leaves no room above. (In
    // the window's coordinates; the popup's own y counts from its parent.)
    function placeBesideField() {
        var usualBottom = appWindow.height - footerHeight - marginAboveFooter
        var usualTop = usualBottom - implicitHeight
        besideField = false
        if (!spokenOf)
            return
        var top = spokenOf.mapToItem(null, 0, 0).y
        var bottom = top + spokenOf.height
        if (usualTop < bottom + fieldGap && usualBottom > top - fieldGap) {
            var headerHeight = appWindow.header && appWindow.header.visible ? appWindow.header.height : 0
            var above = top - fieldGap - implicitHeight
            var parentTop = parent ? parent.mapToItem(null, 0, 0).y : 0
            besideFieldY = (above >= headerHeight ? above : bottom + fieldGap) - parentTop
            besideField = true
        }
    }
    // A message of another height takes another place.
    onImplicitHeightChanged: placeBesideField()

    // Placed by its implicit size: width and height follow a new message only when the popup
    // is next repositioned, so a popup placed by them would keep the last message's position.
    x: (appWindow.width - implicitWidth) / 2
    y: besideField ? besideFieldY : appWindow.height - implicitHeight
    bottomMargin: besideField ? 0 : footerHeight + marginAboveFooter
    closePolicy: Popup.NoAutoClose

    // Fade only: the style's grow and shrink would make a popup reopened while it is still
    // scaled keep the position of its scaled size.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: dismissing ? null : fadeOut
    property Transition fadeOut: Transition {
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
