import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Vandrel.Settings 1.0
import "MachineRules.js" as MachineRules

// The settings destination: every control is bound to one value of the shared settings record and
// writes it back at once when the user changes it. The record reaches the settings file when the
// application quits or is suspended. Built at start and kept for the whole run.
InfoPageFrame {
    id: page
    objectName: "SettingsPage"

    property int myIndex: index
    pageName: "SettingsPage"
    property SettingsData settings: dataManager.settingsData()

    // The machine list of the default-machine box is read again when the page is shown, if its
    // last read failed.
    onVisibleChanged: {
        if (!visible)
            return
        contentWanted = true
        machineModel.ensureRead()
    }

    // The controls are made when the page is first shown, or in idle time before that when the
    // window asks for it (the drawer that leads here starts to open); once made, they stay.
    property bool contentWanted: false
    function makeContentAhead() {
        contentWanted = true
    }

    // What the record held when the page was last shown. Leaving the page with other values saves
    // them at once (the quit saves again), so that a save that fails is said while the user still
    // knows what was set. A file kept as it is, which the page says all along, is not tried.
    property string settingsWhenShown: ""
    Connections {
        target: page
        function onVisibleChanged() {
            var now = JSON.stringify(page.settings.toMap())
            var changed = !page.visible && page.settingsWhenShown !== "" && now !== page.settingsWhenShown
            page.settingsWhenShown = page.visible ? now : ""
            if (!changed || dataManager.settingsFileUnreadable || dataManager.settingsFileReadOnly)
                return
            if (!dataManager.saveSettingsNow())
                appWindow.showError(qsTr("Error:\nThe changes to the settings could not be saved") + myApp.translation)
        }
    }

    // Codes and native names are shown as they stand; the row is the index myApp.changeLanguage takes.
    ListModel {
        id: languageModel
        ListElement { name: "EN"; nativeName: "English" }
        ListElement { name: "DE"; nativeName: "Deutsch" }
        ListElement { name: "IT"; nativeName: "Italiano" }
        ListElement { name: "ES"; nativeName: "Español" }
        ListElement { name: "CZ"; nativeName: "Čeština" }
        ListElement { name: "HU"; nativeName: "Magyar" }
        ListElement { name: "JP"; nativeName: "日本語" }
        ListElement { name: "KR"; nativeName: "한국어" }
        ListElement { name: "RO"; nativeName: "Română" }
        ListElement { name: "RU"; nativeName: "Русский язык" }
        ListElement { name: "SK"; nativeName: "Slovensky" }
        ListElement { name: "PL"; nativeName: "Polski" }
        ListElement { name: "PT"; nativeName: "Português" }
        ListElement { name: "ZH"; nativeName: "中文" }
    }

    component SettingsSwitch: SwitchDelegate {
        id: switchControl
        Layout.fillWidth: true
        leftPadding: 20
        rightPadding: 20
        focusPolicy: Qt.NoFocus
        Material.accent: primaryColor
        contentItem: Text {
            rightPadding: switchControl.indicator.width + switchControl.spacing
            text: switchControl.text
            color: primaryColor
            font.family: primaryFont.name
            font.weight: Font.Light
            font.pixelSize: 15
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
        }
    }

    component RowLabel: LabelBody {
        leftPadding: 20
        Layout.alignment: Qt.AlignVCenter
    }

    // Face of the machine and language boxes: the choice above a second value in italics, the two
    // centred together beside the box's arrow; without a second value the choice alone is centred.
    // Both are shown as plain text, cut with an ellipsis where they are too long.
    component TwoLineFace: Item {
        property alias firstLine: first.text
        property alias secondLine: second.text
        implicitWidth: Math.max(first.implicitWidth, second.visible ? second.implicitWidth : 0) + lines.anchors.leftMargin
        implicitHeight: lines.implicitHeight + 20
        Column {
            id: lines
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0
            Text {
                id: first
                objectName: "faceFirstLine"
                width: parent.width
                textFormat: Text.PlainText
                font.family: primaryFont.name
                font.pixelSize: 15
                color: primaryColor
                elide: Text.ElideRight
            }
            LabelBody {
                id: second
                objectName: "faceSecondLine"
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                font.italic: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    // A row of the machine and language lists: a magenta bar marks the current choice. The lines
    // are plain text, cut with an ellipsis where they are too long for the list.
    component TwoLineDelegate: ItemDelegate {
        id: row
        property string firstLine
        property string secondLine
        padding: 0
        Rectangle {
            width: 8
            height: parent.height
            color: vandrelMagenta
            visible: row.highlighted
        }
        contentItem: Column {
            leftPadding: 20
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            Text {
                objectName: "rowFirstLine"
                width: parent.width - parent.leftPadding - parent.rightPadding
                textFormat: Text.PlainText
                text: row.firstLine
                font.family: primaryFont.name
                font.pixelSize: 15
                color: primaryColor
                elide: Text.ElideRight
            }
            LabelBody {
                objectName: "rowSecondLine"
                width: parent.width - parent.leftPadding - parent.rightPadding
                textFormat: Text.PlainText
                text: row.secondLine
                font.italic: true
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }

    Loader {
        id: contentLoader
        objectName: "settingsContent"
        Layout.fillWidth: true
        active: page.contentWanted
        // shown before they were made ahead (or while they still are): made at once
        asynchronous: !page.visible
        sourceComponent: ColumnLayout {
            spacing: 0

            // The four boxes share one width and stand in one column: 2 of 5 parts of the page, or
            // what the language box and the unit box need to show their texts whole (the native
            // name of the system language, "American English"), at most 3 of 5 parts.
            readonly property real boxWidth: Math.min(width * 3 / 5, Math.max(width * 2 / 5, unitFit.neededWidth,
                                                                              comboBoxLanguage.implicitWidth))

            ComboBoxFit {
                id: unitFit
                box: comboBoxMeasurementUnit
                texts: appWindow.measurementUnitModel.map(function (unit) { return unit.name })
            }

            // Makes the machine at `row` the default machine: its row, control and type go into the
            // settings (the rule for a row the list does not hold lives in MachineRules.js), and its name
            // and control into the face of the machine box. While the machine list cannot be read
            // (another program holds the database locked: the list then loses its rows, and the box
            // its current row) nothing is copied, so the settings keep their machine.
            function copyMachine(row) {
                if (!settings.enableDefaultMachine)
                    return
                var name = machineModel.getName(row)
                if (machineModel.readFailure !== 0)
                    return
                settings.defaultMachine = row
                MachineRules.followDefaultMachine(settings, machineModel)
                comboBoxDefaultMachine.machineName = name
                comboBoxDefaultMachine.controlName = machineModel.getControl(row)
            }

            ListPageHeader {
                Layout.fillWidth: true
                iconSource: "qrc:/images/x48/settings@4x.png"
                iconBottomMargin: 12
                headline: true
                title: qsTr("Settings") + myApp.translation
                titleObjectName: "settingsTitle"
            }

            // While the settings file is kept as it is (it cannot be read, or it or its folder is
            // read-only), nothing set here reaches it: said for as long as the page is there.
            LabelBody {
                objectName: "settingsNotSaved"
                Layout.fillWidth: true
                visible: dataManager.settingsFileUnreadable || dataManager.settingsFileReadOnly
                leftPadding: 20
                rightPadding: 20
                topPadding: 6
                bottomPadding: 6
                color: warningColor
                wrapMode: Text.WordWrap
                text: qsTr("Changes on this page are not saved: the settings file is left as it is") + myApp.translation
            }

            Pane {
                id: paneGeneralSettings
                Layout.fillWidth: true
                padding: 0
                topPadding: 6

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    SectionHeading { text: qsTr("General") + myApp.translation }

                    RowLayout {
                        Layout.fillWidth: true
                        RowLabel {
                            text: qsTr("Unit of measurement") + myApp.translation
                        }
                        // The unit names follow the language; the list itself never changes, so a change
                        // of language cannot reset the chosen unit.
                        LazyComboBox {
                            id: comboBoxMeasurementUnit
                            objectName: "comboBoxMeasurementUnit"
                            Layout.preferredWidth: boxWidth
                            Layout.rightMargin: 20
                            model: 2
                            currentIndex: settings.indexOfMeasurement
                            displayText: currentIndex >= 0 && currentIndex < appWindow.measurementUnitModel.length
                                         ? appWindow.measurementUnitModel[currentIndex].name : ""
                            delegate: ItemDelegate {
                                width: comboBoxMeasurementUnit.width
                                text: appWindow.measurementUnitModel[index].name
                                highlighted: comboBoxMeasurementUnit.highlightedIndex === index
                            }
                            // Only the user's choice is written: the box is made long after the
                            // start, when a machine may already have set the unit in use.
                            onActivated: {
                                settings.indexOfMeasurement = index
                                appWindow.indexOfMeasurement = index
                            }
                        }
                    }

                    SettingsSwitch {
                        id: switchDelegateEnableDefaultControl
                        objectName: "switchDelegateEnableDefaultControl"
                        text: qsTr("Set default control") + myApp.translation
                        checked: settings.enableDefaultControl
                        onCheckedChanged: {
                            settings.enableDefaultMachine = false
                            settings.enableDefaultControl = checked
                        }
                    }

                    Pane {
                        id: paneDefaultControl
                        objectName: "paneDefaultControl"
                        Layout.fillWidth: true
                        Layout.preferredHeight: switchDelegateEnableDefaultControl.checked ? implicitHeight : 0
                        Behavior on Layout.preferredHeight { SmoothedAnimation { } }
                        padding: 0
                        topPadding: 5
                        bottomPadding: 12
                        clip: true
                        visible: Layout.preferredHeight > 0

                        RowLayout {
                            width: parent.width
                            RowLabel {
                                text: qsTr("Default control") + myApp.translation
                            }
                            LazyComboBox {
                                id: comboBoxDefaultControl
                                objectName: "comboBoxDefaultControl"
                                Layout.preferredWidth: boxWidth
                                Layout.rightMargin: 20
                                model: appWindow.controlModel
                                textRole: "name"
                                currentIndex: settings.defaultControl
                                displayText: currentIndex < 0 ? qsTr("Select...") + myApp.translation : currentText
                                onCurrentIndexChanged: settings.defaultControl = currentIndex
                            }
                        }
                    }

                    SettingsSwitch {
                        id: switchDelegateEnableDefaultMachine
                        objectName: "switchDelegateEnableDefaultMachine"
                        text: qsTr("Set default machine") + myApp.translation
                        checked: settings.enableDefaultMachine
                        // True while a refused switch goes back off: that changes no setting.
                        property bool refusing: false
                        onCheckedChanged: {
                            if (refusing)
                                return
                            // Turned on by the user (not by the stored setting): without a machine
                            // there is nothing to make the default machine, and a machine list that
                            // cannot be read says why instead of being called empty.
                            var turnedOn = checked && !settings.enableDefaultMachine
                            if (turnedOn)
                                machineModel.ensureRead()
                            if (turnedOn && !MachineRules.defaultMachinePossible(machineModel)) {
                                refusing = true
                                checked = Qt.binding(function () { return settings.enableDefaultMachine })
                                refusing = false
                                // A list that cannot be read is a refusal of the database, said as
                                // every other one is; an empty list is only a hint.
                                if (machineModel.readFailure !== 0)
                                    appWindow.showDatabaseRefusal(machineModel.readFailure === 1, machineListNotice.text)
                                else
                                    appWindow.showToast(machineListNotice.text)
                                return
                            }
                            settings.enableDefaultControl = false
                            settings.enableDefaultMachine = checked
                        }
                        // Turned on by the user: choose the shown machine again, so that its control
                        // and type are copied.
                        onToggled: {
                            if (checked) {
                                var shown = comboBoxDefaultMachine.currentIndex
                                comboBoxDefaultMachine.currentIndex = -1
                                comboBoxDefaultMachine.currentIndex = shown
                                comboBoxDefaultMachine.currentIndex = Qt.binding(function () { return settings.defaultMachine })
                            }
                        }
                    }

                    // While the machine list cannot be read, says why, and reads it again now and
                    // then while the page is shown and the file is locked, so that the box fills
                    // by itself. Its text is also what a refused default-machine switch says.
                    ListNotice {
                        id: machineListNotice
                        objectName: "machineListNotice"
                        Layout.fillWidth: true
                        leftPadding: 20
                        rightPadding: 20
                        bottomPadding: 6
                        listModel: machineModel
                        emptyText: qsTr("Machine list is empty!") + myApp.translation
                        visible: failure !== 0
                    }

                    Pane {
                        id: paneDefaultMachine
                        objectName: "paneDefaultMachine"
                        Layout.fillWidth: true
                        Layout.preferredHeight: switchDelegateEnableDefaultMachine.checked ? implicitHeight : 0
                        Behavior on Layout.preferredHeight { SmoothedAnimation { } }
                        padding: 0
                        clip: true
                        visible: Layout.preferredHeight > 0

                        RowLayout {
                            width: parent.width
                            RowLabel {
                                text: qsTr("Default machine") + myApp.translation
                            }
                            LazyComboBox {
                                id: comboBoxDefaultMachine
                                objectName: "comboBoxDefaultMachine"

                                property string machineName: ""
                                property string controlName: ""

                                Layout.preferredWidth: boxWidth
                                Layout.rightMargin: 20
                                model: machineModel
                                databaseList: machineModel
                                textRole: "name"
                                currentIndex: settings.defaultMachine
                                displayText: currentIndex < 0 ? qsTr("Select...") + myApp.translation : currentText
                                contentItem: TwoLineFace {
                                    firstLine: comboBoxDefaultMachine.currentIndex <= 0 ? comboBoxDefaultMachine.displayText
                                                                                        : comboBoxDefaultMachine.machineName
                                    secondLine: comboBoxDefaultMachine.controlName
                                }
                                // the boxes' own raised face, as high as the two lines need
                                background.implicitHeight: 55
                                delegate: TwoLineDelegate {
                                    objectName: "delegateMachine"
                                    width: comboBoxDefaultMachine.popup.width
                                    highlighted: index === comboBoxDefaultMachine.currentIndex
                                    firstLine: model.name
                                    secondLine: model.control
                                }
                                onCurrentIndexChanged: copyMachine(currentIndex)
                                // Read again after it lost its rows (or read at last, after a start
                                // under a lock), the list shows the default machine again, and the
                                // face its name and control, which no copy could read before.
                                onCountChanged: {
                                    if (count === 0)
                                        return
                                    var shown = currentIndex
                                    currentIndex = Qt.binding(function () { return settings.defaultMachine })
                                    if (currentIndex === shown)
                                        copyMachine(currentIndex)
                                }
                            }
                        }
                    }
                }
            }

            Pane {
                id: paneTouchProbeSettings
                Layout.fillWidth: true
                padding: 0
                topPadding: 6

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    SectionHeading { text: qsTr("Touch Probes") + myApp.translation }

                    SettingsSwitch {
                        id: switchDimensionAbsolute
                        objectName: "switchDimensionAbsolute"
                        text: qsTr("Set absolute dimension") + myApp.translation
                        checked: settings.absoluteDimension
                        onCheckedChanged: {
                            settings.relativeDimension = false
                            settings.absoluteDimension = checked
                        }
                    }

                    SettingsSwitch {
                        id: switchDimensionRelative
                        objectName: "switchDimensionRelative"
                        text: qsTr("Set relative dimension") + myApp.translation
                        checked: settings.relativeDimension
                        onCheckedChanged: {
                            settings.absoluteDimension = false
                            settings.relativeDimension = checked
                        }
                    }
                }
            }

            Pane {
                id: paneLanguageSettings
                Layout.fillWidth: true
                padding: 0
                topPadding: 6
                bottomPadding: 6

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    SectionHeading { text: qsTr("Language") + myApp.translation }

                    RowLayout {
                        Layout.fillWidth: true
                        RowLabel {
                            id: labelComboBoxLanguage
                            text: qsTr("Selected language") + myApp.translation
                        }
                        LazyComboBox {
                            id: comboBoxLanguage
                            objectName: "comboBoxLanguage"
                            Layout.preferredWidth: boxWidth
                            Layout.rightMargin: 20
                            popupMargins: 60
                            model: languageModel
                            textRole: "name"
                            currentIndex: settings.language
                            displayText: currentIndex < 0 ? qsTr("System") + myApp.translation : currentText
                            contentItem: TwoLineFace {
                                firstLine: comboBoxLanguage.displayText
                                secondLine: comboBoxLanguage.currentIndex < 0 ? Qt.locale().nativeLanguageName
                                                                              : languageModel.get(comboBoxLanguage.currentIndex).nativeName
                            }
                            // the boxes' own raised face, as high as the two lines need
                            background.implicitHeight: 55
                            delegate: TwoLineDelegate {
                                objectName: "delegateLanguage"
                                width: comboBoxLanguage.popup.width
                                highlighted: index === comboBoxLanguage.currentIndex
                                firstLine: model.name
                                secondLine: model.nativeName
                            }
                            onCurrentIndexChanged: {
                                if (currentIndex !== settings.language)
                                    myApp.changeLanguage(currentIndex)
                            }
                        }
                    }
                }
            }

            // Kept in the settings record and its file, but nothing reads these values: never shown, so
            // never built.
            Loader {
                id: paneTensorflowSettings
                Layout.fillWidth: true
                visible: false
                active: visible
                sourceComponent: Pane {
                    padding: 0
                    topPadding: 6
                    bottomPadding: 6

                    ColumnLayout {
                        width: parent.width
                        spacing: 0

                        SectionHeading { text: qsTr("Tensorflow") + myApp.translation }

                        SettingsSwitch {
                            id: switchInferenceTime
                            text: qsTr("Show inference time") + myApp.translation
                            checked: settings.showInferenceTime
                            onCheckedChanged: settings.showInferenceTime = checked
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                id: labelMinimumConfidence
                                leftPadding: 20
                                text: qsTr("Min. confidence") + myApp.translation
                                font.pixelSize: 16
                                font.weight: Font.Light
                                color: primaryColor
                                wrapMode: Text.WordWrap
                            }
                            Slider {
                                id: slider
                                Layout.fillWidth: true
                                leftPadding: 5
                                rightPadding: 2
                                from: 0.0
                                to: 1.0
                                stepSize: 0.01
                                value: settings.minimumConfidence
                                onValueChanged: settings.minimumConfidence = value
                                background: Rectangle {
                                    x: slider.leftPadding
                                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                                    implicitWidth: 200
                                    implicitHeight: 4
                                    width: slider.availableWidth
                                    height: implicitHeight
                                    radius: 2
                                    color: "#bdbebf"
                                    Rectangle {
                                        width: slider.visualPosition * parent.width
                                        height: parent.height
                                        color: "#e2007a"
                                        radius: 2
                                    }
                                }
                                handle: Rectangle {
                                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                                    implicitWidth: 26
                                    implicitHeight: 26
                                    radius: 13
                                    color: slider.pressed ? "#f0f0f0" : "#f6f6f6"
                                    border.color: "#bdbebf"
                                }
                            }
                            Label {
                                id: labelSliderValue
                                leftPadding: 5
                                rightPadding: 20
                                text: Math.round(slider.value * 100) + "%"
                                font.pixelSize: 16
                                font.weight: Font.Light
                                color: primaryColor
                            }
                        }
                    }
                }
            }
        }
    }
}
