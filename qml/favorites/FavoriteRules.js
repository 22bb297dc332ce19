.pragma library
// Reopening a stored favorite in the cycle page of its product. The favorites list copies the
// stored values of a row into the product's loader of the favorites destination and activates
// it; the loader copies them into the new cycle page, decides the tool-offset entry and lets the
// page build its call again from those values (favoriteInit()).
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

// Each field is [loader property, cycle-page property, getter], in the order the page takes them:
// the control first, so that the values after it are read for that control.
function fields(names) {
    return names.map(function (name) {
        return [name, pageNames[name] || name, getters[name]]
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
