import QtQuick 2.15

// The window's message popups and its exit dialog, one instance each. The main window loads this
// at the first message and reaches the popups through the aliases.
Item {
    id: windowPopups
    objectName: "windowPopups"

    property alias popupToast: popupToast
    property alias popupInfo: popupInfo
    property alias popupError: popupError
    property alias popupSuccessful: popupSuccessful
    property alias dialogExitApp: dialogExitApp

    PopupToast {
        id: popupToast
        objectName: "popupToast"
        onAboutToHide: appWindow.resetFocus()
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
    }
    PopupSuccessful {
        id: popupSuccessful
        objectName: "popupSuccessful"
        onAboutToHide: appWindow.resetFocus()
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
