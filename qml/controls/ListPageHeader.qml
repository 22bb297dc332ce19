import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15

// Header of the favorites and machines lists: the list's 48-point icon tinted in the primary
// colour, its title beside it, and a divider across the page below.
Column {
    property alias iconSource: headerIcon.source
    property alias title: titleLabel.text
    property alias titleObjectName: titleLabel.objectName

    spacing: 0

    RowLayout {
        width: parent.width
        spacing: 0

        Item {
            Layout.topMargin: 16
            Layout.bottomMargin: 6
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitWidth: 48
            implicitHeight: 48

            Image {
                id: headerIcon
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                visible: false
            }
            ColorOverlay {
                anchors.fill: headerIcon
                source: headerIcon
                color: primaryColor
            }
        }

        LabelSubheading {
            id: titleLabel
            wrapMode: Text.WordWrap
            leftPadding: 6
            topPadding: 6
        }
    }

    HorizontalDivider { }
}
