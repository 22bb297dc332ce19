import QtQuick 2.15

// Control and machine choice of the tool-setting-probe workflow (all controls).
ControlMachineSelection {
    controlList: appWindow.controlModel
    valueObject: toolZProbe
    machineFormLoader: loaderZProbeMachineInputPage
    onControlChosen: navPane.pushZProbeProductSelectionPage()
}
