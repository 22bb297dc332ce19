import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import "CallText.js" as CallText

// Tool-offset entry of the tool cycle pages (laser and tool-setting probes): the note over the
// fields and the H and D fields, offered while the form left the numbers open. The positions of
// Heidenhain, Okuma and Siemens are those of the page's own control list.
Column {
    id: entry

    property int controlIndex: -1
    property int heidenhainIndex
    property int okumaIndex
    property int siemensIndex
    property int hCode: 0
    property int dCode: 0
    property bool hdAvailable: false
    property bool noOptionalHDParams: false
    property bool isFavorite: false
    // The cycle page's range of tool-offset numbers (1 to 9999 unless the page sets its own).
    property var pattern: /^[1-9]{1}[0-9]{0,3}$/
    // The laser page writes the numbers at 15 px, the tool-setting pages at 16.
    property int fieldPixelSize: 15

    property alias textFieldH: textFieldH
    property alias textFieldD: textFieldD

    // A typed H: its number, and D as the fields now give it (the H field's while D is empty).
    signal hCodeEdited(int h, int d)
    // A typed D: the D the fields now give.
    signal dCodeEdited(int d)

    function resetFocus() {
        textFieldH.focus = false
        textFieldD.focus = false
    }

    Pane {
        id: paneInfo
        objectName: "paneInfo"
        leftPadding: 20
        rightPadding: 20
        width: parent.width
        visible: entry.controlIndex !== entry.heidenhainIndex && entry.controlIndex !== entry.siemensIndex
                 && !entry.hdAvailable

        RowLayout {
            id: rowInfo
            objectName: "rowInfo"
            anchors.left: parent.left
            anchors.right: parent.right
            visible: entry.controlIndex === entry.okumaIndex ? !entry.noOptionalHDParams : !entry.hdAvailable

            Rectangle {
                objectName: "warnIcon"
                width: 24
                height: 24
                color: "transparent"
                visible: entry.controlIndex !== entry.okumaIndex && entry.hCode === 0

                Image {
                    id: imageWarn
                    anchors.fill: parent
                    source: "qrc:/images/x48/warn.png"
                    fillMode: Image.PreserveAspectFit
                    visible: false
                }
                ColorOverlay {
                    objectName: "colorOverlayWarn"
                    anchors.fill: imageWarn
                    source: imageWarn
                    color: Material.color(Material.Red, Material.Shade800)
                }
            }

            LabelBody {
                id: labelInfo
                objectName: "labelInfo"
                Layout.fillWidth: true
                font.pixelSize: 15
                wrapMode: Text.WordWrap
                property string okumaText: qsTr("Optional, you can enter your tool offset numbers:")
                                           + myApp.translation
                property string fanucText: (entry.hCode === 0 ? qsTr("Please enter your tool offset numbers:")
                                                              : qsTr("Tool offset numbers:"))
                                           + myApp.translation
                text: entry.controlIndex === entry.okumaIndex ? okumaText : fanucText
            }
        }
    }

    Pane {
        id: paneInputHD
        objectName: "paneInputHD"
        leftPadding: 20
        rightPadding: 20
        topPadding: 0
        width: parent.width
        visible: paneInfo.visible

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            visible: rowInfo.visible

            RowLayout {
                id: inputH
                Layout.fillWidth: true

                LabelBody {
                    text: qsTr("Tool offset length:") + myApp.translation
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.preferredWidth: 4
                }
                Pane {
                    padding: 0
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Material.accent: primaryColor

                    TextField {
                        id: textFieldH
                        objectName: "textFieldH"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        validator: RegularExpressionValidator { regularExpression: entry.pattern }
                        selectByMouse: true
                        inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
                        font.pixelSize: entry.fieldPixelSize
                        font.family: primaryFont.name
                        font.weight: Font.Light
                        placeholderText: entry.isFavorite ? (entry.hCode === 0 ? "*" : String(entry.hCode)) : ""
                        onTextChanged: {
                            textFieldD.placeholderText = textFieldH.text
                            // D follows H only while the D field is empty
                            entry.hCodeEdited(myApp.toInt(textFieldH.text),
                                              myApp.toInt(CallText.offsetSourceD(textFieldH.text, textFieldD.text)))
                        }
                        onEditingFinished: focus = false
                    }
                }
            }

            RowLayout {
                id: inputD
                Layout.fillWidth: true

                LabelBody {
                    text: qsTr("Tool offset radius:") + myApp.translation
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.preferredWidth: 4
                }
                Pane {
                    padding: 0
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Material.accent: primaryColor

                    TextField {
                        id: textFieldD
                        objectName: "textFieldD"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        validator: RegularExpressionValidator { regularExpression: entry.pattern }
                        selectByMouse: true
                        inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
                        font.pixelSize: entry.fieldPixelSize
                        font.family: primaryFont.name
                        font.weight: Font.Light
                        placeholderText: entry.isFavorite ? (entry.dCode === 0 ? "*" : String(entry.dCode)) : ""
                        onTextChanged: entry.dCodeEdited(myApp.toInt(CallText.offsetSourceD(textFieldH.text,
                                                                                            textFieldD.text)))
                        onEditingFinished: focus = false
                    }
                }
            }
        }
    }
}
