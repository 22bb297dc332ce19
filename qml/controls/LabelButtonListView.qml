import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Text of the list buttons (ButtonListView, ButtonMeasurementListView).
Label {
    Layout.fillWidth: true
    font.family: primaryFont.name
    font.pixelSize: fontSizeButtonListView
    font.weight: Font.Light
    color: primaryColor
}
