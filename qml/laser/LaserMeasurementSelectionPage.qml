import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0

// Laser workflow: what to measure on the chosen drilling or milling tool. Drill, tap and
// engraving mill go straight on from the group headers; the other tools choose in the lists.
WorkflowPage {
    id: page

    pageName: "MeasurementSelectionPage"
    property string titleName: qsTr("Measurement selection") + myApp.translation
    // Taken from toolLaser by init(), also on a page made ahead of its push.
    property int toolNr: 0
    property string toolName
    property SettingsData settings: dataManager.settingsData()
    readonly property int drillToolNr: 10100
    readonly property int tapToolNr: 10200
    readonly property int ballNoseMillNr: 20200
    readonly property int engravingMillNr: 20800

    property var initialMeasurementModel: [
        { measurementName: qsTr("Length") + myApp.translation, measurementNr: 11 },
        { measurementName: qsTr("Radius") + myApp.translation, measurementNr: 12 },
        { measurementName: qsTr("Length + Radius") + myApp.translation, measurementNr: 13 }
    ]
    property var wearMeasurementModel: [
        { measurementName: qsTr("Length") + myApp.translation, measurementNr: 21 },
        { measurementName: qsTr("Radius") + myApp.translation, measurementNr: 22 },
        { measurementName: qsTr("Length + Radius") + myApp.translation, measurementNr: 23 }
    ]

    focus: true
    Material.background: backgroundColor

    function init() {
        logInit()
        console.log("ToolID: " + toolLaser.getNr())
        toolNr = toolLaser.getNr()
        toolName = toolLaser.getName()
    }

    function cleanup() {
        if (!logCleanup())
            return
        toolLaser.setNr(0)
        toolLaser.setMeasurementNr(0)
    }

    function picture(kind) {
        return toolNr ? "qrc:/images/measurements/" + kind + toolNr + ".png" : ""
    }

    // The measurements that need no data open the cycle page on a road one step shorter.
    function openCyclePageDirectly() {
        myApp.setMaxStepNr(settings.enableDefaultControl || settings.enableDefaultMachine ? 3 : 4)
        loaderLaserCyclePage.noOptionalHDParams = false
        loaderLaserCyclePage.active = true
    }

    function chooseInitialMeasurement(measurementNr) {
        toolLaser.setMeasurementNr(measurementNr)
        if (toolNr === ballNoseMillNr && toolLaser.getMeasurementNr() === 11)
            openCyclePageDirectly()
        else
            loaderLaserInputInitialMeasurementPage.active = true
    }

    function chooseWearMeasurement(measurementNr) {
        toolLaser.setMeasurementNr(measurementNr)
        loaderLaserInputWearMeasurementPage.active = true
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
                    text: qsTr("Tool: %1").arg(page.toolName) + myApp.translation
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
                        if (page.toolNr === page.drillToolNr || page.toolNr === page.tapToolNr
                                || page.toolNr === page.engravingMillNr) {
                            toolLaser.setMeasurementNr(10)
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
                    visible: page.toolNr !== page.tapToolNr
                    text: qsTr("Wear measurement") + myApp.translation
                    sourceImage: page.picture("wear_measurement_")
                    visibleBorderTop: !buttonListInitialMeasurement.isActive
                    visibleBorderBottom: false
                    onClicked: {
                        if (page.toolNr === page.drillToolNr || page.toolNr === page.engravingMillNr) {
                            toolLaser.setMeasurementNr(20)
                            isActive = true
                            loaderLaserInputOtherPage.active = true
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
                    onEntryClicked: page.chooseWearMeasurement(entry.measurementNr)
                }

                ButtonMeasurementListView {
                    id: buttonListBreakageDetection
                    objectName: "buttonListBreakageDetection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Breakage detection") + myApp.translation
                    sourceImage: page.picture("breakage_detection_")
                    visibleBorderTop: !buttonListWearMeasurement.isActive
                    visibleBorderBottom: true
                    onClicked: {
                        if (page.toolNr === page.drillToolNr || page.toolNr === page.tapToolNr
                                || page.toolNr === page.engravingMillNr) {
                            toolLaser.setMeasurementNr(30)
                            loaderLaserInputOtherPage.active = true
                        } else {
                            toolLaser.setMeasurementNr(0)
                            loaderLaserInputBreakageDetectionPage.active = true
                        }
                        buttonListInitialMeasurement.isActive = false
                        buttonListWearMeasurement.isActive = false
                    }
                }
            }
        }
    }
}
