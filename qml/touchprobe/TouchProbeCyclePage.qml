import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "InputRules.js" as InputRules
import "TouchProbeCalls.js" as TouchProbeCalls

// Last page of the touch-probe workflow: the call of the touch-probe macro for the chosen control
// and the control variables that receive its results, built from the task in
// `workpieceMeasurement` (workflow mode, entered through init()) or from a stored favorite
// (favorite mode: the favorites destination assigns the task values, then calls favoriteInit()).
CyclePageFrame {
    id: page
    objectName: "touchProbeCyclePage"

    pageName: "TouchProbeCyclePage"
    controlIndex: InputRules.touchProbeControlIndex(settings.enableDefaultControl, settings.enableDefaultMachine,
                                                    settings.defaultControl, fresh(workpieceMeasurement).getControlIndex())
    controlModel: appWindow.controlModelJX
    callPageLoader: typeof loaderTouchProbeCycleCallPage !== "undefined" ? loaderTouchProbeCycleCallPage : null
    noCallMessage: qsTr("There is no macro call for this task.") + myApp.translation
    headerText: qsTr("Macro call for %1\n%2")
                .arg(isReferencing ? qsTr("workoffset")
                                   : (workpieceMeasurementNr < TouchProbeCalls.calibrationXY ? qsTr("measurement") : ""))
                .arg(isFavorite ? myApp.getWorkpieceMeasurementName(workpieceMeasurementNr) : taskName)
                + myApp.translation

    property int workpieceMeasurementNr: fresh(workpieceMeasurement).getNr()
    property string taskName: fresh(workpieceMeasurement).getName()
    property int cycleNr: 0
    property real magicNumber: TouchProbeCalls.magicNumber

    // The task values.
    property bool dimensionAbsolute: fresh(workpieceMeasurement).isDimensionAbsolute()
    property real touchingPositionX: fresh(workpieceMeasurement).getTouchingPositionX()
    property real touchingPositionY: fresh(workpieceMeasurement).getTouchingPositionY()
    property real touchingPositionZ: fresh(workpieceMeasurement).getTouchingPositionZ()
    // The work offset that the call carries for the current control (see setValues()).
    property string numberWCS: fresh(workpieceMeasurement).getNumberWCS()
    property real positionTolerance: fresh(workpieceMeasurement).getPositionTolerance()
    property real nominalPosX: fresh(workpieceMeasurement).getNominalPosX()
    property real nominalPosY: fresh(workpieceMeasurement).getNominalPosY()
    property real nominalPosZ: fresh(workpieceMeasurement).getNominalPosZ()
    property int toolNumber: fresh(workpieceMeasurement).getToolNumber()
    property real wpWidth: fresh(workpieceMeasurement).getWpWidth()
    property real firstAngle: fresh(workpieceMeasurement).getFirstTouchingAngle()
    property real secondAngle: fresh(workpieceMeasurement).getSecondTouchingAngle()
    property real thirdAngle: fresh(workpieceMeasurement).getThirdTouchingAngle()
    property real measuringPosZ: fresh(workpieceMeasurement).getMeasuringPosZ()
    property real safetyDistance: fresh(workpieceMeasurement).getSafetyDistance()
    property string measuringDirection: fresh(workpieceMeasurement).getMeasuringDirection()
    property int valueComponentAvailable: fresh(workpieceMeasurement).getValueComponentAvailable()
    property bool isReferencing: fresh(workpieceMeasurement).getReferencing()

    // The work offset as it was entered (or stored with the favorite) and the control it was
    // entered for: the page's control when it opened, a favorite's stored control.
    property string enteredNumberWCS: fresh(workpieceMeasurement).getNumberWCS()
    property int wcsControlIndex: -1
    property bool wcsControlKnown: false

    readonly property alias modelResultTable: modelResultTable
    readonly property alias paneResultTable: paneResultTable
    readonly property var popupTextField: popupInsertFavorite.nameField

    function init() {
        logInit()
        logTask()
        rememberEntryControl()
        setValues()
        checkDatabase()
    }

    function favoriteInit() {
        logTask()
        if (!wcsControlKnown)
            enteredNumberWCS = numberWCS
        rememberEntryControl()
        setValues()
    }

    function logTask() {
        console.log("WorkpieceMeasurement ID: " + workpieceMeasurementNr)
        console.log("Control: " + controlIndex)
    }

    function rememberEntryControl() {
        if (wcsControlKnown)
            return
        wcsControlIndex = controlIndex
        wcsControlKnown = true
    }

    function taskValues() {
        return {
            nr: workpieceMeasurementNr, dimensionAbsolute: dimensionAbsolute,
            touchingPositionX: touchingPositionX, touchingPositionY: touchingPositionY,
            touchingPositionZ: touchingPositionZ, numberWCS: numberWCS, positionTolerance: positionTolerance,
            nominalPosX: nominalPosX, nominalPosY: nominalPosY, nominalPosZ: nominalPosZ, toolNumber: toolNumber,
            wpWidth: wpWidth, firstAngle: firstAngle, secondAngle: secondAngle, thirdAngle: thirdAngle,
            measuringPosZ: measuringPosZ, safetyDistance: safetyDistance, measuringDirection: measuringDirection,
            valueComponentAvailable: valueComponentAvailable, isReferencing: isReferencing
        }
    }

    // Rebuilds the call and the result table for `controlIndex`. The work offset is set for the
    // control first, so that it never carries a number of the other kind of control. No control
    // or no known task leaves the text and the table as they were.
    function setValues() {
        numberWCS = TouchProbeCalls.workOffsetText(enteredNumberWCS, wcsControlIndex, controlIndex)
        if (TouchProbeCalls.isG65Family(controlIndex))
            cycleNr = TouchProbeCalls.cycleNumber(controlIndex)
        var text = TouchProbeCalls.callText(controlIndex, taskValues())
        callWritten = text !== ""
        if (!callWritten)
            return
        cycleText.text = text
        fillResultTable()
    }

    function clearResultTable() {
        modelResultTable.clear()
    }

    function fillResultTable() {
        clearResultTable()
        var rows = TouchProbeCalls.resultRows(taskValues())
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            modelResultTable.append({
                "result": myApp.getResultValue(controlIndex, row.kind, row.number) + row.suffix,
                "description": myApp.getResultDescription(workpieceMeasurementNr, row.description)
            })
        }
    }

    // Whether a favorite with the page's task values and control is stored.
    function searchDatabase() {
        return database.findTouchProbeContent(workpieceMeasurementNr, dimensionAbsolute, touchingPositionX,
                                              touchingPositionY, touchingPositionZ, positionTolerance, nominalPosX,
                                              nominalPosY, nominalPosZ, toolNumber, wpWidth, numberWCS, firstAngle,
                                              secondAngle, thirdAngle, measuringPosZ, safetyDistance,
                                              measuringDirection, valueComponentAvailable, isReferencing,
                                              controlIndex)
    }

    function insertIntoDatabase() {
        var call = callTextToStore()
        var name = favoriteName()
        // (the database puts the product code and text in front)
        finishInsert(database.addTouchProbeFavorite([
                         workpieceMeasurementNr, taskName, controlComboBox.currentText, controlIndex,
                         dimensionAbsolute, touchingPositionX, touchingPositionY, touchingPositionZ,
                         positionTolerance, nominalPosX, nominalPosY, nominalPosZ, toolNumber, wpWidth, numberWCS,
                         firstAngle, secondAngle, thirdAngle, measuringPosZ, safetyDistance, measuringDirection,
                         valueComponentAvailable, isReferencing, call, name, true, unitIndex]))
    }

    function resetFocus() {
        appWindow.resetFocus()
    }

    // The task values the forms wrote do not outlive the page, in either mode; the task number,
    // name and control stay.
    function cleanup() {
        if (logCleanup())
            workpieceMeasurement.setDefaults()
    }

    ListModel { id: modelResultTable }

    Pane {
        id: paneResultTable
        objectName: "paneResultTable"
        width: parent.width
        leftPadding: 20
        rightPadding: 20
        visible: TouchProbeCalls.hasResults(workpieceMeasurementNr, isReferencing)

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right

            LabelBody {
                objectName: "resultHeading"
                text: qsTr("Result:") + myApp.translation
                font.pixelSize: 18
                wrapMode: Text.WordWrap
                Layout.preferredWidth: 2
            }

            Repeater {
                objectName: "resultRows"
                model: modelResultTable
                delegate: RowLayout {
                    Layout.fillWidth: true

                    LabelInfo {
                        text: model.result
                        font.weight: Font.Medium
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: 2
                    }
                    LabelInfo {
                        text: model.description
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: 2
                    }
                }
            }
        }
    }
}
