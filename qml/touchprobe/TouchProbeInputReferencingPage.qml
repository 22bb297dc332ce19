import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// Setting a work offset from a measurement: always relative, with the nominal positions and
// the work offset the macro sets; tasks with a measuring position Z offer the safety distance
// of the stylus behind " Extended measuring functions".
WorkpieceInputFormFrame {
    id: page

    readonly property bool extensionOffered: WorkpieceRules.has(WorkpieceRules.measuringPosZTasks, wNr)
    readonly property bool extended: extensionOffered && checkBoxExtended.checked
    readonly property bool negativeSafetyDistance: WorkpieceRules.has(WorkpieceRules.insideSafetyTasks, wNr)
    readonly property alias modelWCS: workOffset.model

    pageName: "TouchProbeInputReferencingPage"
    titleName: qsTr("Input workoffset") + myApp.translation
    headerText: qsTr("Workoffset: %1").arg(fresh(workpieceMeasurement).getName()) + myApp.translation
    probing: probingRows
    nominals: nominalRows
    // A work offset is what this form sets: without one Done stays dimmed.
    optionalFieldsValid: nominalsValid && workOffset.complete
                         && (!extended || WorkpieceRules.optionalTextValid(textFieldSafetyDistanceExt.text,
                                                                           textFieldSafetyDistanceExt.validatorPattern,
                                                                           negativeSafetyDistance))
    otherFields: [textFieldSafetyDistanceExt, workOffset.textFieldExtendedNumberWCS,
                  workOffset.textFieldWCSOkuma]

    // The safety distance is stored only while its block is open.
    onDoneClicked: {
        workpieceMeasurement.setReferencing(true)
        writeProbing(true, extended ? textFieldSafetyDistanceExt.text : null)
        workpieceMeasurement.setNumberWCS(workOffset.workOffsetText())
        openPage(loaderTouchProbeCyclePage)
    }

    DimensionSwitch {
        translatedLabels: true
        id: dimension
        objectName: "paneDimension"
        anchors.left: parent.left
        anchors.right: parent.right
        buttonAbsolute.checked: false
        buttonRelative.checked: true
    }

    // A work offset is set from relative paths only.
    Connections {
        target: dimension.buttonAbsolute
        function onCheckedChanged() {
            if (dimension.buttonAbsolute.checked) {
                appWindow.showError(qsTr("Not possible!") + myApp.translation, dimension)
                dimension.buttonRelative.checked = true
            }
        }
    }

    WorkpieceProbingRows {
        id: probingRows
        wNr: page.wNr
        absolute: dimension.buttonAbsolute.checked
        singlePointLabel: qsTr("Measuring path [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        cornerLabel: qsTr("Touching position [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        widthLabel: page.getWidthName(page.wNr)
    }

    WorkpieceNominalRows {
        id: nominalRows
        wNr: page.wNr
        pairIndex: probingRows.comboBoxTwoAxes ? probingRows.comboBoxTwoAxes.currentIndex : 0
        directionText: probingRows.comboBoxMeasuringDirection ? probingRows.comboBoxMeasuringDirection.currentText : "X"
        centreWithUnit: true
    }

    WorkOffsetBlock {
        id: workOffset
        objectName: "inputNumberWCSPane"
        model: WorkpieceRules.referencingWorkOffsets
        okuma: page.okuma
        required: true
    }

    InputSection {
        id: checkExtended
        visible: page.extensionOffered
        column.objectName: "columnCheckExtended"
        InputCheckBox {
            id: checkBoxExtended
            box.objectName: "checkBoxExtended"
            text: qsTr(" Extended measuring functions") + myApp.translation
        }
    }

    CollapsiblePane {
        id: inputExtendedMeasuringFunctions
        objectName: "inputExtendedMeasuringFunctions"
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: page.extended

        ColumnLayout {
            objectName: "columnInputExtendedMeasuringFunctions"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            InputNumberRow {
                id: inputSafetyDistanceExt
                label: qsTr("Safety distance stylus [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                NegativeNumberField {
                    id: textFieldSafetyDistanceExt
                    objectName: "textFieldSafetyDistanceExt"
                    negativeOnly: page.negativeSafetyDistance
                    validatorPattern: negativeOnly ? InputRules.signedDecimalPattern : InputRules.decimalPattern
                    checkedWhenFilled: page.extended
                }
            }
        }
    }

    HorizontalDivider {
        dividerColor: "transparent"
    }
}
