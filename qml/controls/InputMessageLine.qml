import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The line under a number field: why a key was refused or why the field holds Done back, in red,
// else the field's hint in grey. It keeps the room of one line while it has nothing to say, so
// that the rows below do not move when a message comes or goes.
Label {
    id: line

    // The InputNumberField it speaks for.
    property Item field: null
    readonly property string message: field && field.shownMessage !== undefined ? field.shownMessage : ""

    objectName: "messageLine"
    Layout.fillWidth: true
    Layout.minimumHeight: oneLine.height + topPadding + bottomPadding
    // A blank keeps the line's height while there is nothing to say.
    text: message.length > 0 ? message : " "
    font.family: primaryFont.name
    font.pixelSize: 12
    color: field && field.messageIsError ? Material.color(Material.Red, Material.Shade800) : primaryColor
    opacity: field && field.messageIsError ? 1 : 0.7
    wrapMode: Text.Wrap
    bottomPadding: 4

    FontMetrics {
        id: oneLine
        font: line.font
    }
}
