import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Line of a parameter list; the user sets colour, wrapping and padding.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: 16
    font.weight: Font.Light
}
