import QtQuick 2.15
import "CallText.js" as CallText
import "ToolSettingCalls.js" as ToolSettingCalls

// Last page of the one-dimensional tool-setting workflow: the call of macro 9915 or 9914 for the
// chosen control, built from the tool in `toolZProbe` (workflow mode, entered through init()) or
// from a stored favorite (favorite mode: the favorites list assigns the values and calls
// favoriteInit()).
CyclePageFrame {
    id: page
    objectName: "zProbeCyclePage"

    pageName: "ZProbeCyclePage"
    readonly property var pattern: /^[1-9]{1}[0-9]{0,2}$/
    controlIndex: ToolSettingCalls.pageControlIndex(settings.enableDefaultControl, settings.enableDefaultMachine,
                                                    settings.defaultControl, toolZProbe.getControlIndex())
    controlModel: appWindow.controlModel
    callBoxVisible: controlIndex !== ToolSettingCalls.heidenhain
    callPageLoader: loaderZProbeCycleCallPage
    headerText: (ToolSettingCalls.isReferenceTool(toolID)
                 ? qsTr("Macro call for \n%1").arg(myApp.getToolName(toolID))
                 : qsTr("Macro call for \n%1, %2").arg(myApp.getMeasurementName(toolID))
                                                  .arg(myApp.getToolName(toolID)))
                + myApp.translation

    property int toolID: toolZProbe.getNr() + toolZProbe.getMeasurementNr()
    property real radius: toolZProbe.getRadius()
    property real cornerRadius: toolZProbe.getCornerRadius()
    property real rOffs: ToolSettingCalls.radiusOffset1D(toolID, radius, cornerRadius)
    property real wearToleranceL: toolZProbe.getWearToleranceL()
    property real breakageToleranceL: toolZProbe.getBreakageToleranceL()
    property real tcTolerance: toolZProbe.getTCTolerance()
    property int cycleNrHeidenhain: ToolSettingCalls.heidenhainCycleNumber1D(toolID)
    property int cycleNr: 0
    property bool noOptionalHDParams: false
    property int hCode: toolZProbe.getHCode()
    property int dCode: toolZProbe.getDCode()
    property bool hdAvailable: toolZProbe.parameterHDAvailable()
    property alias modelHeidenhain: modelHeidenhain
    property alias modelToolTable: modelToolTable
    property alias textFieldH: offsetEntry.textFieldH
    property alias textFieldD: offsetEntry.textFieldD

    function init() {
        controlIndex = ToolSettingCalls.pageControlIndex(settings.enableDefaultControl,
                                                         settings.enableDefaultMachine,
                                                         settings.defaultControl, toolZProbe.getControlIndex())
        console.log("Init done from " + pageName)
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        console.log("H: " + hCode)
        console.log("D: " + dCode)
        console.log("R: " + radius + " EdgeR: " + cornerRadius + " WearL: " + wearToleranceL
                    + " BreakL: " + breakageToleranceL)
        setValues()
        checkDatabase()
    }

    function favoriteInit() {
        console.log("ZProbe Favorite init")
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        setValues()
    }

    function callParameters() {
        return ToolSettingCalls.parameters({
            toolID: toolID, radius: radius, cornerRadius: cornerRadius, rOffs: rOffs,
            wearToleranceL: wearToleranceL, breakageToleranceL: breakageToleranceL, tcTolerance: tcTolerance,
            hCode: hCode, dCode: dCode, measuringMode: toolZProbe.getMeasuringMode(toolID)
        }, appWindow.indexOfMeasurement)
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
        var text = ToolSettingCalls.callText1D(controlIndex, callParameters())
        callWritten = text !== ""
        if (callWritten)
            cycleText.text = text
    }

    function fillListHeidenhain() {
        heidenhainRows.setRows(modelHeidenhain, ToolSettingCalls.heidenhainProbeRows1D(callParameters()))
    }

    function fillListToolTable() {
        heidenhainRows.setRows(modelToolTable, ToolSettingCalls.heidenhainToolTableRows1D(callParameters()))
    }

    // The rows of one model joined for sharing.
    function modelToHeidenhainString(model) {
        return CallText.heidenhainShareBlock(heidenhainRows.modelRows(model))
    }

    // The text stored with a Heidenhain favorite.
    function convertModelToString(model, modelT) {
        return CallText.heidenhainStoredText(heidenhainRows.modelRows(model), heidenhainRows.modelRows(modelT))
    }

    function checkDatabase() {
        var found = database.searchContent(1, toolID, radius, cornerRadius, 0, wearToleranceL, 0, 0,
                                           breakageToleranceL, 0, tcTolerance, 0, hCode, dCode)
        buttonAddFavorites.favorite = found
        return found
    }

    function insertIntoDatabase() {
        var call = controlIndex === ToolSettingCalls.heidenhain
                ? convertModelToString(modelHeidenhain, modelToolTable) : cycleText.text
        var name = favoriteName()
        finishInsert(database.insertIntoFavoriteTable(1, "Ostrel/Ferrin", toolID, toolZProbe.getName(),
                                                      controlComboBox.currentText, controlIndex,
                                                      radius, cornerRadius, 0, wearToleranceL, 0, 0,
                                                      breakageToleranceL, 0, tcTolerance, 0, hCode, dCode,
                                                      call, name, true))
    }

    // Every control but Okuma and Siemens needs the length number in its call.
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
        console.log("Cleanup done from " + pageName)
        if (!isFavorite)
            toolZProbe.setDefaults()
    }

    ListModel { id: modelHeidenhain }
    ListModel { id: modelToolTable }

    ToolOffsetCallEntry {
        id: offsetEntry
        width: parent.width
        pattern: page.pattern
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
            setValues()
        }
        onDCodeEdited: {
            page.dCode = d
            setValues()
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
