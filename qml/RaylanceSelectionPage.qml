import QtQuick 2.15

// Control and machine choice of the laser workflow (its control list has no Fagor).
ControlMachineSelection {
    controlList: appWindow.controlModelLaser
    valueObject: toolLaser
    missingControl: 1
    machineFormLoader: loaderLaserMachineInputPage
    onControlChosen: navPane.pushLaserToolSelectionPage()
}
