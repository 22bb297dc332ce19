import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Error message on a red band with the error icon, shown for two seconds.
TimedPopup {
    id: popupError

    // `field`, optional: the field of the page the error speaks of; the band never hides it.
    function start(errorText, field) {
        show(errorText, field)
    }

    objectName: "popupError"
    messageLabel: errorLabel
    timerName: "errorTimer"
    interval: 2000
    marginAboveFooter: 80
    bandColor: Material.color(Material.Red, Material.Shade800)
    // Opaque: nothing under the band shows through the red.
    bandOpacity: 1
    decorationWidth: errorImage.width + row.spacing + errorLabel.rightPadding

    RowLayout {
        id: row
        width: popupError.contentWidth
        spacing: 16

        Image {
            id: errorImage
            objectName: "errorImage"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            source: "qrc:/images/x48/error@4x.png"
            mipmap: true
        }

        LabelBody {
            id: errorLabel
            objectName: "errorLabel"
            color: "white"
            rightPadding: 24
            wrapMode: Text.WordWrap
        }
    }
}
