import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Common frame of the laser input forms: header lines, the scrolling column the form fills with
// its rows, and the Done button that stores the values and opens the laser cycle page.
Page {
    id: page

    property SettingsData settings: dataManager.settingsData()
    property string pageName
    property string titleName
    property int toolNr: 0
    property int measurementNr: 0
    property int controlIndex: InputRules.laserControlIndex(settings.enableDefaultControl,
                                                            settings.enableDefaultMachine,
                                                            settings.defaultControl,
                                                            toolLaser.getControlIndex())
    readonly property var pattern: InputRules.decimalPattern
    readonly property var numberPattern: InputRules.wholeNumberPattern
    // The tool-offset part of the Done rule; forms bind it to their ToolOffsetInputBlock.
    property bool requireHD: true
    // The form's own Done rule, always including requireHD.
    property bool doneEnabled: requireHD

    // Which values init() takes from toolLaser (the breakage form binds both instead).
    property bool initReadsToolNr: true
    property bool initReadsMeasurementNr: true

    property string headerText: "%1, %2".arg(toolLaser.getName()).arg(myApp.getMeasurementName(toolNr + measurementNr))
    property real requestTopPadding: 0
    // Every text field of the form in page order; resetFocus() takes the focus from them.
    property var focusOrder: []

    property alias flickable: flickable
    property alias buttonDone: buttonDone
    default property alias content: theContent.data

    signal doneClicked()

    Material.background: backgroundColor
    Material.accent: primaryColor

    function init() {
        console.log("Init done from " + pageName)
        if (initReadsMeasurementNr)
            measurementNr = toolLaser.getMeasurementNr()
        if (initReadsToolNr)
            toolNr = toolLaser.getNr()
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    function resetFocus() {
        for (var i = 0; i < focusOrder.length; ++i)
            focusOrder[i].focus = false
    }

    // False (after showing the error) when the corner radius text is greater than the radius text.
    function cornerRadiusAccepted(radiusText, cornerRadiusText) {
        if (myApp.toDouble(cornerRadiusText) > myApp.toDouble(radiusText)) {
            appWindow.showError(qsTr("Input incorrect:\nCorner radius must not be\ngreater than radius") + myApp.translation)
            return false
        }
        return true
    }

    // For a field with a default at Done: an empty field takes its default as text. A default
    // that the field's pattern would not accept is left out of the text; fieldValue() passes it on.
    function fillDefault(field) {
        if (field.text.length === 0 && InputRules.defaultFitsField(field.defaultValue))
            field.text = InputRules.numberText(field.defaultValue)
    }

    // The number of a decimal field with a default: its default while it is empty.
    function fieldValue(field) {
        return field.text.length === 0 ? field.defaultValue : myApp.toDouble(field.text)
    }

    // Last steps of every Done: hand the Okuma flag to the cycle loader, release the focus and
    // open the cycle page.
    function openCyclePage(noOptionalHDParams) {
        loaderLaserCyclePage.noOptionalHDParams = noOptionalHDParams
        resetFocus()
        loaderLaserCyclePage.active = true
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        bottomMargin: 40
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: root
            anchors.fill: parent
            padding: 0

            Column {
                id: theContent
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                LabelBody {
                    id: headerLine
                    objectName: "headerLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    font.bold: true
                    font.weight: Font.Bold
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 10
                    leftPadding: 10
                    rightPadding: 10
                    text: page.headerText
                }
                LabelBody {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: page.requestTopPadding
                    leftPadding: 10
                    rightPadding: 10
                    bottomPadding: 10
                    text: qsTr("Please enter your tool data:") + myApp.translation
                }
                HorizontalDivider { }
            }
        }
    }

    FloatingActionButton {
        id: buttonDone
        objectName: "buttonDone"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        imageSource: "qrc:/images/done.png"
        visible: true
        enabled: page.doneEnabled
        opacity: enabled ? 1.0 : 0.3
        backgroundColor: enabled ? marketingGreen : primaryColor
        onClicked: page.doneClicked()
    }

    Component.onDestruction: cleanup()
}
