import QtQuick 2.15
import "CallText.js" as CallText
import "LaserCalls.js" as LaserCalls

// Last page of the laser workflow: the measuring-macro call for the chosen control, built from
// the tool in `toolLaser` (workflow mode, entered through init()) or from a stored favorite
// (favorite mode, entered through favoriteInit()).
CyclePageFrame {
    id: page
    objectName: "laserCyclePage"

    // the default control moved from the list of all controls into the laser list (no Fagor)
    property int settingsControlIndex: settings.defaultControl - 1
    controlIndex: (settings.enableDefaultControl || settings.enableDefaultMachine)
                  ? (settings.defaultControl >= 1 ? settingsControlIndex : settings.defaultControl)
                  : fresh(toolLaser).getControlIndex()
    controlModel: appWindow.controlModelLaser
    callBoxVisible: controlIndex !== LaserCalls.heidenhain
    callPageLoader: typeof loaderLaserCycleCallPage !== "undefined" ? loaderLaserCycleCallPage : null
    headerText: (LaserCalls.isReferenceTool(toolID)
                 ? qsTr("Macro call for \n%1").arg(myApp.getToolName(toolID))
                 : qsTr("Macro call for \n%1, %2").arg(myApp.getMeasurementName(toolID))
                                                  .arg(myApp.getToolName(toolID)))
                + myApp.translation
    property int toolID: fresh(toolLaser).getNr() + fresh(toolLaser).getMeasurementNr()
    property real magicNumber: LaserCalls.magicNumber
    property real defaultFactor: LaserCalls.defaultFactor(unitIndex)
    property real radius: fresh(toolLaser).getRadius()
    property real cornerRadius: fresh(toolLaser).getCornerRadius()
    property real lOffs: LaserCalls.lengthOffset(toolID, radius, cornerRadius, cylinderHeight, defaultFactor)
    property real rOffs: LaserCalls.radiusOffset(toolID, radius, cornerRadius, defaultFactor)
    property int numberCuttingEdges: fresh(toolLaser).getNumberCuttingEdges()
    property real wearToleranceL: LaserCalls.wearLengthTolerance(toolID, fresh(toolLaser).getWearToleranceL())
    property real wearToleranceR: fresh(toolLaser).getWearToleranceR()
    property real breakageToleranceL: LaserCalls.breakageLengthTolerance(toolID, fresh(toolLaser).getBreakageToleranceL())
    property real breakageToleranceR: LaserCalls.breakageRadiusTolerance(numberCuttingEdges,
                                                                          fresh(toolLaser).getBreakageToleranceR())
    property real cylinderHeight: fresh(toolLaser).getCylinderHeight()
    property int measuringMode: LaserCalls.measuringMode(toolID)
    property int measuringScope: LaserCalls.measuringScope(toolID)
    property int cycleNrHeidenhain: 0
    property int cycleNr: 0
    property int hCode: fresh(toolLaser).getHCode()
    property int dCode: fresh(toolLaser).getDCode()
    property bool hdAvailable: fresh(toolLaser).parameterHDAvailable()
    property bool noOptionalHDParams: false
    property alias textFieldH: offsetEntry.textFieldH
    property alias textFieldD: offsetEntry.textFieldD

    function init() {
        logInit()
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        console.log("H: " + hCode)
        console.log("D: " + dCode)
        logToolValues()
        setValues()
        checkDatabase()
    }

    function favoriteInit() {
        setValues()
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        logToolValues()
    }

    function logToolValues() {
        console.log("R: " + radius + " EdgeR: " + cornerRadius + " WearL: " + wearToleranceL
                    + " WearR: " + wearToleranceR + " CUT: " + numberCuttingEdges
                    + " BreakR: " + breakageToleranceR + " BreakL: " + breakageToleranceL
                    + " LOFFS: " + lOffs + " ROFFS: " + rOffs)
    }

    function callParameters() {
        return {
            toolID: toolID, hCode: hCode, dCode: dCode, radius: radius, cornerRadius: cornerRadius,
            cylinderHeight: cylinderHeight, numberCuttingEdges: numberCuttingEdges,
            wearToleranceL: wearToleranceL, wearToleranceR: wearToleranceR,
            breakageToleranceL: breakageToleranceL, breakageToleranceR: breakageToleranceR,
            lOffs: lOffs, rOffs: rOffs, measuringMode: measuringMode, measuringScope: measuringScope,
            inch: unitIndex > 0
        }
    }

    // Rebuilds the call for `controlIndex` and `toolID`. A control outside the list or an
    // identifier without a macro leaves the text as it was.
    function setValues() {
        if (controlIndex === LaserCalls.heidenhain) {
            cycleNrHeidenhain = LaserCalls.heidenhainCycleNumber(toolID)
            modelHeidenhain.clear()
            fillListHeidenhain()
            fillListToolTable()
            callWritten = true
            return
        }
        if (LaserCalls.isFanucFamily(controlIndex))
            cycleNr = LaserCalls.fanucCycleNumber(controlIndex)
        var text = LaserCalls.callText(controlIndex, callParameters())
        callWritten = text !== ""
        if (callWritten)
            cycleText.text = text
    }

    function fillListHeidenhain() {
        heidenhainRows.setRows(modelHeidenhain, LaserCalls.heidenhainProbeRows(callParameters()))
    }

    function fillListToolTable() {
        heidenhainRows.setRows(modelToolTable, LaserCalls.heidenhainToolTableRows(callParameters()))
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
        return controlIndex === LaserCalls.heidenhain ? convertModelToString(modelHeidenhain, modelToolTable)
                                                      : cycleText.text
    }

    function searchDatabase() {
        return database.findContent(0, toolID, radius, cornerRadius, wearToleranceR, wearToleranceL,
                                    numberCuttingEdges, breakageToleranceR, breakageToleranceL, cylinderHeight, 0,
                                    0, hCode, dCode, unitIndex, controlIndex)
    }

    function insertIntoDatabase() {
        var call = callTextToStore()
        var name = favoriteName()
        finishInsert(database.addFavorite([0, "Raylance", toolID, toolLaser.getName(), controlComboBox.currentText,
                                           controlIndex, radius, cornerRadius, wearToleranceR, wearToleranceL,
                                           numberCuttingEdges, breakageToleranceR, breakageToleranceL, cylinderHeight,
                                           0, 0, hCode, dCode, call, name, true, unitIndex]))
    }

    function shareText() {
        if (controlIndex === LaserCalls.heidenhain)
            return modelToHeidenhainString(modelHeidenhain) + "\n\n" + modelToHeidenhainString(modelToolTable)
        if (controlIndex !== LaserCalls.siemens && controlIndex !== LaserCalls.okuma && hCode === 0) {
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
            toolLaser.setDefaults()
    }

    ListModel { id: modelHeidenhain }
    ListModel { id: modelToolTable }

    ToolOffsetCallEntry {
        id: offsetEntry
        width: parent.width
        controlIndex: page.controlIndex
        heidenhainIndex: LaserCalls.heidenhain
        okumaIndex: LaserCalls.okuma
        siemensIndex: LaserCalls.siemens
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
        visible: page.controlIndex === LaserCalls.heidenhain
        probeModel: modelHeidenhain
        toolTableModel: modelToolTable
    }
}
