import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// Centred card with the heading "Warning", a bold line, a scrollable text and an "Ok" button.
Popup {
    id: popup

    property alias label: pLabel.text
    property alias text: pText.text

    objectName: "popupInfo"
    width: parent ? 0.95 * parent.width : 0
    height: 200
    padding: 5
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0

    Pane {
        id: root
        objectName: "root"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 155
        padding: 5

        Flickable {
            id: flick
            objectName: "flick"
            anchors.fill: parent
            clip: true
            contentHeight: contentPane.implicitHeight
            boundsBehavior: Flickable.OvershootBounds
            ScrollIndicator.vertical: ScrollIndicator { }

            Pane {
                id: contentPane
                objectName: "contentPane"
                anchors.fill: parent
                padding: 0

                ColumnLayout {
                    id: theContent
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 5

                    LabelBody {
                        objectName: "heading"
                        text: qsTr("Warning") + myApp.translation
                        Layout.alignment: Qt.AlignHCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.weight: Font.Medium
                    }

                    HorizontalDivider {
                        anchors.left: undefined
                        anchors.right: undefined
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        LabelBody {
                            id: pLabel
                            objectName: "pLabel"
                            text: ""
                            wrapMode: Text.WordWrap
                            leftPadding: 5
                            rightPadding: 5
                            font.weight: Font.Medium
                        }
                    }

                    RowLayout {
                        LabelBody {
                            id: pText
                            objectName: "pText"
                            text: ""
                            wrapMode: Text.WordWrap
                            leftPadding: 5
                            rightPadding: 5
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: buttonOk
        objectName: "buttonOk"
        width: 40
        height: 30
        color: "transparent"
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        MouseArea {
            id: mouseArea
            objectName: "mouseArea"
            anchors.fill: parent
            onPressed: buttonOk.color = Material.listHighlightColor
            onReleased: buttonOk.color = "transparent"
            onCanceled: buttonOk.color = "transparent"
            onClicked: popup.close()
        }

        Label {
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            leftPadding: 5
            rightPadding: 5
            text: "Ok"
            font.pixelSize: 15
            font.family: primaryFont.name
            font.weight: Font.Medium
        }
    }
}
