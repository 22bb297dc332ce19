import QtQuick 2.9
import "ToolSettingCalls.js" as ToolSettingCalls

// Frame of the tool-setting input forms (both series): the neutral form frame reading
// toolZProbe, with the control of the full control list, the header line and the hand-over to
// the series' cycle page.
InputFormFrame {
    id: page

    property int toolNr: fresh(toolZProbe).getNr()
    property int measurementNr: fresh(toolZProbe).getMeasurementNr()
    property int controlIndex: ToolSettingCalls.pageControlIndex(settings.enableDefaultControl,
                                                                 settings.enableDefaultMachine,
                                                                 settings.defaultControl,
                                                                 fresh(toolZProbe).getControlIndex())
    // The loader of the cycle page that Done opens (loaderZProbeCyclePage, loaderZProbe3DCyclePage).
    property var cycleLoader: null

    // A reference tool is named alone; every other tool with its measurement.
    headerText: ToolSettingCalls.isReferenceTool(toolNr)
                ? fresh(toolZProbe).getName()
                : "%1, %2".arg(fresh(toolZProbe).getName()).arg(myApp.getMeasurementName(toolNr + measurementNr))

    onPageInit: toolNr = toolZProbe.getNr()

    // Last steps of every Done: hand the Okuma flag (true or false) to the cycle loader,
    // release the focus and open the cycle page.
    function openCyclePage(noOptionalHDParams) {
        cycleLoader.noOptionalHDParams = noOptionalHDParams
        openPage(cycleLoader)
    }
}
