import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Vandrel.Data 1.0
import "MachineRules.js" as MachineRules

// Form to add a machine to the machine list or to edit a stored one. The host opens it through
// its loader (setting the edit-mode members first when a machine is to be edited) and pops it.
LoggedPage {
    id: page

    pageName: "MachineInputPage"
    property string titleName: machineEditMode ? "Edit machine" : "Add machine"
    property bool dbInsertOk: false
    property bool dbUpdateOk: false
    property bool machineEditMode: false
    property int machineIndex: 0
    property int machineID: 0
    property string machineNr: ""
    property string machineName: ""
    property string machineManufacturer: ""
    property int machineType: 0
    property string machineUnit: ""
    property string machineControl: ""
    property int machineControlIndex: 0
    property string machineLocation: ""

    // The labels stand in one column of 2 of 5 parts of a row, or wider where a word of a label
    // cannot wrap in less ("Местоположение"), so that no label runs into its field.
    readonly property real labelWordsWidth: Math.max(labelNr.wordsWidth, labelName.wordsWidth,
                                                     labelManufacturer.wordsWidth, labelLocation.wordsWidth,
                                                     labelType.wordsWidth, labelControl.wordsWidth,
                                                     labelUnit.wordsWidth)

    component FormLabel: LabelBody {
        id: formLabel
        // the width of its longest word, with its padding
        readonly property real wordsWidth: Math.max.apply(null, text.split(/\s+/).map(function (word) {
            return words.advanceWidth(word)
        })) + leftPadding + rightPadding
        wrapMode: Text.WordWrap
        leftPadding: 10
        rightPadding: 10
        Layout.fillWidth: false
        Layout.preferredWidth: Math.max((parent.width - parent.spacing) * 2 / 5, page.labelWordsWidth)
        FontMetrics {
            id: words
            font: formLabel.font
        }
    }

    focus: true
    Material.background: backgroundColor
    Material.accent: primaryColor

    function init() {
        logInit()
        appWindow.hideBottomBar = true
        if (machineEditMode) {
            nrTextField.text = machineModel.getNr(machineIndex)
            nameTextField.text = machineModel.getName(machineIndex)
            manufacturerTextField.text = machineModel.getManufacturer(machineIndex)
            typeComboBox.currentIndex = machineModel.getType(machineIndex)
            measurementUnitComboBox.currentIndex = machineModel.getUnit(machineIndex)
            controlComboBox.currentIndex = machineModel.getControlIndex(machineIndex)
            locationTextField.text = machineModel.getLocation(machineIndex)
        }
    }

    function resetFocus() {
        nrTextField.focus = false
        nameTextField.focus = false
        manufacturerTextField.focus = false
        locationTextField.focus = false
    }

    function clearInputs() {
        nrTextField.text = ""
        nameTextField.text = ""
        manufacturerTextField.text = ""
        locationTextField.text = ""
        typeComboBox.currentIndex = -1
        controlComboBox.currentIndex = -1
        measurementUnitComboBox.currentIndex = 0
    }

    // The footer's state is reset before the form can be popped: popping releases the form.
    function save() {
        resetFocus()
        if (nameTextField.text.length === 0) {
            footerButtons.buttonClicked = footerButtons.buttonRESET
            appWindow.showError(qsTr("Entry missing: Please enter something into the 'Name' field") + myApp.translation,
                                nameTextField)
            return
        }
        if (controlComboBox.currentIndex < 0) {
            footerButtons.buttonClicked = footerButtons.buttonRESET
            appWindow.showError(qsTr("Entry missing: Please choose a control from the box") + myApp.translation,
                                controlComboBox)
            return
        }

        machineNr = nrTextField.text.trim()
        machineName = nameTextField.text.trim()
        machineManufacturer = manufacturerTextField.text.trim()
        machineType = typeComboBox.currentIndex
        machineUnit = measurementUnitComboBox.currentIndex
        machineControl = controlComboBox.currentText
        machineControlIndex = controlComboBox.currentIndex
        machineLocation = locationTextField.text.trim()

        dbInsertOk = false
        dbUpdateOk = false
        var editing = machineEditMode
        var outcome
        if (editing) {
            outcome = database.changeMachine(machineID, machineNr, machineName, machineManufacturer,
                                             machineType, parseInt(machineUnit), machineControl,
                                             machineControlIndex, machineLocation)
            dbUpdateOk = outcome === DataBase.Done
            // A failed update keeps the form editing the same machine, so that the next Save
            // does not store it a second time. A machine that another program removed meanwhile
            // cannot be changed any more: the form keeps what was typed, and the next Save adds
            // it as a new machine.
            if (dbUpdateOk || outcome === DataBase.Gone)
                machineEditMode = false
            if (dbUpdateOk)
                MachineRules.machineEdited(dataManager.settingsData(), machineIndex, machineControlIndex,
                                           machineType)
        } else {
            outcome = database.addMachine([machineNr, machineName, machineManufacturer, machineType,
                                           parseInt(machineUnit), machineControl, machineControlIndex,
                                           machineLocation])
            dbInsertOk = outcome === DataBase.Done
        }
        footerButtons.buttonClicked = footerButtons.buttonRESET

        // A refused save keeps the form open with what was typed.
        var failure = editing ? qsTr("Error:\nThe machine could not be updated")
                              : qsTr("Error:\nThe machine could not be saved")
        if (!appWindow.reportWrite(outcome, failure + myApp.translation))
            return
        appWindow.showSuccessful(editing ? qsTr("Machine updated") + myApp.translation
                                         : qsTr("Machine saved") + myApp.translation)
        clearInputs()
        navPane.popOnePage()
    }

    function cancel() {
        resetFocus()
        clearInputs()
        machineEditMode = false
        footerButtons.buttonClicked = footerButtons.buttonRESET
        navPane.popOnePage()
    }

    Flickable {
        id: flickable
        objectName: "machineFormFlickable"
        anchors.fill: parent
        // the rows never show under the footer bar
        clip: true
        contentHeight: contentPane.implicitHeight
        bottomMargin: 40
        boundsBehavior: Flickable.OvershootBounds
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: contentPane
            width: flickable.width
            padding: 0

            ColumnLayout {
                width: parent.width
                spacing: 0

                LabelBody {
                    text: qsTr("Please add your machine data:") + myApp.translation
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 20
                    bottomPadding: 20
                }

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    HorizontalDivider { }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    LabelSubheading {
                        text: qsTr("Machine Data") + myApp.translation
                        color: primaryColor
                        wrapMode: Text.WordWrap
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelNr
                        text: qsTr("Nr") + myApp.translation
                    }
                    MachineTextField {
                        id: nrTextField
                        objectName: "nrTextField"
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelName
                        text: qsTr("Name*") + myApp.translation
                    }
                    MachineTextField {
                        id: nameTextField
                        objectName: "nameTextField"
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelManufacturer
                        text: qsTr("Manufacturer") + myApp.translation
                    }
                    MachineTextField {
                        id: manufacturerTextField
                        objectName: "manufacturerTextField"
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelLocation
                        text: qsTr("Location") + myApp.translation
                    }
                    MachineTextField {
                        id: locationTextField
                        objectName: "locationTextField"
                    }
                }

                RowLayout {
                    visible: false
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelType
                        text: qsTr("Type") + myApp.translation
                    }
                    ComboBox {
                        id: typeComboBox
                        objectName: "typeComboBox"
                        Layout.preferredWidth: 3
                        Layout.fillWidth: true
                        Material.accent: vandrelMagenta
                        Material.background: "white"
                        model: appWindow.machineTypeModel
                        textRole: "name"
                        currentIndex: -1
                        displayText: currentIndex < 0 ? qsTr("Choose a machine type") + myApp.translation : currentText
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    FormLabel {
                        id: labelControl
                        text: qsTr("Control*") + myApp.translation
                    }
                    ComboBox {
                        id: controlComboBox
                        objectName: "controlComboBox"
                        Layout.preferredWidth: 3
                        Layout.fillWidth: true
                        Material.accent: vandrelMagenta
                        Material.background: "white"
                        model: appWindow.controlModel
                        textRole: "name"
                        currentIndex: -1
                        displayText: currentIndex < 0 ? qsTr("Choose a control") + myApp.translation : currentText
                    }
                }

                RowLayout {
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 10
                    Layout.bottomMargin: 20
                    FormLabel {
                        id: labelUnit
                        text: qsTr("Unit of measurement") + myApp.translation
                    }
                    ComboBox {
                        id: measurementUnitComboBox
                        objectName: "measurementUnitComboBox"
                        Layout.preferredWidth: 3
                        Layout.fillWidth: true
                        Material.accent: vandrelMagenta
                        Material.background: "white"
                        model: appWindow.measurementUnitModel
                        textRole: "name"
                        currentIndex: appWindow.indexOfMeasurement
                    }
                }

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    HorizontalDivider { }
                }
            }
        }
    }

    footer: FooterCancelSave {
        id: footerButtons
        objectName: "footerButtons"
        rightPadding: 20
        bottomPadding: Qt.platform.os === "ios" && Screen.height === 812 ? 54 : 20
        onButtonClickedChanged: {
            if (buttonClicked === buttonSAVE)
                page.save()
            else if (buttonClicked === buttonCANCEL)
                page.cancel()
        }
    }
}
