import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Footer of a form with "Cancel" and "Save". A tap sets buttonClicked to buttonCANCEL or
// buttonSAVE; the user handles the change and sets it back to buttonRESET, which lets the
// next tap on the same button signal again. The footer never resets it itself.
Pane {
    id: footer

    readonly property string buttonCANCEL: "CANCEL"
    readonly property string buttonSAVE: "SAVE"
    readonly property string buttonRESET: "RESET"
    property string buttonClicked: buttonRESET

    anchors.left: parent.left
    anchors.right: parent.right
    z: 2
    padding: 0
    // Opaque: the form scrolling under it never shows through.
    opacity: 1

    // A white bar with a line along its top, like the step bar of the workflows: it reads as a
    // bar of its own, not as a part of the form above it.
    background: Rectangle {
        color: "white"

        HorizontalDivider {
            objectName: "footerTopLine"
            anchors.top: parent.top
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right

        RowLayout {
            spacing: 20
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }

            ButtonFlat {
                id: buttonCancel
                objectName: "buttonCancel"
                text: qsTr("Cancel") + myApp.translation
                textColor: "red"
                Layout.preferredWidth: 1
                onClicked: footer.buttonClicked = footer.buttonCANCEL
            }

            ButtonFlat {
                id: buttonSave
                objectName: "buttonSave"
                text: qsTr("Save") + myApp.translation
                textColor: "green"
                Layout.preferredWidth: 1
                onClicked: footer.buttonClicked = footer.buttonSAVE
            }
        }
    }
}
