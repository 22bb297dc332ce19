import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import "MachineRules.js" as MachineRules

// The list of the user's machines, first page of the machines destination: a tap on a row opens
// the machine form on it, the add button opens it empty, a fully swiped row is deleted by a tap.
// Without machines, or while the database cannot be read, the page says so. Reaches
// `updateMachineDetailPage` and `loaderMachineInputPage` of the destination by name.
LoggedPage {
    id: page

    pageName: "MachinesPage"

    clip: true
    Material.background: backgroundColor

    function init() {
        logInit()
        machineModel.ensureRead()
    }

    // A list whose last read failed is read again each time it is shown.
    onVisibleChanged: {
        if (visible)
            machineModel.ensureRead()
    }

    header: ListPageHeader {
        iconSource: "qrc:/images/x48/machine@4x.png"
        title: qsTr("My Machines") + myApp.translation
        titleObjectName: "machinesTitle"
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ListView {
        id: machinesListView
        objectName: "machinesListView"
        anchors.fill: parent
        // the last machine can be scrolled clear of the add button
        bottomMargin: buttonAddMachine.clearance
        clip: true
        focus: true
        visible: notice.failure === 0
        model: machineModel
        delegate: machineRowSwipeComponent
        ScrollIndicator.vertical: ScrollIndicator { }
        Material.background: "white"
    }

    ListNotice {
        id: notice
        objectName: "machinesNotice"
        anchors.centerIn: parent
        width: parent.width - 40
        listModel: machineModel
        view: machinesListView
        count: machinesListView.count
        emptyText: qsTr("No machines yet.\nTap the + button to add one.") + myApp.translation
    }

    Component {
        id: machineRowSwipeComponent

        SwipeDeleteRow {
            id: row
            width: machinesListView.width
            deleteText: qsTr("Delete Machine") + myApp.translation
            lastRow: index === machinesListView.count - 1

            onOpened: {
                console.log("Machine edit mode")
                updateMachineDetailPage(model.id, index)
            }
            onDeleteRequested: deletionDone(MachineRules.removeMachine(database, machineModel,
                                                                       dataManager.settingsData(), index))

            LabelBody {
                objectName: "labelName"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Name: %1").arg(model.name) + myApp.translation
                font.pixelSize: 16
                font.weight: Font.Medium
                leftPadding: 20
                rightPadding: 20
                topPadding: 6
            }
            LabelBody {
                objectName: "labelControl"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Control: %1").arg(model.control) + myApp.translation
                font.pixelSize: 16
                font.weight: Font.Medium
                leftPadding: 20
                rightPadding: 20
            }
            LabelBody {
                objectName: "labelNr"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Nr: %1").arg(model.nr || "") + myApp.translation
                font.italic: true
                leftPadding: 20
                rightPadding: 20
            }
            LabelBody {
                objectName: "labelManufacturer"
                width: parent.width
                visible: String(model.manufacturer || "").length > 0
                textFormat: Text.PlainText
                text: qsTr("Manufacturer: %1").arg(model.manufacturer || "") + myApp.translation
                font.italic: true
                leftPadding: 20
                rightPadding: 20
            }
            LabelBody {
                objectName: "labelLocation"
                width: parent.width
                visible: String(model.location || "").length > 0
                textFormat: Text.PlainText
                text: qsTr("Location: %1").arg(model.location || "") + myApp.translation
                font.italic: true
                leftPadding: 20
                rightPadding: 20
                bottomPadding: 6
            }
        }
    }

    FloatingActionButton {
        id: buttonAddMachine
        objectName: "addMachineButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: Qt.platform.os === "ios" && Screen.height === 812 ? 54 : 20
        imageSource: "qrc:/images/add.png"
        backgroundColor: marketingGreen
        opacity: enabled ? 1.0 : 0.3
        onClicked: {
            console.log("Add-Button clicked")
            // A file known to take no write says so before the user types a machine it would refuse.
            if (!appWindow.mayTryWrite())
                return
            loaderMachineInputPage.active = true
        }
    }
}
