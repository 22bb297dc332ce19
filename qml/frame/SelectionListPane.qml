import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2

// The list of one accordion group of a selection page: a row per entry with its name and, when
// `pictureRole` is set, its picture (`pictureSize` square, 48 unless set); a tap reports the row's entry.
//
// A pane named "pane<Group>List" names what it holds after its group: the list "list<Group>", each
// row "itemDelegate<Group>" and the row's column "<group>DataColumn" (paneDrillToolsList: listDrillTools,
// itemDelegateDrillTools, drillToolsDataColumn). The rows of a pane named otherwise are "row0", "row1"...
CollapsiblePane {
    id: pane

    property alias model: list.model
    property alias list: list
    property string textRole
    property string pictureRole
    property string rowNamePrefix: "row"
    readonly property string group: {
        var match = /^pane(.+)List$/.exec(objectName)
        return match ? match[1] : ""
    }
    readonly property string columnName: group !== "" ? group.charAt(0).toLowerCase() + group.slice(1) + "DataColumn" : ""
    property int pictureSize: 48
    property int textPixelSize: fontSizeListButton

    signal entryClicked(var entry, int row)

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right

        ListView {
            id: list
            objectName: pane.group !== "" ? "list" + pane.group : ""
            height: contentHeight
            interactive: false
            clip: true
            focus: true
            boundsBehavior: Flickable.OvershootBounds
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            ScrollIndicator.vertical: ScrollIndicator { }

            delegate: ItemDelegate {
                id: itemDelegate
                objectName: pane.group !== "" ? "itemDelegate" + pane.group : pane.rowNamePrefix + index
                text: " "
                padding: 0
                width: parent ? parent.width : 0
                height: dataColumn.implicitHeight
                onClicked: pane.entryClicked(modelData, index)

                ColumnLayout {
                    id: dataColumn
                    objectName: pane.columnName
                    parent: itemDelegate.contentItem
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0

                    RowLayout {
                        spacing: pane.pictureRole.length > 0 ? 20 : 0
                        Layout.topMargin: pane.pictureRole.length > 0 ? 5 : 3
                        Layout.bottomMargin: 3
                        Layout.fillWidth: true
                        Item {
                            width: pane.pictureRole.length > 0 ? pane.pictureSize : 0
                            height: pane.pictureSize
                            Layout.preferredWidth: width
                            Layout.preferredHeight: pane.pictureSize
                            Image {
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                                source: pane.pictureRole.length > 0 ? modelData[pane.pictureRole] : ""
                            }
                        }
                        LabelListButton {
                            text: modelData[pane.textRole]
                            font.pixelSize: pane.textPixelSize
                            wrapMode: Label.WordWrap
                            Layout.fillWidth: true
                        }
                    }
                    // the divider spans its own holder: it anchors itself to its parent's edges
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        HorizontalListDivider {
                            color: index === list.count - 1 ? "transparent" : primaryColor
                        }
                    }
                }
            }
        }
    }
}
