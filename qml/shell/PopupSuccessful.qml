import QtQuick 2.15
import QtQuick.Layouts 1.15

// Success message on a dark band with a tick, shown for three seconds.
TimedPopup {
    id: popupSuccessful

    function start(text) {
        show(text)
    }

    objectName: "popupSuccessful"
    messageLabel: label
    timerName: "timer"
    interval: 3000
    marginAboveFooter: 80
    bandColor: toastColor
    bandOpacity: 0.7
    decorationWidth: image.width + row.spacing + label.rightPadding

    RowLayout {
        id: row
        width: popupSuccessful.contentWidth
        spacing: 16

        Image {
            id: image
            objectName: "image"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            source: "qrc:/images/x48/done@4x.png"
            mipmap: true
        }

        LabelBody {
            id: label
            objectName: "label"
            color: "white"
            rightPadding: 24
            wrapMode: Text.WordWrap
        }
    }
}
