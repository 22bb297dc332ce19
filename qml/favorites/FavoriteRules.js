.pragma library
.import "InputRules.js" as InputRules
.import "WorkpieceInputRules.js" as WorkpieceRules
.import "TouchProbeCalls.js" as TouchProbeCalls
// Reopening a stored favorite in the cycle page of its product. The favorites list checks the
// stored values of a row, copies them into the product's loader of the favorites destination and
// activates it; the loader copies them into the new cycle page, decides the tool-offset entry and
// lets the page build its call again from those values (favoriteInit()).
//
// The getter of favoritesModel that reads each loader property from the stored row.
var getters = {
    controlIndex: "getControlIndex", isFavorite: "isFavorite", toolID: "getContentID",
    workpieceMeasurementNr: "getContentID", radius: "getRadius", cornerRadius: "getCornerRadius",
    numberCuttingEdges: "getNumberCuttingEdges", wearToleranceL: "getWearToleranceL",
    wearToleranceR: "getWearToleranceR", breakageToleranceL: "getBreakageToleranceL",
    breakageToleranceR: "getBreakageToleranceR", cylinderHeight: "getCylinderHeight",
    tcTolerance: "getTCTolerance", axialPosRadius: "getAxialPosRadius", hCode: "getHCode", dCode: "getDCode",
    dimension: "isDimensionAbsolute", touchingPositionX: "getTouchingPositionX",
    touchingPositionY: "getTouchingPositionY", touchingPositionZ: "getTouchingPositionZ",
    positionTolerance: "getPositionTolerance", nominalPosX: "getNominalPosX", nominalPosY: "getNominalPosY",
    nominalPosZ: "getNominalPosZ", toolNumber: "getToolNumber", wpWidth: "getWpWidth",
    numberWCS: "getNumberWCS", firstAngle: "getFirstTouchingAngle", secondAngle: "getSecondTouchingAngle",
    thirdAngle: "getThirdTouchingAngle", measuringPosZ: "getMeasuringPosZ",
    safetyDistance: "getSafetyDistance", measuringDirection: "getMeasuringDirection",
    valueComponentAvailable: "getValueComponentAvailable", referencing: "isReferencing"
}

// Loader properties that the cycle page names otherwise; all others keep their name.
var pageNames = { dimension: "dimensionAbsolute", referencing: "isReferencing" }

// Loader properties whose role of favoritesModel is named otherwise; all others keep their name.
var roleNames = { toolID: "contentID", workpieceMeasurementNr: "contentID", firstAngle: "firstTouchingAngle",
                  secondAngle: "secondTouchingAngle", thirdAngle: "thirdTouchingAngle" }

// Each field is [loader property, cycle-page property, getter, role], in the order the page takes
// them: the control first, so that the values after it are read for that control.
function fields(names) {
    return names.map(function (name) {
        return [name, pageNames[name] || name, getters[name], roleNames[name] || name]
    })
}

var laserFields = fields(["controlIndex", "isFavorite", "toolID", "radius", "cornerRadius", "numberCuttingEdges",
                          "wearToleranceL", "wearToleranceR", "breakageToleranceL", "breakageToleranceR",
                          "cylinderHeight", "hCode", "dCode"])

var zProbeFields = fields(["controlIndex", "isFavorite", "toolID", "radius", "cornerRadius", "wearToleranceL",
                           "breakageToleranceL", "tcTolerance", "hCode", "dCode"])

var zProbe3DFields = fields(["controlIndex", "isFavorite", "toolID", "radius", "cornerRadius", "wearToleranceL",
                             "wearToleranceR", "breakageToleranceL", "breakageToleranceR", "tcTolerance",
                             "axialPosRadius", "hCode", "dCode"])

var touchProbeFields = fields(["controlIndex", "isFavorite", "workpieceMeasurementNr", "dimension",
                               "touchingPositionX", "touchingPositionY", "touchingPositionZ", "positionTolerance",
                               "nominalPosX", "nominalPosY", "nominalPosZ", "toolNumber", "wpWidth", "numberWCS",
                               "firstAngle", "secondAngle", "thirdAngle", "measuringPosZ", "safetyDistance",
                               "measuringDirection", "valueComponentAvailable", "referencing"])

// Position of Okuma in each product's control list: the laser list lacks Fagor, both
// tool-setting series use the full list. The touch probe has no tool-offset numbers (-1).
var okumaLaser = 5
var okumaToolSetting = 6
var noOffsets = -1

// Tool-offset entry of a reopened tool favorite, by the workflow's own rule: the numbers count
// as given only when both H and D are, so a favorite that lacks one still offers the entry.
// With neither given, Okuma (whose numbers are optional) hides the entry.
function offsetFlags(hCode, dCode, controlIndex, okumaIndex) {
    var neither = hCode === 0 && dCode === 0
    return {
        hdAvailable: hCode !== 0 && dCode !== 0,
        noOptionalHDParams: neither && controlIndex === okumaIndex
    }
}

// What a stored value must be to be used, by loader property: what the form field it comes from
// accepts. A number field's pattern, whole or decimal, with the value written for an empty field
// (0, or the not-given value of the touch-probe positions); a flag or a choice of a few numbers;
// any text. The control is a position in the page's control list; the content is a tool or task
// identifier, a whole number of the int range.
function decimal(pattern, empty) {
    return { kind: "decimal", pattern: pattern, empty: empty === undefined ? 0 : empty }
}

function whole(pattern) {
    return { kind: "whole", pattern: pattern, empty: 0 }
}

function choice(values) {
    return { kind: "choice", values: values }
}

var text = { kind: "text" }
var flag = choice([0, 1])
var identifier = { kind: "identifier" }
var notGiven = TouchProbeCalls.magicNumber

var valueRules = {
    controlIndex: { kind: "control" },
    isFavorite: flag,
    toolID: identifier,
    workpieceMeasurementNr: identifier,
    radius: decimal(InputRules.decimalPattern),
    cornerRadius: decimal(InputRules.decimalPattern),
    numberCuttingEdges: whole(InputRules.wholeNumberPattern),
    wearToleranceL: decimal(InputRules.decimalPattern),
    wearToleranceR: decimal(InputRules.decimalPattern),
    breakageToleranceL: decimal(InputRules.decimalPattern),
    breakageToleranceR: decimal(InputRules.decimalPattern),
    cylinderHeight: decimal(InputRules.decimalPattern),
    tcTolerance: decimal(InputRules.decimalPattern),
    axialPosRadius: decimal(InputRules.decimalPattern),
    hCode: whole(InputRules.wholeNumberPattern),
    dCode: whole(InputRules.wholeNumberPattern),
    dimension: flag,
    // The auxiliary functions take the longest positions.
    touchingPositionX: decimal(InputRules.targetPositionPattern, notGiven),
    touchingPositionY: decimal(InputRules.targetPositionPattern, notGiven),
    touchingPositionZ: decimal(InputRules.targetPositionPattern, notGiven),
    positionTolerance: decimal(InputRules.decimalPattern),
    nominalPosX: decimal(InputRules.signedDecimalPattern, notGiven),
    nominalPosY: decimal(InputRules.signedDecimalPattern, notGiven),
    nominalPosZ: decimal(InputRules.signedDecimalPattern, notGiven),
    toolNumber: whole(WorkpieceRules.toolNumberPattern),
    wpWidth: decimal(InputRules.decimalPattern),
    numberWCS: text,
    firstAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    secondAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    thirdAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    measuringPosZ: decimal(InputRules.signedDecimalPattern, notGiven),
    safetyDistance: decimal(InputRules.signedDecimalPattern),
    measuringDirection: text,
    // Component present (1), absent (-1), or not asked.
    valueComponentAvailable: choice([-1, 0, 1]),
    referencing: flag
}

// Whether `value`, as the table holds it (a number, a text, bytes, or an empty value for NULL), is
// one that `rule` lets through; `controlCount` is the length of the page's control list. A number
// must be finite and written in plain digits the way its field takes them: a decimal rounded to
// the digits its field keeps after the separator, a whole number as it is.
function usable(rule, value, controlCount) {
    if (rule.kind === "text")
        return typeof value === "string" || value === null || value === undefined
    if (typeof value !== "number" || !isFinite(value))
        return false
    switch (rule.kind) {
    case "control":
        return Number.isInteger(value) && value >= 0 && value < controlCount
    case "identifier":
        return Number.isInteger(value) && value > 0 && value <= 2147483647
    case "choice":
        return rule.values.indexOf(value) !== -1
    case "whole":
        return value === rule.empty || rule.pattern.test(String(value))
    case "decimal":
        return value === rule.empty
                || rule.pattern.test(value.toFixed(InputRules.decimalEntryRule(rule.pattern).after))
    }
    return false
}

// The loader property of the first value of `row` of `model` that no form could have stored, ""
// when every value can be used. A favorite edited outside the program or damaged on disk would
// otherwise give a call of "NaN", "Infinity", a wrapped-around number or a silent 0.
function unusableValue(fields, model, row, controlCount) {
    for (var i = 0; i < fields.length; ++i) {
        if (!usable(valueRules[fields[i][0]], model.storedValue(row, fields[i][3]), controlCount))
            return fields[i][0]
    }
    return ""
}

// Writes the stored values of `row` of `model` into `loader`; every value before activation.
function fillLoader(loader, fields, model, row) {
    for (var i = 0; i < fields.length; ++i)
        loader[fields[i][0]] = model[fields[i][2]](row)
}

// The loaded handler: copies the loader's values into the new page, decides the tool-offset
// entry (okumaIndex -1: the product has none) and builds the call.
function openPage(loader, fields, okumaIndex) {
    var page = loader.item
    for (var i = 0; i < fields.length; ++i) {
        if (!(fields[i][1] in page))
            console.warn("Favorite page " + page.pageName + " has no property " + fields[i][1])
        page[fields[i][1]] = loader[fields[i][0]]
    }
    if (okumaIndex !== noOffsets) {
        var flags = offsetFlags(loader.hCode, loader.dCode, loader.controlIndex, okumaIndex)
        page.hdAvailable = flags.hdAvailable
        if (flags.noOptionalHDParams)
            page.noOptionalHDParams = true
    }
    page.favoriteInit()
}
