import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Text field of the machine input form: free text in the body font, giving up the focus when
// editing has finished.
UserTextField {
    Layout.preferredWidth: 3
    Layout.fillWidth: true
    font.pixelSize: fontSizeBody
    font.family: primaryFont.name
    font.weight: Font.Light
    wrapMode: TextInput.WordWrap
    onEditingFinished: focus = false
}
