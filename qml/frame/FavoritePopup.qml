import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Modal question of the cycle pages about a favorite: a bold line, optionally a name field, and
// "Cancel" at the left and the confirming button at the right. Centred on its parent page and
// 0.8 times as wide. "Cancel" only closes; the confirming button emits confirmed() and leaves
// closing to the page.
Popup {
    id: popup

    property alias title: titleLabel.text
    property alias nameField: nameField
    property bool nameFieldVisible: false
    property alias confirmText: confirmButton.text
    property color confirmColor: marketingGreen
    property alias cancelButton: cancelButton
    property alias confirmButton: confirmButton
    // (the buttons' own type is local to this file: their names are set through these)
    property alias cancelButtonName: cancelButton.objectName
    property alias confirmButtonName: confirmButton.objectName
    property alias pane: popupPane
    property alias column: contentColumn

    signal confirmed()

    // The shadows of the popup and of its buttons are made when it first opens: a page opens
    // without paying for a question it may never ask.
    property bool shownOnce: false
    Material.elevation: shownOnce ? 24 : 0

    modal: true
    // While it opens, a press outside does not close it: the second tap of a fast double tap on
    // the button that opened it would otherwise close it at once.
    property bool opening: false
    closePolicy: opening ? Popup.CloseOnEscape : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    onAboutToShow: {
        shownOnce = true
        opening = true
        openingTimer.restart()
    }

    Timer {
        id: openingTimer
        interval: Qt.styleHints.mouseDoubleClickInterval
        onTriggered: popup.opening = false
    }
    padding: 0
    // (a page that is destroyed takes its popups' parent away before the popups themselves)
    width: parent ? parent.width * 0.8 : 0
    height: popupPane.implicitHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    component PopupButton: Button {
        id: popupButton
        contentItem: Text {
            text: popupButton.text
            color: "white"
            font.pixelSize: 15
            font.family: primaryFont.name
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Pane {
        id: popupPane
        anchors.fill: parent
        contentHeight: contentColumn.implicitHeight

        ColumnLayout {
            id: contentColumn
            anchors.fill: parent

            LabelBody {
                id: titleLabel
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            UserTextField {
                id: nameField
                visible: popup.nameFieldVisible
                Layout.fillWidth: true
                font.pixelSize: 14
                font.family: primaryFont.name
                font.weight: Font.Medium
                onEditingFinished: focus = false
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: cancelButton.implicitHeight

                PopupButton {
                    id: cancelButton
                    anchors.left: parent.left
                    text: qsTr("Cancel") + myApp.translation
                    Material.background: popup.shownOnce ? Material.color(Material.Red) : "transparent"
                    onClicked: popup.close()
                }
                PopupButton {
                    id: confirmButton
                    anchors.right: parent.right
                    Material.background: popup.shownOnce ? popup.confirmColor : "transparent"
                    onClicked: popup.confirmed()
                }
            }
        }
    }
}
