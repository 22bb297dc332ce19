import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15

// Header of the list and information pages: the page's 48-point icon tinted in the primary colour,
// its title beside it, and a divider across the page below. The title is a subheading; a page that
// sets `headline` (settings) is titled by a headline in medium weight instead.
Column {
    id: header

    property alias iconSource: headerIcon.source
    property alias iconObjectName: headerIcon.objectName
    property int iconBottomMargin: 6
    property string title
    property string titleObjectName
    property bool headline: false

    spacing: 0

    RowLayout {
        width: parent.width
        spacing: 0

        Item {
            Layout.topMargin: 16
            Layout.bottomMargin: header.iconBottomMargin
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

        Loader {
            Layout.fillWidth: true
            sourceComponent: header.headline ? headlineTitle : subheadingTitle
        }
    }

    HorizontalDivider { }

    Component {
        id: subheadingTitle
        LabelSubheading {
            objectName: header.titleObjectName
            text: header.title
            wrapMode: Text.WordWrap
            leftPadding: 6
            topPadding: 6
        }
    }

    Component {
        id: headlineTitle
        LabelHeadline {
            objectName: header.titleObjectName
            text: header.title
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
            leftPadding: 6
            topPadding: 6
        }
    }
}
