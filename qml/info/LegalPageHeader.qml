import QtQuick 2.15
import QtQuick.Layouts 1.15

// Header of the disclaimer, terms-of-use and privacy pages: a centred heading above a divider.
ColumnLayout {
    property alias text: heading.text

    Layout.fillWidth: true
    spacing: 8

    LabelSubheading {
        id: heading
        objectName: "legalHeading"
        Layout.topMargin: 20
        Layout.bottomMargin: 12
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    // placed by the layout, not by the divider's own anchors
    HorizontalDivider {
        anchors.left: undefined
        anchors.right: undefined
        Layout.fillWidth: true
    }
}
