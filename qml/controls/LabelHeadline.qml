import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Headline text.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: fontSizeHeadline
    font.weight: Font.Light
    color: primaryColor
}
