import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15

// A white ComboBox whose drop-down list makes its rows only while it is open, so that a page
// built at start pays nothing for lists that are rarely opened.
ComboBox {
    id: control

    // Distance the open list keeps from the window's top and bottom edges.
    property real popupMargins: 12
    // The open list may be wider than the box (it then grows to the left, the box's right edge
    // staying where it is), so that long entries show whole.
    property real popupMinimumWidth: 0
    // The box's model when it is a list over the database (machineModel): while that cannot be
    // read, the open list says why in place of its rows and fills by itself once another
    // program's lock is gone.
    property var databaseList: null

    Material.background: "white"

    popup: Popup {
        id: listPopup
        objectName: "comboPopup"
        y: 0
        width: Math.max(control.width, control.popupMinimumWidth)
        x: control.width - width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        transformOrigin: Item.Top
        topMargin: control.popupMargins
        bottomMargin: control.popupMargins
        topPadding: 8
        bottomPadding: 8
        leftPadding: 0
        rightPadding: 0

        contentItem: ListView {
            objectName: "comboList"
            clip: true
            implicitHeight: contentHeight
            model: listPopup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            header: control.databaseList ? failureNotice : null
            ScrollIndicator.vertical: ScrollIndicator { }
        }

        background: Rectangle {
            radius: 2
            color: "white"
            border.color: "#dddddd"
        }
    }

    Component {
        id: failureNotice

        ListNotice {
            objectName: "comboListNotice"
            width: ListView.view ? ListView.view.width : 0
            padding: 12
            listModel: control.databaseList
            visible: failure !== 0
            // Not from `visible`, which follows the popup, whose height follows this header.
            height: failure !== 0 ? implicitHeight : 0
        }
    }
}
