import QtQuick 2.9
import "InputRules.js" as InputRules

// Frame of the laser input forms: the neutral form frame reading toolLaser, with the tool-offset
// part of the Done rule and the hand-over to the laser cycle page.
InputFormFrame {
    id: page

    // Made with the values init() reads, so that init() changes nothing a binding already computed.
    property int toolNr: toolLaser.getNr()
    property int measurementNr: toolLaser.getMeasurementNr()
    property int controlIndex: InputRules.laserControlIndex(settings.enableDefaultControl,
                                                            settings.enableDefaultMachine,
                                                            settings.defaultControl,
                                                            toolLaser.getControlIndex())
    // The tool-offset part of the Done rule; forms bind it to their ToolOffsetInputBlock.
    property bool requireHD: true
    // The form's own Done rule, always including requireHD.
    doneEnabled: requireHD

    // Which values init() takes from toolLaser (the breakage form binds both instead).
    property bool initReadsToolNr: true
    property bool initReadsMeasurementNr: true

    headerText: "%1, %2".arg(toolLaser.getName()).arg(myApp.getMeasurementName(toolNr + measurementNr))

    onPageInit: {
        if (initReadsMeasurementNr)
            measurementNr = toolLaser.getMeasurementNr()
        if (initReadsToolNr)
            toolNr = toolLaser.getNr()
    }

    // Last steps of every Done: hand the Okuma flag to the cycle loader, release the focus and
    // open the cycle page.
    function openCyclePage(noOptionalHDParams) {
        loaderLaserCyclePage.noOptionalHDParams = noOptionalHDParams
        openPage(loaderLaserCyclePage)
    }
}
