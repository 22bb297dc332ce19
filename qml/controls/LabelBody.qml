import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Standard text of pages, bars, popups and controls.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: fontSizeBody
    font.weight: Font.Light
    color: primaryColor
    wrapMode: Text.WordWrap
}
