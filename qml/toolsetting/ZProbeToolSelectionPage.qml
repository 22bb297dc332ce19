import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0
import "ToolSettingCalls.js" as ToolSettingCalls

// Tool-setting workflow, both series: choice of the tool to be measured, in three groups of
// which one is open at a time. The host sets `isZProbe3D` before init().
WorkflowPage {
    id: page

    pageName: "ZProbeToolSelectionPage"
    property string titleName: qsTr("Tool selection") + myApp.translation
    property bool isZProbe3D: false
    property SettingsData settings: dataManager.settingsData()
    readonly property int referenceToolCalibrate: ToolSettingCalls.referenceToolCalibrate
    readonly property int referenceToolTCref: ToolSettingCalls.referenceToolTCref
    readonly property int referenceToolTCcompare: ToolSettingCalls.referenceToolTCcompare

    property var drillingToolsModel: [
        { toolName: qsTr("Drill") + myApp.translation, toolNr: 10100, source: "qrc:/images/tools/drill.png" },
        { toolName: qsTr("Tap") + myApp.translation, toolNr: 10200, source: "qrc:/images/tools/tap.png" }
    ]
    property var millingToolsModel: [
        { toolName: qsTr("End mill") + myApp.translation, toolNr: 20100, source: "qrc:/images/tools/end_mill.png" },
        { toolName: qsTr("Ball nose mill") + myApp.translation, toolNr: 20200, source: "qrc:/images/tools/ball_nose_mill.png" },
        { toolName: qsTr("Torus mill") + myApp.translation, toolNr: 20400, source: "qrc:/images/tools/torus_mill.png" },
        { toolName: qsTr("Facing mill 90°") + myApp.translation, toolNr: 20600, source: "qrc:/images/tools/facing_mill_90.png" },
        { toolName: qsTr("Engraving mill") + myApp.translation, toolNr: 20800, source: "qrc:/images/tools/engraving_mill.png" }
    ]
    property var referenceToolsModel: [
        { toolName: qsTr("Calibrate") + myApp.translation, toolNr: 40400, source: "qrc:/images/tools/reference_tc_cal.png" },
        { toolName: qsTr("TC-Reference measurement") + myApp.translation, toolNr: 40500, source: "qrc:/images/tools/reference_typ1.png" },
        { toolName: qsTr("TC-Compare measurement") + myApp.translation, toolNr: 40600, source: "qrc:/images/tools/reference_tc_compare.png" }
    ]

    focus: true
    Material.background: backgroundColor

    function cleanup() {
        if (!logCleanup())
            return
        deactivateAllButtons()
        toolZProbe.setNr(0)
        toolZProbe.setMeasurementNr(0)
    }

    function deactivateAllButtons() {
        buttonListDrillTools.isActive = false
        buttonListMillTools.isActive = false
        buttonListReferenceTools.isActive = false
    }

    function defaultSwitchedOn() {
        return settings.enableDefaultControl || settings.enableDefaultMachine
    }

    // Drilling and milling tools go on to the measurement choice of the series.
    function chooseTool(tool) {
        toolZProbe.setNr(tool.toolNr)
        toolZProbe.setName(tool.toolName)
        if (isZProbe3D)
            loaderZProbe3DMeasurementSelectionPage.active = true
        else
            loaderZProbeMeasurementSelectionPage.active = true
    }

    // Reference tools have no measurement choice: the 3D series and "TC-Compare measurement"
    // ask their values on the input form, calibrate and TC-reference of the 1D series need none.
    function chooseReferenceTool(tool) {
        toolZProbe.setNr(tool.toolNr)
        toolZProbe.setName(tool.toolName)
        var d = defaultSwitchedOn()
        if (isZProbe3D) {
            myApp.setMaxStepNr(d ? 4 : 5)
            loaderZProbe3DInputPage.active = true
        } else if (toolZProbe.getNr() === referenceToolCalibrate || toolZProbe.getNr() === referenceToolTCref) {
            myApp.setMaxStepNr(d ? 3 : 4)
            loaderZProbeCyclePage.noOptionalHDParams = false
            loaderZProbeCyclePage.active = true
        } else {
            myApp.setMaxStepNr(d ? 4 : 5)
            loaderZProbeInputPage.active = true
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
                    objectName: "productLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    // the product names stay untranslated
                    text: qsTr("Product: %1").arg(page.isZProbe3D ? "Halvik/Dunmore" : "Ostrel/Ferrin")
                          + myApp.translation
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
                    text: qsTr("Please select your tool:") + myApp.translation
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 5
                    bottomPadding: 10
                    leftPadding: 10
                    rightPadding: 10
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
}
