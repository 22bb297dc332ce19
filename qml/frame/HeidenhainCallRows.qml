import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The Heidenhain call of the tool cycle pages: the probing-cycle rows on white, then the
// tool-table rows; every row but the first indented. The page owns the two list models (rows
// with one role `text`); the functions below read and fill them.
Column {
    id: rows

    property var probeModel
    property var toolTableModel

    // The texts of a model's rows, in order.
    function modelRows(model) {
        var texts = []
        for (var i = 0; i < model.count; ++i)
            texts.push(model.get(i).text)
        return texts
    }

    // Replaces the rows of `model` by `texts`.
    function setRows(model, texts) {
        model.clear()
        for (var i = 0; i < texts.length; ++i)
            model.append({ "text": texts[i] })
    }

    Pane {
        id: paneHeidenhain
        objectName: "paneHeidenhain"
        leftPadding: 20
        rightPadding: 20
        width: parent.width
        Material.background: "white"

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right

            Repeater {
                model: rows.probeModel
                delegate: RowLayout {
                    Layout.fillWidth: true
                    LabelHDH {
                        text: model.text
                        color: primaryColor
                        wrapMode: Text.WordWrap
                        leftPadding: index !== 0 ? 20 : 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                    }
                }
            }
        }
    }

    Pane {
        id: paneToolTable
        objectName: "paneToolTable"
        leftPadding: 20
        rightPadding: 20
        width: parent.width

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right

            Repeater {
                model: rows.toolTableModel
                delegate: RowLayout {
                    Layout.fillWidth: true
                    LabelBody {
                        text: model.text
                        wrapMode: Text.WordWrap
                        leftPadding: index !== 0 ? 20 : 0
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                    }
                }
            }
        }
    }
}
