import QtQuick 2.9
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules
import "WorkpieceInputRules.js" as WorkpieceRules

// Frame of the two workpiece forms (measuring and work offset): the task and control they work
// on, the Done rule of the fields a task requires, and the writing of the probing values into
// workpieceMeasurement. The form sets `probing` and `nominals` to its row blocks.
InputFormFrame {
    id: page

    property int wNr: fresh(workpieceMeasurement).getNr()
    // The control the call will be written for: the cycle page takes it by the same rule.
    property int controlIndex: InputRules.touchProbeControlIndex(settings.enableDefaultControl,
                                                                 settings.enableDefaultMachine,
                                                                 settings.defaultControl,
                                                                 fresh(workpieceMeasurement).getControlIndex())
    readonly property bool okuma: controlIndex === WorkpieceRules.okumaIndex
    readonly property var patternOkuma: WorkpieceRules.okumaPattern
    // The entries of the single-axis box and of the pair box.
    readonly property int singleAxisPosX: WorkpieceRules.singleAxes.indexOf("X")
    readonly property int singleAxisPosY: WorkpieceRules.singleAxes.indexOf("Y")
    readonly property int singleAxisPosZ: WorkpieceRules.singleAxes.indexOf("Z")
    readonly property int twoAxesPosXY: WorkpieceRules.pairIndex("X", "Y")
    readonly property int twoAxesPosXZ: WorkpieceRules.pairIndex("X", "Z")
    readonly property int twoAxesPosYZ: WorkpieceRules.pairIndex("Y", "Z")

    property Item probing: null
    property Item nominals: null
    // The measuring form also requires the negative safety distance of 50600 and 51000.
    property bool requiresSafetyDistance: false
    // The form's rule for the optional fields it shows: each empty or a whole match.
    property bool optionalFieldsValid: true
    // Whether that rule takes the nominal positions.
    property bool nominalsCounted: true

    readonly property bool requiredFieldsValid: patternTest()
    readonly property bool nominalsValid: {
        if (!nominals)
            return false
        var names = WorkpieceRules.nominalFieldNames(wNr)
        for (var i = 0; i < names.length; ++i) {
            var f = field(names[i])
            if (!f || !WorkpieceRules.optionalTextValid(f.text, InputRules.signedDecimalPattern))
                return false
        }
        return true
    }

    // Fields of the form besides those of its row blocks, for resetFocus().
    property var otherFields: []

    doneEnabled: requiredFieldsValid && optionalFieldsValid
    focusOrder: fieldList(probing).concat(fieldList(nominals), otherFields)
    promptText: qsTr("Please enter your data:") + myApp.translation

    // The fields hold Done back by the same rule as Done: those the task requires, and the
    // nominal positions while they count.
    onFocusOrderChanged: {
        if (!probing || !nominals)
            return
        var names = WorkpieceRules.requiredFieldNames(wNr, requiresSafetyDistance)
        for (var i = 0; i < names.length; ++i) {
            var f = field(names[i])
            if (f) {
                f.mandatory = true
                f.mustBePositive = names[i] === "textFieldWidth"
            }
        }
        var nominalNames = WorkpieceRules.nominalFieldNames(wNr)
        for (var j = 0; j < nominalNames.length; ++j) {
            var n = field(nominalNames[j])
            if (n)
                n.checkedWhenFilled = Qt.binding(function () { return page.nominalsCounted })
        }
    }

    // True when every field the task requires holds a whole match (an unknown task requires
    // what it cannot have).
    function patternTest() {
        if (!probing)
            return false
        var names = WorkpieceRules.requiredFieldNames(wNr, requiresSafetyDistance)
        for (var i = 0; i < names.length; ++i) {
            var f = field(names[i])
            if (!f || !WorkpieceRules.requiredTextValid(names[i], f.text))
                return false
        }
        return names.length > 0
    }

    function getWidthName(nr) {
        if (nr === 50400 || nr === 50500 || nr === 50600)
            return qsTr("Diameter of the bore [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        if (nr === 50700 || nr === 50800)
            return qsTr("Diameter of the shaft [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        if (nr === 50900 || nr === 51000)
            return qsTr("Inside width [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        if (nr === 51100)
            return qsTr("Outside width [%1]: ").arg(appWindow.unitOfMeasurement) + myApp.translation
        return ""
    }

    function fieldList(rows) {
        if (!rows)
            return []
        var fields = rows.fields
        return Object.keys(fields).map(function (name) { return fields[name] })
    }

    // A number field of the row blocks by objectName.
    function field(name) {
        return probing.fields[name] || nominals.fields[name]
    }

    function positionValue(name) {
        return myApp.toWpDouble(field(name).text)
    }

    // Writes the probing values of the task, with the nominal positions when `withNominals`, and
    // the safety distance `safetyText` unless it is null.
    function writeProbing(withNominals, safetyText) {
        var m = workpieceMeasurement
        if (wNr === 50100) {
            WorkpieceRules.writeAxis(m, WorkpieceRules.singleAxes[probing.comboBoxSingleAxis.currentIndex],
                                     positionValue("textFieldSingleAxis"),
                                     withNominals, positionValue("textFieldSingleAxisNominalPos"))
        } else if (wNr === 50200) {
            var pair = WorkpieceRules.axisPairs[probing.comboBoxTwoAxes.currentIndex]
            WorkpieceRules.writeAxis(m, pair[0], positionValue("textFieldTwoAxes1"),
                                     withNominals, positionValue("textFieldTwoAxesNominalPos1"))
            WorkpieceRules.writeAxis(m, pair[1], positionValue("textFieldTwoAxes2"),
                                     withNominals, positionValue("textFieldTwoAxesNominalPos2"))
        } else if (wNr === 50300) {
            var axes = WorkpieceRules.singleAxes
            for (var i = 0; i < axes.length; ++i)
                WorkpieceRules.writeAxis(m, axes[i], positionValue("textFieldThreeAxes" + axes[i]),
                                         withNominals, positionValue("textFieldThreeAxesNominalPos" + axes[i]))
        } else if (WorkpieceRules.has(WorkpieceRules.widthTasks, wNr)) {
            m.setWpWidth(myApp.toDouble(field("textFieldWidth").text))
            if (WorkpieceRules.has(WorkpieceRules.angleTasks, wNr)) {
                m.setFirstTouchingAngle(positionValue("textFieldAngle1"))
                m.setSecondTouchingAngle(positionValue("textFieldAngle2"))
                m.setThirdTouchingAngle(positionValue("textFieldAngle3"))
            }
            if (WorkpieceRules.has(WorkpieceRules.measuringPosZTasks, wNr))
                m.setMeasuringPosZ(positionValue("textFieldMeasuringPosZ"))
            if (safetyText !== null)
                m.setSafetyDistance(myApp.toDouble(safetyText))
            if (WorkpieceRules.has(WorkpieceRules.directionTasks, wNr)) {
                m.setMeasuringDirection(probing.comboBoxMeasuringDirection.currentText)
                if (withNominals)
                    WorkpieceRules.writeDirectionNominal(m, probing.comboBoxMeasuringDirection.currentIndex,
                                                         positionValue("textFieldInsideOutsideWidthNominalPos"))
            } else if (withNominals) {
                m.setNominalPosX(positionValue("textFieldInsideOutsideWidthNominalPosX"))
                m.setNominalPosY(positionValue("textFieldInsideOutsideWidthNominalPosY"))
            }
        }
    }
}
