import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0

// Three-dimensional tool-setting workflow: what to measure on the chosen drilling or milling
// tool. Drill, tap and engraving mill go straight on from the group headers; the other tools
// choose the length or the length and the radius in the lists.
WorkflowPage {
    id: page
    objectName: "zProbe3DMeasurementSelectionPage"

    pageName: "ZProbe3DMeasurementSelectionPage"
    property string titleName: qsTr("Measurement selection") + myApp.translation
    // Taken from toolZProbe by init(), also on a page made ahead of its push.
    property int toolNr: 0
    property string toolName
    property SettingsData settings: dataManager.settingsData()
    readonly property int drillToolNr: 10100
    readonly property int tapToolNr: 10200
    readonly property int ballNoseMillNr: 20200
    readonly property int engravingMillNr: 20800

    property var initialMeasurementModel: [
        { measurementName: qsTr("Length") + myApp.translation, measurementNr: 11 },
        { measurementName: qsTr("Length + Radius") + myApp.translation, measurementNr: 13 }
    ]
    property var wearMeasurementModel: [
        { measurementName: qsTr("Length") + myApp.translation, measurementNr: 21 },
        { measurementName: qsTr("Length + Radius") + myApp.translation, measurementNr: 23 }
    ]
    property var breakageDetectionModel: [
        { measurementName: qsTr("Length") + myApp.translation, measurementNr: 33 },
        { measurementName: qsTr("Length + Radius") + myApp.translation, measurementNr: 34 }
    ]

    focus: true
    Material.background: backgroundColor

    function init() {
        logInit()
        toolNr = toolZProbe.getNr()
        toolName = toolZProbe.getName()
    }

    function cleanup() {
        if (!logCleanup())
            return
        toolZProbe.setNr(0)
        toolZProbe.setMeasurementNr(0)
    }

    // The tool over the probe on the table, as on the one-dimensional measurement page.
    function picture(kind) {
        return toolNr ? "qrc:/images/measurements/probe_" + kind + toolNr + ".png" : ""
    }

    // Drill, tap and engraving mill measure without a list.
    function isDirectTool() {
        return toolNr === drillToolNr || toolNr === tapToolNr || toolNr === engravingMillNr
    }

    // The measurements that need no data open the cycle page on a road one step shorter, with
    // no tool-offset decision of an earlier road left behind.
    function openCyclePageDirectly() {
        myApp.setMaxStepNr(settings.enableDefaultControl || settings.enableDefaultMachine ? 4 : 5)
        loaderZProbe3DCyclePage.noOptionalHDParams = false
        loaderZProbe3DCyclePage.active = true
    }

    function chooseInitialMeasurement(measurementNr) {
        toolZProbe.setMeasurementNr(measurementNr)
        if (toolNr === ballNoseMillNr && toolZProbe.getMeasurementNr() === 11)
            openCyclePageDirectly()
        else
            loaderZProbe3DInputPage.active = true
    }

    function chooseMeasurement(measurementNr) {
        toolZProbe.setMeasurementNr(measurementNr)
        loaderZProbe3DInputPage.active = true
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: root
            anchors.fill: parent
            padding: 0

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                LabelBody {
                    objectName: "toolLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    // the series' own name: the same in every language
                    text: "Halvik/Dunmore Tool: %1".arg(page.toolName)
                    font.bold: true
                    font.weight: Font.Bold
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 10
                    leftPadding: 10
                    rightPadding: 10
                }
                LabelBody {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Please select the measurement:") + myApp.translation
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 5
                    bottomPadding: 10
                }

                ButtonMeasurementListView {
                    id: buttonListInitialMeasurement
                    objectName: "buttonListInitialMeasurement"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Initial measurement") + myApp.translation
                    sourceImage: page.picture("initial_measurement_")
                    visibleBorderBottom: false
                    onClicked: {
                        if (page.isDirectTool()) {
                            toolZProbe.setMeasurementNr(10)
                            // stays closed: the header toggles itself after this handler
                            isActive = true
                            page.openCyclePageDirectly()
                        }
                        buttonListWearMeasurement.isActive = false
                        buttonListBreakageDetection.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneInitialMeasurementList
                    objectName: "paneInitialMeasurementList"
                    expanded: buttonListInitialMeasurement.isActive
                    model: page.initialMeasurementModel
                    textRole: "measurementName"
                    onEntryClicked: page.chooseInitialMeasurement(entry.measurementNr)
                }

                ButtonMeasurementListView {
                    id: buttonListWearMeasurement
                    objectName: "buttonListWearMeasurement"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Wear measurement") + myApp.translation
                    sourceImage: page.picture("wear_measurement_")
                    visibleBorderBottom: false
                    onClicked: {
                        if (page.isDirectTool()) {
                            toolZProbe.setMeasurementNr(20)
                            isActive = true
                            loaderZProbe3DInputPage.active = true
                        }
                        buttonListInitialMeasurement.isActive = false
                        buttonListBreakageDetection.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneWearMeasurementList
                    objectName: "paneWearMeasurementList"
                    expanded: buttonListWearMeasurement.isActive
                    model: page.wearMeasurementModel
                    textRole: "measurementName"
                    onEntryClicked: page.chooseMeasurement(entry.measurementNr)
                }

                ButtonMeasurementListView {
                    id: buttonListBreakageDetection
                    objectName: "buttonListBreakageDetection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Breakage detection") + myApp.translation
                    sourceImage: page.picture("breakage_detection_")
                    visibleBorderBottom: true
                    onClicked: {
                        if (page.isDirectTool()) {
                            toolZProbe.setMeasurementNr(30)
                            isActive = true
                            loaderZProbe3DInputPage.active = true
                        }
                        buttonListInitialMeasurement.isActive = false
                        buttonListWearMeasurement.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneBreakageDetectionList
                    objectName: "paneBreakageDetectionList"
                    expanded: buttonListBreakageDetection.isActive
                    model: page.breakageDetectionModel
                    textRole: "measurementName"
                    onEntryClicked: page.chooseMeasurement(entry.measurementNr)
                }
            }
        }
    }
}
