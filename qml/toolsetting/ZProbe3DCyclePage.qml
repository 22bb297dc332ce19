import QtQuick 2.15
import "ToolSettingCalls.js" as ToolSettingCalls
import "ToolSetting3DCalls.js" as Calls

// Last page of the three-dimensional tool-setting workflow: the call of macro 9911, 9912 or 9913
// for the chosen control, built from the tool in `toolZProbe` (workflow mode, entered through
// init()) or from a stored favorite (favorite mode: the favorites list writes the values and
// calls favoriteInit()).
ToolSettingCyclePageFrame {
    id: page
    objectName: "zProbe3DCyclePage"

    pageName: "ZProbe3DCyclePage"
    productID: 2
    productName: "Halvik/Dunmore"
    favoriteInitLog: "ZProbe3D Favorite init"

    wearToleranceR: fresh(toolZProbe).getWearToleranceR()
    breakageToleranceR: fresh(toolZProbe).getBreakageToleranceR()
    axialPosRadius: fresh(toolZProbe).getAxialPosRadius()
    property real rOffs: Calls.radiusOffset(radius, cornerRadius)
    property int cycleNrHeidenhain: Calls.heidenhainCycleNumber(toolID)

    function logValues() {
        console.log("R: " + radius + " EdgeR: " + cornerRadius + " WearL: " + wearToleranceL
                    + " BreakL: " + breakageToleranceL)
        console.log("AxialPosRadius: " + axialPosRadius)
    }

    function callParameters() {
        return ToolSettingCalls.parameters({
            toolID: toolID, hCode: hCode, dCode: dCode, radius: radius, cornerRadius: cornerRadius,
            wearToleranceL: wearToleranceL, wearToleranceR: wearToleranceR,
            breakageToleranceL: breakageToleranceL, breakageToleranceR: breakageToleranceR,
            tcTolerance: tcTolerance, axialPosRadius: axialPosRadius, rOffs: rOffs,
            measuringMode: toolZProbe.getMeasuringMode(toolID)
        }, unitIndex)
    }

    function lineCall(p) {
        return Calls.callText3D(controlIndex, p)
    }

    function probeRows(p) {
        return Calls.heidenhainProbeRows3D(p)
    }

    function toolTableRows(p) {
        return Calls.heidenhainToolTableRows3D(p)
    }
}
