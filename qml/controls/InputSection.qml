import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// White section of an input form, as wide as the form: its rows stand one under the other
// without gaps.
Pane {
    default property alias rows: column.data
    property alias column: column

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    padding: 0
    Material.background: "white"

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
    }
}
