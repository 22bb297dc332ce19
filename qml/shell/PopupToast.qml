import QtQuick 2.15

// Neutral notice on a dark band, shown for three seconds.
TimedPopup {
    id: popupToast

    function start(toastText) {
        show(toastText)
    }

    objectName: "popupToast"
    messageLabel: toastLabel
    timerName: "toastTimer"
    interval: 3000
    marginAboveFooter: 100
    z: 1
    bandColor: toastColor
    bandOpacity: toastOpacity
    decorationWidth: toastLabel.leftPadding + toastLabel.rightPadding

    LabelBody {
        id: toastLabel
        objectName: "toastLabel"
        width: popupToast.contentWidth
        color: "white"
        wrapMode: Text.WordWrap
        leftPadding: 16
        rightPadding: 16
    }
}
