import QtQuick 2.15
import "ControlRule.js" as ControlRule

// Control and machine choice of the laser workflow (its control list has no Fagor).
ControlMachineSelection {
    controlList: appWindow.controlModelLaser
    valueObject: toolLaser
    missingControl: ControlRule.controlFagor
    machineFormLoader: loaderLaserMachineInputPage
    onControlChosen: navPane.pushLaserToolSelectionPage()
}
