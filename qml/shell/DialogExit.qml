import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Asks before the application is left; the owner closes it and acts on the answer.
Dialog {
    id: dialog
    objectName: "dialogExit"

    implicitWidth: parent ? 0.89 * parent.width : 0
    implicitHeight: 165
    x: parent ? (parent.width - width) * 0.5 : 0
    y: parent ? (parent.height - height) * 0.5 : 0

    ColumnLayout {
        spacing: 10
        width: parent.width

        RowLayout {
            Layout.fillWidth: true

            LabelSubheading {
                objectName: "exitQuestion"
                Layout.fillWidth: true
                text: qsTr("Are you sure you want to close this App?\n") + myApp.translation
                color: primaryColor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                topPadding: 20
                leftPadding: 8
                rightPadding: 8
            }
        }
    }

    footer: RowLayout {
        ButtonFlat {
            id: cancelButton
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignLeft
            text: qsTr("Cancel") + myApp.translation
            textColor: "red"
            onClicked: dialog.rejected()
        }

        ButtonFlat {
            id: exitButton
            objectName: "exitButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Exit the App") + myApp.translation
            onClicked: dialog.accepted()
        }
    }
}
