import QtQuick 2.15

// Control and machine choice of the touch-probe workflow (its control list has no Heidenhain).
ControlMachineSelection {
    controlList: appWindow.controlModelJX
    valueObject: workpieceMeasurement
    missingControl: 3
    machineFormLoader: loaderTouchProbeMachineInputPage
    onControlChosen: navPane.pushTouchProbeViews()
}
