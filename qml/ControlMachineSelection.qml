import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// First page of a product workflow: the user picks a control of the product's list or one of
// the saved machines (which brings its control and unit). Saved machines are deleted here by
// swiping a row fully open and tapping it, and added through the host's machine input form.
// Each product declares its own page from this one (control list, value object, next page).
Page {
    id: page

    property string pageName: "ControlSelectionPage"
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

    function init() {
        console.log("Init done from " + pageName)
        if (machineModel.rowCount() > 0)
            buttonMachineList.isActive = true
        else
            buttonControlList.isActive = true
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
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
            appWindow.showToast("Not possible!")
            return
        }
        valueObject.setControlIndex(controlIndex)
        appWindow.indexOfMeasurement = machineModel.getUnit(row)
        controlChosen()
    }

    Component.onDestruction: cleanup()

    background: Rectangle {
        color: backgroundColor
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: column.height
        bottomMargin: 48
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollIndicator.vertical: ScrollIndicator { }

        Column {
            id: column
            width: flickable.width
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
                visibleBorderBottom: !paneControlList.visible
                onClicked: buttonMachineList.isActive = isActive
            }

            Pane {
                id: paneControlList
                objectName: "paneControlList"
                width: parent.width
                height: buttonControlList.isActive ? implicitHeight : 0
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
                visibleBorderTop: false
                onClicked: buttonControlList.isActive = isActive
            }

            Label {
                id: labelEmptyList
                objectName: "labelEmptyList"
                width: parent.width
                text: qsTr("\n\n\n\n\n\nMachine list is empty!") + myApp.translation
                horizontalAlignment: Text.AlignHCenter
                font.family: primaryFont.name
                font.italic: true
                font.bold: true
                font.pixelSize: 14
                color: primaryColor
                opacity: 0.5
                visible: buttonMachineList.isActive && machineListView.count === 0 && paneControlList.height === 0
            }

            Rectangle {
                id: machineList
                width: parent.width
                height: machineListView.contentHeight
                color: "white"
                visible: buttonMachineList.isActive && paneControlList.height === 0

                ListView {
                    id: machineListView
                    objectName: "machineListView"
                    anchors.fill: parent
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.VerticalFlick
                    model: machineModel

                    delegate: SwipeDelegate {
                        id: swipeDelegate
                        width: machineListView.width
                        padding: 0
                        text: " "

                        readonly property string nrText: model.nr !== "" ? "Nr: %1".arg(model.nr) + myApp.translation : ""
                        readonly property string manufacturerText: model.manufacturer !== ""
                            ? qsTr("\nManufacturer: %1").arg(model.manufacturer) + myApp.translation : ""
                        readonly property string locationText: model.location !== ""
                            ? qsTr("\nLocation: %1").arg(model.location) + myApp.translation : ""

                        onClicked: {
                            if (swipe.complete) {
                                removeAnimation.start()
                                database.removeMachineRecord(machineModel.getId(index))
                            } else {
                                page.chooseMachine(index)
                            }
                        }

                        SequentialAnimation {
                            id: removeAnimation
                            PropertyAction { target: swipeDelegate; property: "ListView.delayRemove"; value: true }
                            NumberAnimation { target: swipeDelegate; property: "height"; to: 0; easing.type: Easing.InOutQuad }
                            PropertyAction { target: swipeDelegate; property: "ListView.delayRemove"; value: false }
                            onStopped: machineModel.updateModel()
                        }

                        contentItem: Column {
                            LabelListButton {
                                objectName: "labelMachineName"
                                width: parent.width
                                text: qsTr("Name: %1 \nControl: %2").arg(model.name).arg(model.control) + myApp.translation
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
                                text: swipeDelegate.nrText + swipeDelegate.manufacturerText + swipeDelegate.locationText
                                wrapMode: Text.WordWrap
                                leftPadding: 20
                                rightPadding: 20
                            }
                            HorizontalListDivider {
                                color: index === machineListView.count - 1 ? "transparent" : primaryColor
                            }
                        }

                        swipe.left: deleteFeedback
                        swipe.right: deleteFeedback

                        Component {
                            id: deleteFeedback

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
                                    height: parent.height
                                    visible: parent.magnitude === 1

                                    LabelSubheading {
                                        width: parent.width
                                        text: qsTr("Delete Machine") + myApp.translation
                                        color: "white"
                                        font.family: primaryFont.name
                                        font.weight: Font.Medium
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
                                    id: imageItem
                                    readonly property bool isLeftPosition: swipeDelegate.swipe.position > 0
                                                                           || parent.magnitude === 1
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
                }
            }
        }
    }

    FloatingActionAddButton {
        id: buttonAddMachine
        objectName: "buttonAddMachine"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        imageSource: "qrc:/images/machine.png"
        backgroundColor: marketingGreen
        opacity: enabled ? 1.0 : 0.3
        visible: machineList.visible
        onClicked: {
            console.log("Add-Button clicked")
            page.machineFormLoader.active = true
        }
    }
}
