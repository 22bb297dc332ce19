import QtQuick 2.15
import "CallText.js" as CallText
import "ToolSettingCalls.js" as ToolSettingCalls

// Frame of the tool-setting cycle pages (both series): the cycle page frame reading toolZProbe,
// with the control of the full control list, the tool values of a favorite row, the Heidenhain
// rows, the tool-offset entry, the share rule and the favorite statements.
//
// A series page sets productID and productName and supplies, as functions of its own:
// lineCall(p) (the call of every control but Heidenhain, "" for none), probeRows(p) and
// toolTableRows(p) (the Heidenhain rows), all of callParameters().
CyclePageFrame {
    id: page

    // The favorite rows of the series: product code and product text.
    property int productID
    property string productName
    // The first log line of favoriteInit().
    property string favoriteInitLog

    controlModel: appWindow.controlModel
    controlIndex: ToolSettingCalls.pageControlIndex(settings.enableDefaultControl, settings.enableDefaultMachine,
                                                    settings.defaultControl, fresh(toolZProbe).getControlIndex())
    callBoxVisible: controlIndex !== ToolSettingCalls.heidenhain
    callPageLoader: typeof loaderZProbeCycleCallPage !== "undefined" ? loaderZProbeCycleCallPage : null
    headerText: (ToolSettingCalls.isReferenceTool(toolID)
                 ? qsTr("Macro call for \n%1").arg(myApp.getToolName(toolID))
                 : qsTr("Macro call for \n%1, %2").arg(myApp.getMeasurementName(toolID))
                                                  .arg(myApp.getToolName(toolID)))
                + myApp.translation

    // Tool-offset numbers typed on the page: 1 to 999.
    readonly property var pattern: /^[1-9]{1}[0-9]{0,2}$/
    property int toolID: fresh(toolZProbe).getNr() + fresh(toolZProbe).getMeasurementNr()
    property real radius: fresh(toolZProbe).getRadius()
    property real cornerRadius: fresh(toolZProbe).getCornerRadius()
    property real wearToleranceL: fresh(toolZProbe).getWearToleranceL()
    property real breakageToleranceL: fresh(toolZProbe).getBreakageToleranceL()
    property real tcTolerance: fresh(toolZProbe).getTCTolerance()
    // Values of the three-dimensional series only; 0 in the favorite rows of the other.
    property real wearToleranceR: 0
    property real breakageToleranceR: 0
    property real axialPosRadius: 0
    property int cycleNr: 0
    property bool noOptionalHDParams: false
    property int hCode: fresh(toolZProbe).getHCode()
    property int dCode: fresh(toolZProbe).getDCode()
    property bool hdAvailable: fresh(toolZProbe).parameterHDAvailable()
    property alias textFieldH: offsetEntry.textFieldH
    property alias textFieldD: offsetEntry.textFieldD
    property alias modelHeidenhain: modelHeidenhain
    property alias modelToolTable: modelToolTable

    function lineCall(p) { return "" }
    function probeRows(p) { return [] }
    function toolTableRows(p) { return [] }
    function callParameters() { return ({}) }

    function init() {
        logInit()
        controlIndex = ToolSettingCalls.pageControlIndex(settings.enableDefaultControl,
                                                         settings.enableDefaultMachine,
                                                         settings.defaultControl, toolZProbe.getControlIndex())
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        console.log("H: " + hCode)
        console.log("D: " + dCode)
        logValues()
        setValues()
        checkDatabase()
    }

    function logValues() {
        console.log("R: " + radius + " EdgeR: " + cornerRadius + " WearL: " + wearToleranceL
                    + " BreakL: " + breakageToleranceL)
    }

    function favoriteInit() {
        console.log(favoriteInitLog)
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        setValues()
    }

    // Rebuilds the call for `controlIndex` and `toolID`. A control outside the list or an
    // identifier without a macro leaves the text as it was.
    function setValues() {
        if (controlIndex === ToolSettingCalls.heidenhain) {
            modelHeidenhain.clear()
            fillListHeidenhain()
            fillListToolTable()
            callWritten = true
            return
        }
        if (ToolSettingCalls.isG65Family(controlIndex))
            cycleNr = ToolSettingCalls.g65CycleNumber(controlIndex)
        var text = lineCall(callParameters())
        callWritten = text !== ""
        if (callWritten)
            cycleText.text = text
    }

    function fillListHeidenhain() {
        heidenhainRows.setRows(modelHeidenhain, probeRows(callParameters()))
    }

    function fillListToolTable() {
        heidenhainRows.setRows(modelToolTable, toolTableRows(callParameters()))
    }

    // The rows of one model joined for sharing.
    function modelToHeidenhainString(model) {
        return CallText.heidenhainShareBlock(heidenhainRows.modelRows(model))
    }

    // The text stored with a Heidenhain favorite.
    function convertModelToString(model, modelT) {
        return CallText.heidenhainStoredText(heidenhainRows.modelRows(model), heidenhainRows.modelRows(modelT))
    }

    // The call as a favorite stores it: for Heidenhain both lists of rows.
    function callTextToStore() {
        return controlIndex === ToolSettingCalls.heidenhain ? convertModelToString(modelHeidenhain, modelToolTable)
                                                            : cycleText.text
    }

    // An equal favorite of the series, in the page's unit and control: the star lights.
    function searchDatabase() {
        return database.findContent(productID, toolID, radius, cornerRadius, wearToleranceR, wearToleranceL, 0,
                                    breakageToleranceR, breakageToleranceL, 0, tcTolerance, axialPosRadius, hCode,
                                    dCode, unitIndex, controlIndex)
    }

    function insertIntoDatabase() {
        var call = callTextToStore()
        var name = favoriteName()
        finishInsert(database.addFavorite([productID, productName, toolID, toolZProbe.getName(),
                                           controlComboBox.currentText, controlIndex, radius, cornerRadius,
                                           wearToleranceR, wearToleranceL, 0, breakageToleranceR, breakageToleranceL, 0,
                                           tcTolerance, axialPosRadius, hCode, dCode, call, name, true, unitIndex]))
    }

    // Heidenhain shares both lists; the other controls their line, which for every control but
    // Okuma and Siemens needs an H number first (the warning is never shared).
    function shareText() {
        if (controlIndex === ToolSettingCalls.heidenhain)
            return modelToHeidenhainString(modelHeidenhain) + "\n\n" + modelToHeidenhainString(modelToolTable)
        if (controlIndex !== ToolSettingCalls.siemens && controlIndex !== ToolSettingCalls.okuma && hCode === 0) {
            appWindow.showToast(qsTr("Please enter a correct value into the 'tool offset number length' field")
                                + myApp.translation)
            return ""
        }
        return cycleText.text
    }

    function resetFocus() {
        offsetEntry.resetFocus()
    }

    function cleanup() {
        if (logCleanup() && !isFavorite)
            toolZProbe.setDefaults()
    }

    ListModel { id: modelHeidenhain }
    ListModel { id: modelToolTable }

    ToolOffsetCallEntry {
        id: offsetEntry
        width: parent.width
        pattern: page.pattern
        fieldPixelSize: 16
        controlIndex: page.controlIndex
        heidenhainIndex: ToolSettingCalls.heidenhain
        okumaIndex: ToolSettingCalls.okuma
        siemensIndex: ToolSettingCalls.siemens
        hCode: page.hCode
        dCode: page.dCode
        hdAvailable: page.hdAvailable
        noOptionalHDParams: page.noOptionalHDParams
        isFavorite: page.isFavorite
        onHCodeEdited: {
            page.hCode = h
            page.dCode = d
            page.setValues()
        }
        onDCodeEdited: {
            page.dCode = d
            page.setValues()
        }
    }

    HeidenhainCallRows {
        id: heidenhainRows
        width: parent.width
        visible: page.controlIndex === ToolSettingCalls.heidenhain
        probeModel: modelHeidenhain
        toolTableModel: modelToolTable
    }
}
