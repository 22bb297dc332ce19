import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// Measuring a workpiece: the probing values of the task in absolute or relative dimension and,
// behind " Extended measuring functions", the nominal positions, the tolerance, the safety
// distance of outside measurements and either the work offset or the tool to be corrected.
WorkpieceInputFormFrame {
    id: page

    readonly property bool extended: checkBoxExtended.checked
    readonly property bool withSafetyDistanceExt: WorkpieceRules.has(WorkpieceRules.outsideSafetyTasks, wNr)
    readonly property bool toolOffered: WorkpieceRules.has(WorkpieceRules.toolTasks, wNr) && !workOffset.chosen
    readonly property alias modelWCS: workOffset.model

    pageName: "TouchProbeInputMeasuringPage"
    titleName: qsTr("Input workpiece measuring") + myApp.translation
    headerText: qsTr("Measurement: %1").arg(fresh(workpieceMeasurement).getName()) + myApp.translation
    probing: probingRows
    nominals: nominalRows
    requiresSafetyDistance: true
    nominalsCounted: extended
    // The block's fields count only while it is open.
    optionalFieldsValid: !extended
                         || (nominalsValid
                             && WorkpieceRules.optionalTextValid(textFieldPositionTolerance.text, InputRules.decimalPattern)
                             && (!withSafetyDistanceExt
                                 || WorkpieceRules.optionalTextValid(textFieldSafetyDistanceExt.text, InputRules.decimalPattern)))
    otherFields: [textFieldSafetyDistanceExt, textFieldToolNumber, textFieldPositionTolerance,
                  workOffset.textFieldExtendedNumberWCS, workOffset.textFieldWCSOkuma]

    // The block's values are stored only while it is open; closed, the call goes without them.
    onDoneClicked: {
        var m = workpieceMeasurement
        m.setDimensionAbsolute(dimension.buttonAbsolute.checked)
        var safetyText = null
        if (WorkpieceRules.has(WorkpieceRules.insideSafetyTasks, wNr))
            safetyText = field("textFieldSafetyDistance").text
        else if (extended && withSafetyDistanceExt)
            safetyText = textFieldSafetyDistanceExt.text
        writeProbing(extended, safetyText)
        if (extended) {
            m.setPositionTolerance(myApp.toDouble(textFieldPositionTolerance.text))
            // "None" keeps the work offset unset; an Okuma number is stored as typed, also empty.
            if (textFieldToolNumber.text.length === 0 && (okuma || workOffset.chosen))
                m.setNumberWCS(workOffset.workOffsetText())
            m.setToolNumber(toolOffered ? myApp.toInt(textFieldToolNumber.text) : 0)
        }
        openPage(loaderTouchProbeCyclePage)
    }

    DimensionSwitch {
        translatedLabels: true
        id: dimension
        objectName: "paneDimension"
        anchors.left: parent.left
        anchors.right: parent.right
    }

    WorkpieceProbingRows {
        id: probingRows
        wNr: page.wNr
        absolute: dimension.buttonAbsolute.checked
        singlePointLabel: (absolute ? qsTr("Touching position [%1]: ") : qsTr("Measuring path [%1]: "))
                          .arg(appWindow.unitOfMeasurement) + myApp.translation
        cornerLabel: singlePointLabel
        widthLabel: page.getWidthName(page.wNr)
        withSafetyDistance: true
    }

    InputSection {
        id: checkExtended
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

        Column {
            objectName: "columnInputExtendedMeasuringFunctions"
            anchors.left: parent.left
            anchors.right: parent.right

            WorkpieceNominalRows {
                id: nominalRows
                wNr: page.wNr
                pairIndex: probingRows.comboBoxTwoAxes ? probingRows.comboBoxTwoAxes.currentIndex : 0
                directionText: probingRows.comboBoxMeasuringDirection ? probingRows.comboBoxMeasuringDirection.currentText : "X"
            }

            InputSection {
                InputNumberRow {
                    id: inputPositionTolerance
                    label: qsTr("Tolerance [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                    InputNumberField {
                        id: textFieldPositionTolerance
                        objectName: "textFieldPositionTolerance"
                        validatorPattern: InputRules.decimalPattern
                        checkedWhenFilled: page.extended
                    }
                }
                InputNumberRow {
                    id: inputSafetyDistanceExt
                    visible: page.withSafetyDistanceExt
                    label: qsTr("Safety distance stylus [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
                    InputNumberField {
                        id: textFieldSafetyDistanceExt
                        objectName: "textFieldSafetyDistanceExt"
                        validatorPattern: InputRules.decimalPattern
                        checkedWhenFilled: page.extended && page.withSafetyDistanceExt
                    }
                }
            }

            WorkOffsetBlock {
                id: workOffset
                objectName: "inputNumberWCSPane"
                visible: textFieldToolNumber.text.length === 0
                okuma: page.okuma
            }

            InputSection {
                id: inputToolNumber
                objectName: "inputToolNumber"
                visible: page.toolOffered
                InputNumberRow {
                    label: qsTr("Tool number of tool to be corrected: ") + myApp.translation
                    InputNumberField {
                        id: textFieldToolNumber
                        objectName: "textFieldToolNumber"
                        validatorPattern: WorkpieceRules.toolNumberPattern
                    }
                }
            }
        }
    }

    HorizontalDivider {
        dividerColor: "transparent"
    }
}
