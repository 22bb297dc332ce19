import QtQuick 2.15

// The window's message popups and its exit dialog, one instance each. The main window loads this
// at the first message and reaches the popups through the aliases. One band at a time: a message
// band that comes up takes away any other band still showing, on every page and for every message,
// so that two bands never lie over each other.
Item {
    id: windowPopups
    objectName: "windowPopups"

    property alias popupToast: popupToast
    property alias popupInfo: popupInfo
    property alias popupError: popupError
    property alias popupSuccessful: popupSuccessful
    property alias dialogExitApp: dialogExitApp

    function replaceOtherBands(shownBand) {
        var bands = [popupToast, popupError, popupSuccessful]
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
    }
    PopupSuccessful {
        id: popupSuccessful
        objectName: "popupSuccessful"
        onAboutToHide: appWindow.resetFocus()
        onShown: windowPopups.replaceOtherBands(popupSuccessful)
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
