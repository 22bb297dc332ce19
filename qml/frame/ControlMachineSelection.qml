import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "CallText.js" as CallText
import "MachineRules.js" as MachineRules

// First page of a product workflow: the user picks a control of the product's list or one of
// the saved machines (which brings its control and unit). Saved machines are deleted here by
// swiping a row fully open and tapping it, and added through the host's machine input form.
// Each product declares its own page from this one (control list, value object, next page).
LoggedPage {
    id: page

    pageName: "ControlSelectionPage"
    property string titleName: qsTr("Control selection") + myApp.translation

    // The product's control list: an array of { name }.
    property var controlList: []
    // The product's value object; receives the control index of the product's list.
    property var valueObject: null
    // Entry of the full control list that the product cannot serve (-1: it serves all).
    property int missingControl: -1
    // The host's loader of the machine input form.
    property var machineFormLoader: null

    // A control or machine was chosen: the product goes on to its next page.
    signal controlChosen()

    // The open accordion group: exactly one of the two once init() has run.
    property bool controlsOpen: false
    property bool machinesOpen: false
    // True once the controls pane has folded away: only then does the machine list show.
    readonly property bool controlsFolded: machineListView.headerItem ? machineListView.headerItem.controlsFolded : true
    readonly property bool machinesShown: machinesOpen && controlsFolded

    function init() {
        logInit()
        machineModel.ensureRead()
        if (machineModel.rowCount() > 0)
            machinesOpen = true
        else
            controlsOpen = true
    }

    // A header click swaps the groups: the clicked one opens when it was closed, and the other
    // one takes the state the clicked one had.
    function toggleGroup(controls) {
        var wasOpen = controls ? controlsOpen : machinesOpen
        controlsOpen = controls ? !wasOpen : wasOpen
        machinesOpen = controls ? wasOpen : !wasOpen
    }

    // Index of the product's control list for an index c of the full control list; -1 when
    // the product has no such control.
    function productControlIndex(c) {
        if (missingControl < 0 || c < missingControl)
            return c
        return c === missingControl ? -1 : c - 1
    }

    function chooseControl(index) {
        valueObject.setControlIndex(index)
        appWindow.indexOfMeasurement = appWindow.settings.indexOfMeasurement
        controlChosen()
    }

    function chooseMachine(row) {
        var controlIndex = productControlIndex(machineModel.getControlIndex(row))
        if (controlIndex < 0) {
            appWindow.showToast(qsTr("Not possible!") + myApp.translation)
            return
        }
        valueObject.setControlIndex(controlIndex)
        appWindow.indexOfMeasurement = machineModel.getUnit(row)
        controlChosen()
    }

    // A machine list whose last read failed is read again each time the page is shown.
    onVisibleChanged: {
        if (visible)
            machineModel.ensureRead()
    }

    background: Rectangle {
        color: backgroundColor
    }

    // The page scrolls as a whole: the instruction, both group headers and the control list are the
    // list's header, the machines its rows, made only while they are on screen.
    ListView {
        id: machineListView
        objectName: "machineListView"
        anchors.fill: parent
        // the last machine can be scrolled clear of the add button
        bottomMargin: addButtonLoader.item ? addButtonLoader.item.clearance : 0
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollIndicator.vertical: ScrollIndicator { }
        model: page.machinesShown && machineModel.readFailure === 0 ? machineModel : null

        header: Column {
            readonly property bool controlsFolded: paneControlList.height === 0

            width: machineListView.width
            spacing: 0

            LabelBody {
                width: parent.width
                text: qsTr("Please select your control:") + myApp.translation
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                topPadding: 20
                bottomPadding: 20
            }

            ButtonListView {
                id: buttonControlList
                objectName: "buttonControlList"
                width: parent.width
                text: qsTr("Controls") + myApp.translation
                isActive: page.controlsOpen
                toggleOnTap: false
                visibleBorderBottom: !paneControlList.visible
                onClicked: page.toggleGroup(true)
            }

            Pane {
                id: paneControlList
                objectName: "paneControlList"
                width: parent.width
                height: page.controlsOpen ? implicitHeight : 0
                visible: height > 0
                padding: 0
                clip: true
                background: Rectangle {
                    color: "white"
                }

                Behavior on height {
                    SmoothedAnimation { duration: 500 }
                }

                ListView {
                    id: controlListView
                    objectName: "controlListView"
                    width: parent.width
                    implicitHeight: contentHeight
                    height: contentHeight
                    interactive: false
                    model: page.controlList

                    delegate: ItemDelegate {
                        width: controlListView.width
                        padding: 0
                        text: " "
                        onClicked: page.chooseControl(index)

                        contentItem: Column {
                            LabelListButton {
                                width: parent.width
                                height: Math.max(35, implicitHeight)
                                text: modelData.name
                                wrapMode: Text.WordWrap
                                verticalAlignment: Text.AlignVCenter
                                leftPadding: 20
                                rightPadding: 20
                                topPadding: 3
                                bottomPadding: 3
                            }
                            HorizontalListDivider {
                                color: index === controlListView.count - 1 ? "transparent" : primaryColor
                            }
                        }
                    }
                }
            }

            ButtonListView {
                id: buttonMachineList
                objectName: "buttonMachineList"
                width: parent.width
                text: qsTr("Machines") + myApp.translation
                isActive: page.machinesOpen
                toggleOnTap: false
                visibleBorderTop: false
                onClicked: page.toggleGroup(false)
            }

            ListNotice {
                objectName: "labelEmptyList"
                width: parent.width
                listModel: machineModel
                view: machineListView
                count: machineListView.count
                emptyText: qsTr("\n\n\n\n\n\nMachine list is empty!") + myApp.translation
                failurePrefix: "\n\n\n\n\n\n"
                visible: page.machinesShown && showing
            }
        }

        delegate: SwipeDeleteRow {
            id: swipeDelegate
            width: machineListView.width
            deleteText: qsTr("Delete Machine") + myApp.translation
            lastRow: index === machineListView.count - 1
            Material.background: "white"

            readonly property string nrText: model.nr !== "" ? "Nr: %1".arg(model.nr) + myApp.translation : ""
            readonly property string manufacturerText: model.manufacturer !== ""
                ? qsTr("\nManufacturer: %1").arg(model.manufacturer) + myApp.translation : ""
            readonly property string locationText: model.location !== ""
                ? qsTr("\nLocation: %1").arg(model.location) + myApp.translation : ""

            onOpened: page.chooseMachine(index)
            onDeleteRequested: deletionDone(MachineRules.removeMachine(database, machineModel,
                                                                       dataManager.settingsData(), index))

            LabelListButton {
                objectName: "labelMachineName"
                width: parent.width
                textFormat: Text.PlainText
                // one pass over the template: a "%2" typed into the name stays as typed
                text: CallText.fill(qsTr("Name: %1 \nControl: %2") + myApp.translation,
                                    [model.name, model.control])
                font.family: primaryFont.name
                font.weight: Font.Medium
                wrapMode: Text.WordWrap
                leftPadding: 20
                rightPadding: 20
                topPadding: 6
            }
            Item {
                width: 1
                height: 6
            }
            LabelBody {
                objectName: "labelMachineDetails"
                width: parent.width
                textFormat: Text.PlainText
                text: swipeDelegate.nrText + swipeDelegate.manufacturerText + swipeDelegate.locationText
                wrapMode: Text.WordWrap
                leftPadding: 20
                rightPadding: 20
            }
        }
    }

    // The add button shows only with the machine list. Its shadowed circle is costly to make, so it
    // is made when the machine group first opens, in the idle time of the controls' fold, and not
    // with the page, whose first visit mostly shows the controls; made at once when the list shows
    // before it is ready. Kept from then on.
    property bool addButtonMade: false

    Loader {
        id: addButtonLoader
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        active: page.machinesOpen || page.addButtonMade
        asynchronous: !page.machinesShown
        visible: page.machinesShown
        // by name, not as a type of this page: the effects of its circle load when it is made
        source: "FloatingActionAddButton.qml"
        onLoaded: {
            page.addButtonMade = true
            item.objectName = "buttonAddMachine"
            item.bottomGap = Qt.binding(function () { return addButtonLoader.anchors.bottomMargin })
            item.imageSource = "qrc:/images/machine.png"
            item.backgroundColor = Qt.binding(function () { return marketingGreen })
            item.opacity = Qt.binding(function () { return item.enabled ? 1.0 : 0.3 })
            item.clicked.connect(function () {
                console.log("Add-Button clicked")
                // A file known to take no write says so before the user types a machine it would
                // refuse.
                if (!appWindow.mayTryWrite())
                    return
                page.machineFormLoader.active = true
            })
        }
    }
}
