import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0

// Laser workflow: choice of the tool to be measured, in three groups of which one is open at a time.
WorkflowPage {
    id: page

    pageName: "ToolSelectionPage"
    property string titleName: qsTr("Tool selection") + myApp.translation
    property SettingsData settings: dataManager.settingsData()
    readonly property int referenceToolTyp2Nr: 40300

    property var drillingToolsModel: [
        { toolName: qsTr("Drill") + myApp.translation, toolNr: 10100, source: "qrc:/images/tools/drill.png" },
        { toolName: qsTr("Tap") + myApp.translation, toolNr: 10200, source: "qrc:/images/tools/tap.png" },
        { toolName: qsTr("Step drill") + myApp.translation, toolNr: 10400, source: "qrc:/images/tools/step_drill.png" }
    ]
    property var millingToolsModel: [
        { toolName: qsTr("End mill") + myApp.translation, toolNr: 20100, source: "qrc:/images/tools/end_mill.png" },
        { toolName: qsTr("Ball nose mill") + myApp.translation, toolNr: 20200, source: "qrc:/images/tools/ball_nose_mill.png" },
        { toolName: qsTr("Torus mill") + myApp.translation, toolNr: 20400, source: "qrc:/images/tools/torus_mill.png" },
        { toolName: qsTr("Facing mill 90°") + myApp.translation, toolNr: 20600, source: "qrc:/images/tools/facing_mill_90.png" },
        { toolName: qsTr("Engraving mill") + myApp.translation, toolNr: 20800, source: "qrc:/images/tools/engraving_mill.png" }
    ]
    property var referenceToolsModel: [
        { toolName: qsTr("KQ (Type 0)") + myApp.translation, toolNr: 40100, source: "qrc:/images/tools/reference_typ0.png" },
        { toolName: qsTr("KQ (Type 1)") + myApp.translation, toolNr: 40200, source: "qrc:/images/tools/reference_typ1.png" },
        { toolName: qsTr("KQ-H** (Type 2)") + myApp.translation, toolNr: 40300, source: "qrc:/images/tools/reference_typ2.png" }
    ]

    focus: true
    Material.background: backgroundColor

    function cleanup() {
        if (!logCleanup())
            return
        deactivateAllButtons()
        toolLaser.setNr(0)
        toolLaser.setMeasurementNr(0)
    }

    function deactivateAllButtons() {
        buttonListDrillTools.isActive = false
        buttonListMillTools.isActive = false
        buttonListReferenceTools.isActive = false
    }

    function defaultSwitchedOn() {
        return settings.enableDefaultControl || settings.enableDefaultMachine
    }

    // Drilling and milling tools go on to the measurement choice.
    function chooseTool(tool) {
        toolLaser.setNr(tool.toolNr)
        toolLaser.setName(tool.toolName)
        loaderLaserMeasurementSelectionPage.active = true
    }

    // Reference tools: type 2 needs no data and opens the cycle page, types 0 and 1 their form.
    function chooseReferenceTool(tool) {
        toolLaser.setNr(tool.toolNr)
        toolLaser.setName(tool.toolName)
        if (toolLaser.getNr() === referenceToolTyp2Nr) {
            myApp.setMaxStepNr(defaultSwitchedOn() ? 2 : 3)
            loaderLaserCyclePage.noOptionalHDParams = false
            loaderLaserCyclePage.active = true
        } else {
            loaderLaserInputReferenceToolPage.active = true
            myApp.setMaxStepNr(defaultSwitchedOn() ? 3 : 4)
        }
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
                id: colRoot
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                LabelBody {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Please select your tool:") + myApp.translation
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 20
                    bottomPadding: 20
                }

                ButtonListView {
                    id: buttonListDrillTools
                    objectName: "buttonListDrillTools"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Drilling tools") + myApp.translation
                    visibleBorderBottom: false
                    onClicked: {
                        buttonListMillTools.isActive = false
                        buttonListReferenceTools.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneDrillToolsList
                    objectName: "paneDrillToolsList"
                    expanded: buttonListDrillTools.isActive
                    model: page.drillingToolsModel
                    textRole: "toolName"
                    pictureRole: "source"
                    onEntryClicked: page.chooseTool(entry)
                }

                ButtonListView {
                    id: buttonListMillTools
                    objectName: "buttonListMillTools"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Milling tools") + myApp.translation
                    visibleBorderTop: !buttonListDrillTools.isActive
                    visibleBorderBottom: false
                    onClicked: {
                        buttonListDrillTools.isActive = false
                        buttonListReferenceTools.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneMillToolsList
                    objectName: "paneMillToolsList"
                    expanded: buttonListMillTools.isActive
                    model: page.millingToolsModel
                    textRole: "toolName"
                    pictureRole: "source"
                    onEntryClicked: page.chooseTool(entry)
                }

                ButtonListView {
                    id: buttonListReferenceTools
                    objectName: "buttonListReferenceTools"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Referencing tools") + myApp.translation
                    visibleBorderTop: !buttonListMillTools.isActive
                    visibleBorderBottom: !isActive
                    onClicked: {
                        buttonListDrillTools.isActive = false
                        buttonListMillTools.isActive = false
                    }
                }
                SelectionListPane {
                    id: paneReferenceToolsList
                    objectName: "paneReferenceToolsList"
                    expanded: buttonListReferenceTools.isActive
                    model: page.referenceToolsModel
                    textRole: "toolName"
                    pictureRole: "source"
                    onEntryClicked: page.chooseReferenceTool(entry)
                }
            }
        }
    }

    FloatingActionButton {
        id: buttonAddMachine
        objectName: "buttonAddMachine"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        imageSource: "qrc:/images/camera.png"
        backgroundColor: marketingGreen
        opacity: enabled ? 1.0 : 0.3
        visible: false
        onClicked: {
            console.log("Camera-Button clicked")
            appWindow.hideBottomBar = true
            if (loaderCameraPage.active)
                loaderCameraPage.visible = true
            else
                loaderCameraPage.active = true
        }
    }
}
