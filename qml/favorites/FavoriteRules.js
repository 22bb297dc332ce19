.pragma library
.import "InputRules.js" as InputRules
.import "WorkpieceInputRules.js" as WorkpieceRules
.import "LaserCalls.js" as LaserCalls
.import "ToolSettingCalls.js" as ToolSettingCalls
.import "ToolSetting3DCalls.js" as ToolSetting3DCalls
.import "TouchProbeCalls.js" as TouchProbeCalls
// Reopening a stored favorite in the cycle page of its product. The favorites list checks the
// stored values of a row, copies them into the product's loader of the favorites destination and
// activates it; the loader copies them into the new cycle page, decides the tool-offset entry and
// lets the page build its call again from those values (favoriteInit()), in the unit the
// favorite was stored in.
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

// Whether the product makes a call of a stored tool or task identifier.
function laserCall(toolID) {
    return LaserCalls.groupOf(toolID) !== ""
}

function zProbeCall(toolID) {
    return ToolSettingCalls.group1D(toolID) !== ""
}

function zProbe3DCall(toolID) {
    return ToolSetting3DCalls.group(toolID) !== ""
}

function touchProbeCall(nr) {
    return TouchProbeCalls.groupOf(nr) !== ""
}

// Each product: the fields of its loader, the position of Okuma in its control list (noOffsets:
// no tool-offset numbers) and the identifiers it makes a call of.
var laser = { fields: laserFields, okumaIndex: okumaLaser, hasCall: laserCall }
var zProbe = { fields: zProbeFields, okumaIndex: okumaToolSetting, hasCall: zProbeCall }
var zProbe3D = { fields: zProbe3DFields, okumaIndex: okumaToolSetting, hasCall: zProbe3DCall }
var touchProbe = { fields: touchProbeFields, okumaIndex: noOffsets, hasCall: touchProbeCall }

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
// a work offset or a measuring direction that the forms offer. The control is a position in the
// page's control list; the content a tool or task identifier that the product makes a call of.
function decimal(pattern, empty) {
    return { kind: "decimal", pattern: pattern, empty: empty === undefined ? 0 : empty }
}

function whole(pattern) {
    return { kind: "whole", pattern: pattern, empty: 0 }
}

function choice(values) {
    return { kind: "choice", values: values }
}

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
    numberWCS: { kind: "workOffset" },
    firstAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    secondAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    thirdAngle: decimal(InputRules.signedDecimalPattern, notGiven),
    measuringPosZ: decimal(InputRules.signedDecimalPattern, notGiven),
    safetyDistance: decimal(InputRules.signedDecimalPattern),
    measuringDirection: { kind: "direction" },
    // Component present (1), absent (-1), or not asked.
    valueComponentAvailable: choice([-1, 0, 1]),
    referencing: flag
}

// favoritesModel.getUnit() of a row whose unit cell holds a value the program never writes; the
// units it reads (0 mm, 1 inch) are never negative, a row without one is -1.
var notAUnit = -2

// The work offsets of the forms' box as they are stored: "G55" as "55".
var listedWorkOffsets = WorkpieceRules.measuringWorkOffsets.filter(function (entry) {
    return entry.charAt(0) === "G"
}).map(function (entry) {
    return entry.substring(1)
})

// Whether a work offset is one the touch-probe page stores for the task `nr` on the control
// `controlIndex` (of the touch-probe list): none; a number of the Okuma field, for Okuma; else an
// entry of the box or an extended number; or the mark of a number entered for the other kind of
// control. A task whose call carries no work offset takes what it holds: no call writes it.
function workOffsetStored(text, controlIndex, nr) {
    if (!TouchProbeCalls.carriesWorkOffset(nr) || text === "" || text === TouchProbeCalls.unknownWorkOffset)
        return true
    if (controlIndex === WorkpieceRules.okumaIndex)
        return WorkpieceRules.okumaPattern.test(text)
    return listedWorkOffsets.indexOf(text) !== -1 || WorkpieceRules.extendedWorkOffsetPattern.test(text)
}

// Whether a measuring direction is one the form offers for the task `nr`; a task without a
// direction takes what it holds: no call writes it.
function directionStored(text, nr) {
    return !WorkpieceRules.has(WorkpieceRules.directionTasks, nr)
            || WorkpieceRules.measuringDirections.indexOf(text) !== -1
}

// Whether `value`, as the table holds it (a number, a text or bytes; NULL reads as the empty
// text, a column the table lacks as no value), is one that `rule` lets through. `context`:
// { controlCount (the length of the page's control list), hasCall (the product's identifiers),
// values (the row's values checked before, by loader property) }. A number must be finite and
// written in plain digits the way its field takes them: a decimal rounded to the digits its field
// keeps after the separator, a whole number as it is.
function usable(rule, value, context) {
    var empty = value === null || value === undefined || value === ""
    switch (rule.kind) {
    case "workOffset":
        return empty || (typeof value === "string"
                         && workOffsetStored(value, context.values.controlIndex,
                                             context.values.workpieceMeasurementNr))
    case "direction":
        return (empty || typeof value === "string")
                && directionStored(empty ? "" : value, context.values.workpieceMeasurementNr)
    }
    if (typeof value !== "number" || !isFinite(value))
        return false
    switch (rule.kind) {
    case "control":
        return Number.isInteger(value) && value >= 0 && value < context.controlCount
    case "identifier":
        return Number.isInteger(value) && context.hasCall(value)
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

// The loader property of the first value of `row` of `model` that no form could have stored ("unit"
// for its unit), "" when every value can be used. `product`: laser, zProbe, zProbe3D or
// touchProbe; `controlCount`: the length of its page's control list. A favorite edited outside the
// program or damaged on disk would otherwise give a call of "NaN", "Infinity", a wrapped-around
// number, a silent 0, a line of its own or no call at all.
function unusableValue(product, model, row, controlCount) {
    var fields = product.fields
    var context = { controlCount: controlCount, hasCall: product.hasCall, values: {} }
    for (var i = 0; i < fields.length; ++i) {
        var value = model.storedValue(row, fields[i][3])
        if (!usable(valueRules[fields[i][0]], value, context))
            return fields[i][0]
        context.values[fields[i][0]] = value
    }
    return model.getUnit(row) === notAUnit ? "unit" : ""
}

// Writes the stored values of `row` of `model` into `loader`, with the stored call and unit
// (getUnit(): 0 mm, 1 inch, -1 none); every value before activation.
function fillLoader(loader, fields, model, row) {
    for (var i = 0; i < fields.length; ++i)
        loader[fields[i][0]] = model[fields[i][2]](row)
    loader.storedCall = model.getCycleCall(row)
    loader.unit = model.getUnit(row)
}

// Builds the call of a reopened favorite in the unit its values were typed in: the unit under
// which the page builds the stored call again, the stored unit tried first (for a row stored
// without one, the unit setting); where neither unit does (the call was changed outside the
// program), the stored unit, else the setting. A unit cell changed outside the program thus
// never turns the stored call into the other unit's.
function buildInStoredUnit(page, storedUnit, storedCall) {
    var first = storedUnit >= 0 ? storedUnit : page.unitIndex
    var units = [first, first > 0 ? 0 : 1]
    for (var i = 0; i < units.length; ++i) {
        page.unitIndex = units[i]
        page.favoriteInit()
        if (page.callTextToStore() === storedCall)
            return
    }
    page.unitIndex = first
    page.favoriteInit()
}

// The loaded handler: the page is shown in place of its init(), in favorite mode; copies the
// loader's values into it, decides the tool-offset entry and builds the call in the favorite's
// unit.
function openPage(loader, product) {
    var page = loader.item
    page.logInit()
    var fields = product.fields
    for (var i = 0; i < fields.length; ++i) {
        if (!(fields[i][1] in page))
            console.warn("Favorite page " + page.pageName + " has no property " + fields[i][1])
        page[fields[i][1]] = loader[fields[i][0]]
    }
    if (product.okumaIndex !== noOffsets) {
        var flags = offsetFlags(loader.hCode, loader.dCode, loader.controlIndex, product.okumaIndex)
        page.hdAvailable = flags.hdAvailable
        if (flags.noOptionalHDParams)
            page.noOptionalHDParams = true
    }
    buildInStoredUnit(page, loader.unit, loader.storedCall)
}
