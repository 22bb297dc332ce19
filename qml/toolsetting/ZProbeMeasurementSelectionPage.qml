import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0

// One-dimensional tool-setting series: initial measurement, wear measurement or breakage
// detection of the chosen tool. The initial measurement of the tools without a radius to enter
// opens the cycle page on a road one step shorter.
WorkflowPage {
    id: page

    pageName: "ZProbeMeasurementSelectionPage"
    property string titleName: qsTr("Measurement selection") + myApp.translation
    // Taken from toolZProbe by init(), also on a page made ahead of its push.
    property int toolNr: 0
    property string toolName
    property SettingsData settings: dataManager.settingsData()
    readonly property int endMillNr: 20100
    readonly property int torusMillNr: 20400
    readonly property int facingMillNr: 20600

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

    // The tool over the probe on the table (the pictures of the laser pages show a light beam).
    function picture(kind) {
        return toolNr ? "qrc:/images/measurements/probe_" + kind + toolNr + ".png" : ""
    }

    function chooseInitialMeasurement() {
        toolZProbe.setMeasurementNr(10)
        if (toolNr === endMillNr || toolNr === torusMillNr || toolNr === facingMillNr) {
            loaderZProbeInputPage.active = true
            return
        }
        myApp.setMaxStepNr(settings.enableDefaultControl || settings.enableDefaultMachine ? 4 : 5)
        // no form on this road: an Okuma choice of an earlier form must not hide the entry
        loaderZProbeCyclePage.noOptionalHDParams = false
        loaderZProbeCyclePage.active = true
    }

    function chooseMeasurement(measurementNr) {
        toolZProbe.setMeasurementNr(measurementNr)
        loaderZProbeInputPage.active = true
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
                    text: qsTr("Ostrel/Ferrin - Tool: %1").arg(page.toolName) + myApp.translation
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
                    deactivateStatusActive: true
                    visibleBorderBottom: false
                    onClicked: page.chooseInitialMeasurement()
                }
                ButtonMeasurementListView {
                    id: buttonListWearMeasurement
                    objectName: "buttonListWearMeasurement"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Wear measurement") + myApp.translation
                    sourceImage: page.picture("wear_measurement_")
                    deactivateStatusActive: true
                    visibleBorderBottom: false
                    onClicked: page.chooseMeasurement(20)
                }
                ButtonMeasurementListView {
                    id: buttonListBreakageDetection
                    objectName: "buttonListBreakageDetection"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Breakage detection") + myApp.translation
                    sourceImage: page.picture("breakage_detection_")
                    deactivateStatusActive: true
                    visibleBorderBottom: true
                    onClicked: page.chooseMeasurement(30)
                }
            }
        }
    }
}
