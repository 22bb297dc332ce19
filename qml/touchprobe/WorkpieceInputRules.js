.pragma library
.import "InputRules.js" as InputRules
// Rules of the two workpiece forms (measuring and work offset): which task asks for which
// field, when a typed text counts, and how positions reach the workpiece-measurement object.

// Position of Okuma in the touch-probe control list.
var okumaIndex = 5

// Okuma work-offset number 1 to 999 and tool number 1 to 99, both without leading zero.
var okumaPattern = InputRules.workOffsetNumberPattern
var toolNumberPattern = InputRules.toolNumberPattern
// The extended work-offset number: its "-" and at least one more character.
var extendedWorkOffsetPattern = /^-./

// Axes of the single-point box and of the pair box, in the order of their entries.
var singleAxes = ["X", "Y", "Z"]
var axisPairs = [["X", "Y"], ["X", "Z"], ["Y", "Z"]]

// The entry of the pair box for two axes; -1 for a pair it does not offer.
function pairIndex(first, second) {
    for (var i = 0; i < axisPairs.length; ++i) {
        if (axisPairs[i][0] === first && axisPairs[i][1] === second)
            return i
    }
    return -1
}

// Work-offset choices; the work-offset form has no "None".
var measuringWorkOffsets = ["None", "G54", "G55", "G56", "G57", "G58", "G59", "Extended"]
var referencingWorkOffsets = ["G54", "G55", "G56", "G57", "G58", "G59", "Extended"]

// Measuring directions of the widths measured along one axis.
var measuringDirections = ["X", "Y"]

var widthTasks = [50400, 50500, 50600, 50700, 50800, 50900, 51000, 51100]
var angleTasks = [50500, 50800]
var measuringPosZTasks = [50600, 50700, 50800, 51000, 51100]
var directionTasks = [50900, 51000, 51100]
// Inside measurements past an obstacle: their safety distance is negative.
var insideSafetyTasks = [50600, 51000]
// Outside measurements: a positive safety distance.
var outsideSafetyTasks = [50700, 50800, 51100]
// The corners 50200 and 50300 correct no tool.
var toolTasks = [50100, 50400, 50500, 50600, 50700, 50800, 50900, 51000, 51100]

function has(tasks, nr) {
    return tasks.indexOf(nr) !== -1
}

// Fields a task cannot do without, by objectName. The measuring form also needs the negative
// safety distance of the inside measurements past an obstacle.
function requiredFieldNames(nr, withSafetyDistance) {
    switch (nr) {
    case 50100: return ["textFieldSingleAxis"]
    case 50200: return ["textFieldTwoAxes1", "textFieldTwoAxes2"]
    case 50300: return ["textFieldThreeAxesX", "textFieldThreeAxesY", "textFieldThreeAxesZ"]
    }
    if (!has(widthTasks, nr))
        return []
    var names = ["textFieldWidth"]
    if (has(measuringPosZTasks, nr))
        names.push("textFieldMeasuringPosZ")
    if (has(angleTasks, nr))
        names.push("textFieldAngle1", "textFieldAngle2", "textFieldAngle3")
    if (withSafetyDistance && has(insideSafetyTasks, nr))
        names.push("textFieldSafetyDistance")
    return names
}

// Nominal-position fields of a task, by objectName.
function nominalFieldNames(nr) {
    switch (nr) {
    case 50100: return ["textFieldSingleAxisNominalPos"]
    case 50200: return ["textFieldTwoAxesNominalPos1", "textFieldTwoAxesNominalPos2"]
    case 50300: return ["textFieldThreeAxesNominalPosX", "textFieldThreeAxesNominalPosY",
                        "textFieldThreeAxesNominalPosZ"]
    }
    if (has(directionTasks, nr))
        return ["textFieldInsideOutsideWidthNominalPos"]
    if (has(widthTasks, nr))
        return ["textFieldInsideOutsideWidthNominalPosX", "textFieldInsideOutsideWidthNominalPosY"]
    return []
}

// A required text: the width a number greater than 0, every other field a signed number.
function requiredTextValid(name, text) {
    if (name === "textFieldWidth")
        return InputRules.decimalPattern.test(text) && /[1-9]/.test(text)
    return InputRules.signedDecimalPattern.test(text)
}

// An optional text: empty, or a whole match of its pattern. In a field that always begins
// with "-", the "-" alone is its empty state.
function optionalTextValid(text, pattern, negativeOnly) {
    return text.length === 0 || (negativeOnly === true && text === "-") || pattern.test(text)
}

// The labels before the two fields of a pair entry.
function pairLabels(pairIndex) {
    var pair = axisPairs[pairIndex] || axisPairs[0]
    return [pair[0] + ": ", pair[1] + ": "]
}

// Stores the touching position of one axis (X, Y or Z) and, when `withNominal`, its nominal.
function writeAxis(measurement, axis, touching, withNominal, nominal) {
    measurement["setTouchingPosition" + axis](touching)
    if (withNominal)
        measurement["setNominalPos" + axis](nominal)
}

// The nominal position along the measuring direction of a width: X for the first entry, else Y.
function writeDirectionNominal(measurement, directionIndex, nominal) {
    if (directionIndex === 0)
        measurement.setNominalPosX(nominal)
    else
        measurement.setNominalPosY(nominal)
}
