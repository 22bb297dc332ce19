import QtQuick 2.15
import "ToolSettingCalls.js" as ToolSettingCalls

// Last page of the one-dimensional tool-setting workflow: the call of macro 9915 or 9914 for the
// chosen control, built from the tool in `toolZProbe` (workflow mode, entered through init()) or
// from a stored favorite (favorite mode: the favorites list assigns the values and calls
// favoriteInit()).
ToolSettingCyclePageFrame {
    id: page
    objectName: "zProbeCyclePage"

    pageName: "ZProbeCyclePage"
    productID: 1
    productName: "Ostrel/Ferrin"
    favoriteInitLog: "ZProbe Favorite init"

    property real rOffs: ToolSettingCalls.radiusOffset1D(toolID, radius, cornerRadius)
    property int cycleNrHeidenhain: ToolSettingCalls.heidenhainCycleNumber1D(toolID)

    function callParameters() {
        return ToolSettingCalls.parameters({
            toolID: toolID, radius: radius, cornerRadius: cornerRadius, rOffs: rOffs,
            wearToleranceL: wearToleranceL, breakageToleranceL: breakageToleranceL, tcTolerance: tcTolerance,
            hCode: hCode, dCode: dCode, measuringMode: toolZProbe.getMeasuringMode(toolID)
        }, unitIndex)
    }

    function lineCall(p) {
        return ToolSettingCalls.callText1D(controlIndex, p)
    }

    function probeRows(p) {
        return ToolSettingCalls.heidenhainProbeRows1D(p)
    }

    function toolTableRows(p) {
        return ToolSettingCalls.heidenhainToolTableRows1D(p)
    }
}
