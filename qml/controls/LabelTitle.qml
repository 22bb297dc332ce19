import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Title text.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: fontSizeTitle
    font.weight: Font.Light
    color: primaryColor
}
