import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Heading of pages and dialogs.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: fontSizeSubheading
    font.weight: Font.Medium
    color: primaryColor
}
