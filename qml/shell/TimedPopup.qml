import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of the message popups that close by themselves: a rounded band centred at the bottom
// of the window (at the top of a window wider than tall), neither modal nor closed by taps or
// Escape. show(message) puts the text up at once; while the popup is already up it only restarts
// the full interval. A message that speaks of a field of the page (show(message, field)) never
// hides that field: where the band would lie over it, it stands just above the field, or below it
// when there is no room above. `shown` is emitted for every message; dismiss() takes the band
// away at once, without its fade.
Popup {
    id: popup

    // Distance of the popup's lower edge from the top of the window's footer (the step bar
    // of the product pages), or from the window's bottom edge while no footer shows. Counted from
    // the footer, the popup stays above the round action buttons the pages place 20 above it.
    property real marginAboveFooter: 80
    readonly property real footerHeight: appWindow.footer && appWindow.footer.visible ? appWindow.footer.height : 0
    readonly property real headerHeight: appWindow.header && appWindow.header.visible ? appWindow.header.height : 0
    // On a window wider than tall the page fills what little height there is: a band at the
    // bottom would lie over the last rows of a form and its buttons or footer bar, one above it
    // over its middle. There the band stands at the top instead, 8 under the title bar, where the
    // pages have their heading.
    readonly property bool landscape: appWindow.width > appWindow.height
    readonly property real marginBelowHeader: 8
    // The band's usual place in the window: top and bottom.
    readonly property real usualTop: landscape ? headerHeight + marginBelowHeader : usualBottom - implicitHeight
    readonly property real usualBottom: landscape ? usualTop + implicitHeight
                                                  : appWindow.height - footerHeight - marginAboveFooter

    // Label that shows the message.
    property Item messageLabel
    property alias interval: timer.interval
    property alias timerName: timer.objectName
    property alias bandColor: band.color
    property alias bandOpacity: band.opacity
    // What the band's content holds beside the message's lines: icon, spacing, the label's paddings.
    property real decorationWidth: 0
    // A line of the message is at most 30 times the font's size wide (some 60 letters, 30 Chinese
    // or Japanese characters): on a wide screen longer lines are hard to read. Longer messages wrap.
    readonly property real readableWidth: 30 * lineMeasure.font.pixelSize
    // The band keeps 8 from the window's edges.
    readonly property real maximumContentWidth: Math.max(0, appWindow.width - 40)
    readonly property real widestText: Math.max(0, Math.min(readableWidth, maximumContentWidth - decorationWidth))
    // Width of the message's longest line, in the label's font. (A wrapping label reports the
    // width of its whole text on one line, line breaks or not.)
    readonly property real messageWidth: Math.ceil(lineMeasure.implicitWidth)
    // Width of the message's lines (set by fitText()).
    property real textWidth: 0
    contentWidth: decorationWidth + textWidth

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
    property Text wrapMeasure: Text {
        visible: false
        text: popup.lineMeasure.text
        font: popup.lineMeasure.font
        wrapMode: Text.WordWrap
    }

    // A message as wide as its longest line, when that fits; else it wraps, and takes the
    // narrowest width at which it needs no more lines than at the widest: its lines come out of
    // about equal length, and no lone word ends it.
    function fitText() {
        if (messageWidth <= widestText) {
            textWidth = messageWidth
            return
        }
        wrapMeasure.width = widestText
        var lines = wrapMeasure.lineCount
        var narrow = 0
        var wide = widestText
        while (wide - narrow > 1) {
            var middle = Math.floor((narrow + wide) / 2)
            wrapMeasure.width = middle
            if (wrapMeasure.lineCount <= lines)
                wide = middle
            else
                narrow = middle
        }
        textWidth = wide
    }
    onMessageWidthChanged: fitText()
    onWidestTextChanged: fitText()

    function show(message, field) {
        messageLabel.text = message
        fitText()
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
        besideField = false
        if (!spokenOf)
            return
        var top = spokenOf.mapToItem(null, 0, 0).y
        var bottom = top + spokenOf.height
        if (usualTop < bottom + fieldGap && usualBottom > top - fieldGap) {
            var above = top - fieldGap - implicitHeight
            var parentTop = parent ? parent.mapToItem(null, 0, 0).y : 0
            besideFieldY = (above >= headerHeight ? above : bottom + fieldGap) - parentTop
            besideField = true
        }
    }
    // A message of another height, or the window turned, takes another place.
    onImplicitHeightChanged: placeBesideField()
    onLandscapeChanged: placeBesideField()

    // Placed by its implicit size: width and height follow a new message only when the popup
    // is next repositioned, so a popup placed by them would keep the last message's position.
    x: (appWindow.width - implicitWidth) / 2
    // (The margins hold a popup placed beyond the window's edge at its place.)
    y: besideField ? besideFieldY : landscape ? -appWindow.height : appWindow.height - implicitHeight
    topMargin: besideField || !landscape ? 0 : usualTop
    bottomMargin: besideField || landscape ? 0 : footerHeight + marginAboveFooter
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
