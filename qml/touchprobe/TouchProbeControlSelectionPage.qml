import QtQuick 2.15
import "ControlRule.js" as ControlRule

// Control and machine choice of the touch-probe workflow (its control list has no Heidenhain).
ControlMachineSelection {
    controlList: appWindow.controlModelJX
    valueObject: workpieceMeasurement
    missingControl: ControlRule.controlHeidenhain
    machineFormLoader: loaderTouchProbeMachineInputPage
    onControlChosen: navPane.pushTouchProbeViews()
}
