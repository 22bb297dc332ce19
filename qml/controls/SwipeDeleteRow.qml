import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// A list row that is deleted by swiping it fully open to either side and tapping it; swiping it
// back closes it without effect. A tap on a row that is not fully open is an ordinary click.
// The row's texts go into its column (children of the row); the divider under them is the
// row's own. On a delete tap the row collapses at once and emits `deleteRequested()`, where
// the page removes the database row, which takes it out of the list's model, and hands the
// outcome of the deletion to deletionDone(); the row stays in the list until it has collapsed. A row
// that the model still holds when it has collapsed (its deletion failed) comes back at full
// height, closed.
SwipeDelegate {
    id: swipeDelegate

    // "Delete Machine", "Delete Favorite": the heading behind a fully open row.
    property string deleteText: ""
    // The last row of the list shows no divider.
    property bool lastRow: false
    default property alias rowContent: dataColumn.data
    // A collapsing row takes no second tap: its database row is already gone.
    property bool deleting: false
    // Set when the model has taken the row out.
    property bool removed: false

    signal opened()
    signal deleteRequested()

    // `outcome`: how the deletion went (a DataBase.WriteOutcome); a refused one says why.
    function deletionDone(outcome) {
        appWindow.reportWrite(outcome, qsTr("DataBase remove error") + myApp.translation)
    }

    padding: 0
    text: " "
    down: pressed || swipe.complete

    onClicked: {
        if (deleting)
            return
        if (swipe.complete) {
            deleting = true
            // Kept in the list while it collapses, even when the model drops it at once.
            ListView.delayRemove = true
            removeAnimation.start()
            deleteRequested()
        } else {
            opened()
        }
    }

    ListView.onRemove: removed = true

    SequentialAnimation {
        id: removeAnimation
        NumberAnimation { target: swipeDelegate; property: "height"; to: 0; easing.type: Easing.InOutQuad }
        PropertyAction { target: swipeDelegate; property: "ListView.delayRemove"; value: false }
        onStopped: {
            if (swipeDelegate.removed)
                return
            swipeDelegate.height = undefined
            swipeDelegate.swipe.close()
            swipeDelegate.deleting = false
        }
    }

    contentItem: Column {
        objectName: "dataColumn"
        spacing: 0

        Column {
            id: dataColumn
            width: parent.width
            spacing: 0
        }
        HorizontalListDivider {
            objectName: "rowDivider"
            color: swipeDelegate.lastRow ? "transparent" : primaryColor
        }
    }

    swipe.left: behindComponent
    swipe.right: behindComponent

    Component {
        id: behindComponent

        Rectangle {
            readonly property real magnitude: Math.abs(swipeDelegate.swipe.position)
            width: swipeDelegate.width
            height: swipeDelegate.height
            color: magnitude > 0.3
                   ? Material.color(Material.Red, swipeDelegate.pressed ? Material.Shade300 : Material.Shade500)
                   : Material.color(Material.Grey)

            Column {
                objectName: "columnDeleteHint"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                visible: parent.magnitude === 1

                LabelSubheading {
                    width: parent.width
                    text: swipeDelegate.deleteText
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 12
                }
                LabelBody {
                    width: parent.width
                    text: qsTr("Swipe back to cancel") + myApp.translation
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    bottomPadding: 12
                }
            }

            Image {
                objectName: "imageItem"
                readonly property bool isLeftPosition: swipeDelegate.swipe.position > 0 || parent.magnitude === 1
                width: 36
                height: 36
                anchors.verticalCenter: parent.verticalCenter
                x: isLeftPosition ? 42 - width / 2 : parent.width - 42 - width / 2
                source: "qrc:/images/x48/delete@4x.png"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
