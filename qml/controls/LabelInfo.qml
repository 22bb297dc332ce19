import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Cell text of a result table.
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: 16
    font.weight: Font.Light
    color: primaryColor
}
