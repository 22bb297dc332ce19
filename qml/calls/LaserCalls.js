.pragma library
.import "CallText.js" as CallText

// Macro calls of the laser tool measurement for every laser control.
//
// A tool is known by its identifier: tool number plus measurement number (20100 end mill +
// 13 initial measurement of length and radius = 20113). The identifier chooses one of six
// macros (the groups below) and the values that the call carries. Every function here is
// plain: the cycle page passes its values in and shows the text that comes back.

// Value of an offset that the call does not carry.
var magicNumber = 9999999.0;

// Indices of the laser control list.
var brother = 0, fanuc = 1, heidenhain = 2, mazak = 3, mitsubishi = 4, okuma = 5, siemens = 6;

function crossIds(tools, measurements) {
    var ids = [];
    for (var i = 0; i < tools.length; ++i)
        for (var j = 0; j < measurements.length; ++j)
            ids.push(tools[i] + measurements[j]);
    return ids;
}

// Initial and wear measurements (length, radius, both) of the milling tools and the engraving mill.
var cycleGroup603 = crossIds([10400, 20100, 20200, 20400, 20600], [11, 12, 13, 21, 22, 23])
                        .concat([20810, 20820, 20830]);
// Initial and wear measurement of drill and tap.
var cycleGroup602 = [10110, 10120, 10210];
// Breakage detection by length.
var cycleGroup608 = [10130, 10230, 20131, 20231];
// Breakage detection by radius: step drill, end mill, facing mill.
var cycleGroup605 = [10432, 20132, 20632];
// Breakage detection by radius: ball nose mill and torus mill.
var cycleGroup607 = [20232, 20432];
// Reference tools.
var cycleGroup601 = [40100, 40200, 40300];

function isIn(list, toolID) {
    return list.indexOf(toolID) >= 0;
}

// Macro number of the group that holds toolID ("603", "602", "608", "605", "607", "601"),
// or the empty text when the identifier belongs to no group.
function groupOf(toolID) {
    if (isIn(cycleGroup603, toolID)) return "603";
    if (isIn(cycleGroup602, toolID)) return "602";
    if (isIn(cycleGroup608, toolID)) return "608";
    if (isIn(cycleGroup605, toolID)) return "605";
    if (isIn(cycleGroup607, toolID)) return "607";
    if (isIn(cycleGroup601, toolID)) return "601";
    return "";
}

function isReferenceTool(toolID) {
    return isIn(cycleGroup601, toolID);
}

// ---------------------------------------------------------------------------------------------
// Values of the call

// Allowance added to or taken from radii in the offsets: 0.5 mm or 0.01968 inch.
function defaultFactor(unitIndex) {
    return unitIndex > 0 ? 0.01968 : 0.5;
}

var lengthOffsetCornerPlus = [10412, 10413, 10422, 10423, 10432, 20112, 20113, 20122, 20123, 20132,
                              20612, 20613, 20622, 20623, 20632];
var lengthOffsetRadiusPlus = [20212, 20213, 20222, 20223, 40200];
var lengthOffsetCorner = [20412, 20413, 20422, 20423];

function lengthOffset(toolID, radius, cornerRadius, cylinderHeight, factor) {
    if (isIn(lengthOffsetCornerPlus, toolID)) return cornerRadius + factor;
    if (isIn(lengthOffsetRadiusPlus, toolID)) return radius + factor;
    if (isIn(lengthOffsetCorner, toolID)) return cornerRadius;
    if (toolID === 40100) return cylinderHeight * 0.5;
    if (toolID === 40300) return 7.0;
    return magicNumber;
}

var radiusOffsetCorner = [10411, 10413, 10421, 10423, 20111, 20113, 20121, 20123, 20411, 20413,
                          20421, 20423, 20611, 20613, 20621, 20623];

function radiusOffset(toolID, radius, cornerRadius, factor) {
    if (cornerRadius !== radius && isIn(radiusOffsetCorner, toolID))
        return radius - (cornerRadius + factor);
    if (toolID === 20432) return radius - cornerRadius;
    if (toolID === 20810 || toolID === 20820 || toolID === 20830) return 0.01;
    if (toolID === 40100) return radius - factor;
    if (toolID === 40300) return 6.3;
    return magicNumber;
}

var wearMode = [10120, 10421, 10422, 10423, 20121, 20122, 20123, 20221, 20222, 20223, 20421, 20422,
                20423, 20621, 20622, 20623, 20820, 20830];

function measuringMode(toolID) {
    return isIn(wearMode, toolID) ? 1 : 3;
}

var scopeLength = [10411, 10421, 20111, 20121, 20211, 20221, 20411, 20421, 20611, 20621, 20810,
                   20820, 20830];
var scopeRadius = [10412, 10422, 20112, 20122, 20212, 20222, 20412, 20422, 20612, 20622];

function measuringScope(toolID) {
    if (isIn(scopeLength, toolID)) return 1;
    if (isIn(scopeRadius, toolID)) return 2;
    return 0;
}

// The drill's initial measurement has no wear tolerance.
function wearLengthTolerance(toolID, value) {
    return toolID !== 10110 ? value : 0;
}

// Only the breakage detection by length carries a length tolerance.
function breakageLengthTolerance(toolID, value) {
    return isIn(cycleGroup608, toolID) ? value : 0;
}

// The radius (run-out) tolerance belongs to the single-cutting-edge monitoring.
function breakageRadiusTolerance(numberCuttingEdges, value) {
    return numberCuttingEdges > 0 ? value : 0;
}

// Every value of a call from the tool data, as the cycle page derives them:
// tool = { toolID, radius, cornerRadius, numberCuttingEdges, wearToleranceL, wearToleranceR,
//          breakageToleranceL, breakageToleranceR, cylinderHeight, hCode, dCode } (missing = 0),
// unitIndex 0 metric, 1 inch.
function parameters(tool, unitIndex) {
    function num(v) { return v === undefined ? 0 : v; }
    var toolID = num(tool.toolID);
    var radius = num(tool.radius);
    var cornerRadius = num(tool.cornerRadius);
    var cylinderHeight = num(tool.cylinderHeight);
    var cuts = num(tool.numberCuttingEdges);
    var factor = defaultFactor(unitIndex);
    return {
        toolID: toolID,
        hCode: num(tool.hCode),
        dCode: num(tool.dCode),
        radius: radius,
        cornerRadius: cornerRadius,
        cylinderHeight: cylinderHeight,
        numberCuttingEdges: cuts,
        wearToleranceL: wearLengthTolerance(toolID, num(tool.wearToleranceL)),
        wearToleranceR: num(tool.wearToleranceR),
        breakageToleranceL: breakageLengthTolerance(toolID, num(tool.breakageToleranceL)),
        breakageToleranceR: breakageRadiusTolerance(cuts, num(tool.breakageToleranceR)),
        lOffs: lengthOffset(toolID, radius, cornerRadius, cylinderHeight, factor),
        rOffs: radiusOffset(toolID, radius, cornerRadius, factor),
        measuringMode: measuringMode(toolID),
        measuringScope: measuringScope(toolID),
        inch: unitIndex > 0
    };
}

// ---------------------------------------------------------------------------------------------
// Brother, Fanuc, Mazak, Mitsubishi: "G65 P9603 H12. D32. B3. Z1. X4."

function isFanucFamily(controlIndex) {
    return controlIndex === brother || controlIndex === fanuc || controlIndex === mazak
            || controlIndex === mitsubishi;
}

// Program prefix digit of the "G65 P" call: 8 for Brother, 9 for the others.
function fanucCycleNumber(controlIndex) {
    return controlIndex === brother ? 8 : 9;
}

function fanucCall(p, cycleNr) {
    var group = groupOf(p.toolID);
    var optional = CallText.optional;
    var whole = CallText.wholeWord;
    var point = CallText.pointWord;
    var offsets = [CallText.offsetWord("H", p.hCode), CallText.offsetWord(" D", p.dCode)];
    var lGiven = p.lOffs !== magicNumber;
    var rGiven = p.rOffs !== magicNumber;
    var body;
    switch (group) {
    case "603":
        body = CallText.fill("603 %1%2%3%4%5%6%7%8%9%10", offsets.concat([
            optional(p.measuringMode !== 0, whole(" B", p.measuringMode)),
            optional(p.measuringScope !== 0, whole(" E", p.measuringScope)),
            optional(lGiven, point(" Z", p.lOffs)),
            optional(rGiven, point(" X", p.rOffs)),
            optional(p.wearToleranceL !== 0, point(" S", p.wearToleranceL)),
            optional(p.wearToleranceR !== 0, point(" T", p.wearToleranceR)),
            optional(p.numberCuttingEdges !== 0, whole(" C", p.numberCuttingEdges)),
            optional(p.breakageToleranceR !== 0, point(" Q", p.breakageToleranceR))]));
        break;
    case "602":
        body = CallText.fill("602 %1%2%3%4", offsets.concat([
            optional(p.measuringMode !== 0, whole(" B", p.measuringMode)),
            optional(p.wearToleranceL !== 0, point(" S", p.wearToleranceL))]));
        break;
    case "608":
        console.log("Test " + CallText.joinText(p.breakageToleranceR));
        body = CallText.fill("608 %1%2%3%4", offsets.concat([
            " M1.",
            optional(p.breakageToleranceL !== 0, point(" Q", p.breakageToleranceL))]));
        break;
    case "605":
        body = CallText.fill("605 %1%2%3%4%5%6", offsets.concat([
            optional(p.numberCuttingEdges !== 0, whole(" C", p.numberCuttingEdges)),
            optional(p.breakageToleranceR !== 0, point(" Q", p.breakageToleranceR)),
            optional(lGiven, point(" Z", p.lOffs)),
            " V0."]));
        break;
    case "607":
        body = CallText.fill("607 %1%2%3%4%5%6%7%8%9%10", offsets.concat([
            optional(p.numberCuttingEdges !== 0, whole(" C", p.numberCuttingEdges)),
            optional(p.breakageToleranceR !== 0, point(" Q", p.breakageToleranceR)),
            optional(p.toolID === 20432 && rGiven, point(" X", p.rOffs)),
            p.toolID === 20232 ? " I20." : " I0.",
            point(" J", p.toolID === 20232 ? p.radius : p.cornerRadius),
            " K90.", " V0.", " F100."]));
        break;
    case "601":
        body = CallText.fill("601 %1%2%3%4", offsets.concat([
            optional(lGiven, point(" Z", p.lOffs)),
            optional(rGiven, point(" X", p.rOffs))]));
        break;
    default:
        return "";
    }
    return "G65 P" + CallText.intText(cycleNr) + body;
}

// ---------------------------------------------------------------------------------------------
// Okuma: "CALL O9603 PH=12. PB=3. PZ=1. PX=4. "
// Every word carries its blank behind it but the group's last one; the blanks left at the end
// of a call and the two blanks before "PD=" of O9607 belong to the format.

function okumaCall(p) {
    var optional = CallText.optional;
    function whole(name, n, given) { return optional(given, CallText.wholeWord("P" + name + "=", n) + " "); }
    function point(name, v, given) { return optional(given, CallText.pointWord("P" + name + "=", v) + " "); }
    function pointLast(name, v, given) { return optional(given, CallText.pointWord("P" + name + "=", v)); }
    var h = whole("H", p.hCode, p.hCode !== 0);
    var d = whole("D", p.dCode, p.dCode !== 0);
    var lGiven = p.lOffs !== magicNumber;
    var rGiven = p.rOffs !== magicNumber;
    switch (groupOf(p.toolID)) {
    case "603":
        return CallText.fill("CALL O9603 %1%2%3%4%5%6%7%8%9%10", [h, d,
            whole("B", p.measuringMode, p.measuringMode !== 0),
            whole("E", p.measuringScope, p.measuringScope !== 0),
            point("Z", p.lOffs, lGiven),
            point("X", p.rOffs, rGiven),
            point("S", p.wearToleranceL, p.wearToleranceL !== 0),
            point("T", p.wearToleranceR, p.wearToleranceR !== 0),
            whole("C", p.numberCuttingEdges, p.numberCuttingEdges !== 0),
            pointLast("Q", p.breakageToleranceR, p.breakageToleranceR !== 0)]);
    case "602":
        return CallText.fill("CALL O9602 %1%2%3%4", [h, d,
            whole("B", p.measuringMode, p.measuringMode !== 0),
            pointLast("S", p.wearToleranceL, p.wearToleranceL !== 0)]);
    case "608":
        return CallText.fill("CALL O9608 %1%2%3%4", [h, d,
            "PM=1. ",
            point("Q", p.breakageToleranceL, p.breakageToleranceL !== 0)]);
    case "605":
        return CallText.fill("CALL O9605 %1%2%3%4%5%6", [h, d,
            whole("C", p.numberCuttingEdges, p.numberCuttingEdges !== 0),
            point("Q", p.breakageToleranceR, p.breakageToleranceR !== 0),
            point("Z", p.lOffs, lGiven),
            "PV=0."]);
    case "607":
        return CallText.fill("CALL O9607 %1%2%3%4%5%6%7%8%9%10", [h, optional(p.dCode !== 0, " " + d),
            whole("C", p.numberCuttingEdges, p.numberCuttingEdges !== 0),
            point("Q", p.breakageToleranceR, p.breakageToleranceR !== 0),
            point("X", p.rOffs, p.toolID === 20432 && rGiven),
            p.toolID === 20232 ? "PI=20. " : "PI=0. ",
            point("J", p.toolID === 20232 ? p.radius : p.cornerRadius, true),
            "PK=90. ", "PV=0. ", "PF=100."]);
    case "601":
        return CallText.fill("CALL O9601 %1%2%3%4", [h, d,
            point("Z", p.lOffs, lGiven),
            pointLast("X", p.rOffs, rGiven)]);
    }
    return "";
}

// ---------------------------------------------------------------------------------------------
// Siemens 840D: positional subprogram calls "VL9903(3, 1, , , 5.1)"; no tool offset numbers.

// The positional list of VL9903: the positions up to the last given value, each " value" or an
// empty " ", separated by commas.
function positionalList(values) {
    var last = -1;
    for (var i = 0; i < values.length; ++i)
        if (values[i] !== null)
            last = i;
    var words = [];
    for (var j = 0; j < values.length; ++j) {
        var more = j < last;
        if (values[j] !== null)
            words.push(" " + values[j] + (more ? "," : ""));
        else
            words.push(more ? " ," : "");
    }
    return words;
}

function siemensCall(p) {
    var join = CallText.joinText;
    var real = CallText.realText;
    switch (groupOf(p.toolID)) {
    case "603":
        return CallText.fill("VL9903(%1, %2, ,%3%4%5%6%7%8)", [
            CallText.intText(p.measuringMode),
            p.measuringScope !== 0 ? CallText.intText(p.measuringScope) : ""].concat(positionalList([
            p.lOffs !== magicNumber ? join(p.lOffs) : null,
            p.rOffs !== magicNumber ? join(p.rOffs) : null,
            p.wearToleranceL !== 0 ? join(p.wearToleranceL) : null,
            p.wearToleranceR !== 0 ? join(p.wearToleranceR) : null,
            p.numberCuttingEdges !== 0 ? CallText.intText(p.numberCuttingEdges) : null,
            p.breakageToleranceR !== 0 ? join(p.breakageToleranceR) : null])));
    case "602":
        return CallText.fill("VL9902(%1%2)", [CallText.intText(p.measuringMode),
            CallText.optional(p.wearToleranceL !== 0, ", " + join(p.wearToleranceL))]);
    case "608":
        return CallText.fill("VL9908(%1, %2, %3)", [" ", "1", real(p.breakageToleranceL)]);
    case "605":
        return CallText.fill("VL9905(%1, %2, %3, %4)", [CallText.intText(p.numberCuttingEdges),
            real(p.breakageToleranceR), real(p.lOffs), "0"]);
    case "607":
        return CallText.fill("VL9907(%1, %2, %3, %4, %5, %6, %7, %8)", [
            CallText.intText(p.numberCuttingEdges),
            real(p.breakageToleranceR),
            p.toolID === 20432 ? real(p.rOffs) : " ",
            p.toolID === 20232 ? "20" : "0",
            real(p.toolID === 20232 ? p.radius : p.cornerRadius),
            "90", "0", "100"]);
    case "601":
        return CallText.fill("VL9901( , , %1%2)", [real(p.lOffs),
            CallText.optional(p.rOffs !== magicNumber, ", " + join(p.rOffs))]);
    }
    return "";
}

// ---------------------------------------------------------------------------------------------
// One-line call of every control but Heidenhain; the empty text for a control index outside
// the list (-1: none chosen), for Heidenhain and for an identifier in no group.
function callText(controlIndex, p) {
    if (isFanucFamily(controlIndex))
        return fanucCall(p, fanucCycleNumber(controlIndex));
    if (controlIndex === okuma)
        return okumaCall(p);
    if (controlIndex === siemens)
        return siemensCall(p);
    return "";
}

// ---------------------------------------------------------------------------------------------
// Heidenhain: probing cycle with its Q parameters, and the tool table entry.

function heidenhainCycleNumber(toolID) {
    switch (groupOf(toolID)) {
    case "602": return 583;
    case "608": return 586;
    case "605": return 585;
    case "607": return 587;
    case "601": return 581;
    }
    return 584;
}

// Rows of the probing cycle block: "TCH PROBE 584", "Q350=1", ...
function heidenhainProbeRows(p) {
    var id = p.toolID;
    var real = CallText.realText;
    var rows = ["TCH PROBE " + heidenhainCycleNumber(id)];
    function row(name, text) { rows.push(name + "=" + text); }
    var byLength = isIn(cycleGroup608, id);
    var byRadius = isIn(cycleGroup605, id);
    if (byLength || byRadius) {
        console.log("Heidenhain: breakage detection");
        if (byRadius) { row("Q353", "0"); row("Q354", "100"); }
        if (byLength) { row("Q356", "1"); row("Q357", "0"); row("Q359", "0"); }
        if (byRadius) { row("Q365", "0"); row("Q368", "0"); }
        row("Q375", "0");
        row("Q376", "50");
    } else if (isIn(cycleGroup607, id)) {
        console.log("Heidenhain: breakage detection 587");
        row("Q358", id === 20432 ? real(p.rOffs) : "0");
        row("Q363", id === 20232 ? "20" : "0");
        row("Q364", "90");
        row("Q353", "0");
        row("Q354", "100");
        row("Q366", "2");
        row("Q367", real(-(id === 20232 ? p.radius : p.cornerRadius)));
        row("Q368", "0");
        row("Q375", "0");
        row("Q376", "50");
    } else {
        console.log("Heidenhain: initial or wear measurement or calibration tools");
        var reference = isReferenceTool(id);
        var scoped = !reference && !isIn(cycleGroup602, id);
        row("Q350", reference ? "0" : CallText.intText(p.measuringMode));
        if (scoped) {
            row("Q351", CallText.intText(p.measuringScope));
            row("Q352", p.numberCuttingEdges > 0 ? "1" : "0");
            row("Q355", real(-1.0));
        }
        row("Q361", "3");
        row("Q362", real(p.inch ? 0.0004 : 0.01));
        if (!reference)
            row("Q359", "0");
        if (scoped)
            row("Q360", "0");
    }
    return rows;
}

var toolTableRadiusOffset = [10110, 10120, 10210, 10220, 10411, 10413, 10421, 10423, 20111, 20113,
                             20121, 20123, 20211, 20213, 20221, 20223, 20411, 20413, 20421, 20423,
                             20611, 20613, 20621, 20623, 20810, 20820, 20830, 40100, 40200, 40300];
var toolTableLengthOffset = [10412, 10413, 10422, 10423, 10432, 20112, 20113, 20122, 20123, 20132,
                             20212, 20213, 20222, 20223, 20412, 20413, 20422, 20423, 20612, 20613,
                             20622, 20623, 20632, 40100, 40200, 40300];
var toolTableRadiusTolerance = [10422, 10423, 20122, 20123, 20222, 20223, 20422, 20423, 20622, 20623];
var toolTableLengthTolerance = [10120, 10421, 10423, 20121, 20123, 20221, 20223, 20421, 20423,
                                20621, 20623, 20820, 20830];

// Rows of the tool table entry: "TOOL T.", "ROFFS=4", ...
function heidenhainToolTableRows(p) {
    var id = p.toolID;
    var real = CallText.realText;
    var rows = ["TOOL T."];
    if (id === 40100 || id === 40200)
        rows.push("DL= " + real(p.cylinderHeight));
    if (isIn(toolTableRadiusOffset, id))
        rows.push("ROFFS=" + (p.rOffs === magicNumber ? "0" : real(p.rOffs)));
    if (isIn(toolTableLengthOffset, id))
        rows.push("LOFFS=" + (p.lOffs === magicNumber ? "0" : real(p.lOffs)));
    if (isIn(toolTableRadiusTolerance, id))
        rows.push("RTOL=" + real(p.wearToleranceR));
    if (isIn(toolTableLengthTolerance, id))
        rows.push("LTOL=" + real(p.wearToleranceL));
    if (p.numberCuttingEdges > 0) {
        rows.push("CUT=" + CallText.intText(p.numberCuttingEdges));
        rows.push("RBREAK=" + real(p.breakageToleranceR));
    }
    if (isIn(cycleGroup607, id))
        rows.push("R2=" + real(id === 20232 ? p.radius : p.cornerRadius));
    if (isIn(cycleGroup608, id))
        rows.push("LBREAK=" + real(p.breakageToleranceL));
    if (isIn(cycleGroup602, id))
        rows.push("T-ANGLE=0");
    return rows;
}
