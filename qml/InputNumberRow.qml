import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2

// One input row: the label at the left (three parts of the width) and, at the right, the field
// declared inside the row (one part).
RowLayout {
    id: row

    property alias label: rowLabel.text
    default property alias field: fieldPane.contentData

    LabelBody {
        id: rowLabel
        wrapMode: Text.WordWrap
        leftPadding: 20
        Layout.preferredWidth: 3
    }
    Pane {
        id: fieldPane
        leftPadding: 0
        topPadding: 0
        bottomPadding: 0
        rightPadding: 20
        Layout.preferredWidth: 1
        Layout.fillWidth: true
    }
}
