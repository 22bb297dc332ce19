import QtQuick 2.15

// The window's message popups and its exit dialog, one instance each. The main window loads this
// at the first message and reaches the popups through the aliases. One band at a time: a message
// band that comes up takes away any other band still showing, on every page and for every message,
// so that two bands never lie over each other.
// Messages that nobody waits for at that moment, those due at start, take their turn instead
// (startInTurn()): each comes up once no band shows, for its full time, one after the other. A
// message of the user's still takes over at once; the ones waiting follow after it.
Item {
    id: windowPopups
    objectName: "windowPopups"

    property alias popupToast: popupToast
    property alias popupInfo: popupInfo
    property alias popupError: popupError
    property alias popupSuccessful: popupSuccessful
    property alias dialogExitApp: dialogExitApp

    readonly property var bands: [popupToast, popupError, popupSuccessful]
    // While false (the window has not drawn its first frame yet) the waiting messages wait on:
    // their time counts from when they can be seen.
    property bool windowShown: true
    // The messages waiting for their turn, first first: { band, message }.
    property var waiting: []

    // Puts up `message` on `band` (popupError, ...) once no band shows.
    function startInTurn(band, message) {
        waiting.push({ band: band, message: message })
        startNextInTurn()
    }

    function startNextInTurn() {
        if (!windowShown || waiting.length === 0)
            return
        for (var i = 0; i < bands.length; ++i) {
            if (bands[i].visible)
                return
        }
        var next = waiting.shift()
        next.band.start(next.message)
    }
    onWindowShownChanged: startNextInTurn()

    function replaceOtherBands(shownBand) {
        for (var i = 0; i < bands.length; ++i) {
            if (bands[i] !== shownBand && bands[i].visible)
                bands[i].dismiss()
        }
    }

    PopupToast {
        id: popupToast
        objectName: "popupToast"
        onAboutToHide: appWindow.resetFocus()
        onShown: windowPopups.replaceOtherBands(popupToast)
        onClosed: windowPopups.startNextInTurn()
    }
    PopupInfo {
        id: popupInfo
        objectName: "popupInfo"
        onAboutToHide: appWindow.resetFocus()
    }
    PopupError {
        id: popupError
        objectName: "popupError"
        onAboutToHide: appWindow.resetFocus()
        onShown: windowPopups.replaceOtherBands(popupError)
        onClosed: windowPopups.startNextInTurn()
    }
    PopupSuccessful {
        id: popupSuccessful
        objectName: "popupSuccessful"
        onAboutToHide: appWindow.resetFocus()
        onShown: windowPopups.replaceOtherBands(popupSuccessful)
        onClosed: windowPopups.startNextInTurn()
    }
    DialogExit {
        id: dialogExitApp
        objectName: "dialogExitApp"
        onAccepted: {
            close()
            Qt.quit()
        }
        onRejected: close()
    }
}
