.pragma library
.import "CallText.js" as CallText

// Macro calls of the three-dimensional tool-setting probes (macros 9911, 9912, 9913) for every
// control, and the Heidenhain probing-cycle and tool-table rows of the series.
//
// A tool is known by its identifier, tool number plus measurement number (20100 end mill + 23
// wear measurement of length and radius = 20123). The identifier falls into one of eight groups
// (A to H below); the group chooses the macro and the words of the call. Every function here is
// plain: the cycle page passes its values in and shows the text that comes back.
//
// The values object `p` of the functions below:
//   { toolID, hCode, dCode, radius, cornerRadius, wearToleranceL, wearToleranceR,
//     breakageToleranceL, breakageToleranceR, tcTolerance, axialPosRadius,
//     measuringMode (Heidenhain Q350, from the tool object), inch (bool) }
// A missing number counts as 0.

// Indices of the full control list.
var brother = 0, fagor = 1, fanuc = 2, heidenhain = 3, mazak = 4, mitsubishi = 5, okuma = 6, siemens = 7;

// Drill, tap, engraving mill: initial measurement.
var groupA = [10110, 10210, 20810];
// Drill, tap, engraving mill: wear measurement or breakage detection.
var groupB = [10120, 10130, 10220, 10230, 20820, 20830];
// End, ball nose, torus and 90° facing mill: initial measurement of the length.
var groupC = [20111, 20211, 20411, 20611];
// The same mills: initial measurement of length and radius.
var groupD = [20113, 20213, 20413, 20613];
// The same mills: wear measurement or breakage detection of the length.
var groupE = [20121, 20133, 20221, 20233, 20421, 20433, 20621, 20633];
// The same mills: wear measurement or breakage detection of length and radius.
var groupF = [20123, 20134, 20223, 20234, 20423, 20434, 20623, 20634];
// Reference tools: calibrate, temperature-compensation reference measurement.
var groupG = [40400, 40500];
// Reference tool: temperature-compensation compare measurement.
var groupH = [40600];

// The wear measurements of groups B, E and F (the other members are breakage detections).
var wearMembers = [10120, 10220, 20820, 20121, 20221, 20421, 20621, 20123, 20223, 20423, 20623];
// The ball nose mill's members of the groups C to F.
var ballNoseMembers = [20211, 20213, 20221, 20233, 20223, 20234];
// Ball nose mill, the measurements of length and radius.
var ballNoseRadiusMembers = [20213, 20223, 20234];
var referenceTools = [40400, 40500, 40600];

function isIn(list, toolID) {
    return list.indexOf(toolID) >= 0;
}

// Name of the group that holds toolID ("A" ... "H"), or the empty text.
function groupOf(toolID) {
    var groups = [["A", groupA], ["B", groupB], ["C", groupC], ["D", groupD],
                  ["E", groupE], ["F", groupF], ["G", groupG], ["H", groupH]];
    for (var i = 0; i < groups.length; ++i)
        if (isIn(groups[i][1], toolID))
            return groups[i][0];
    return "";
}

function isReferenceTool(toolID) {
    return isIn(referenceTools, toolID);
}

// Measurement number of an identifier (0 for the reference tools).
function measurementOf(toolID) {
    return toolID % 100;
}

// Radius offset of the call: the plain difference, negative when the corner radius is larger.
function radiusOffset(radius, cornerRadius) {
    return radius - cornerRadius;
}

// Number of the Heidenhain probing cycle: 561 for the reference tools, 563 for the measurements
// of length and radius, 562 for the others.
function heidenhainCycleNumber(toolID) {
    if (isReferenceTool(toolID))
        return 561;
    var m = measurementOf(toolID);
    return m === 13 || m === 23 || m === 34 ? 563 : 562;
}

function num(v) {
    return v === undefined || v === null ? 0 : v;
}

// ---------------------------------------------------------------------------------------------
// Tool-offset words and the "G65 P" family, as the one-dimensional series writes them too.

function isG65Family(controlIndex) {
    return controlIndex === brother || controlIndex === fanuc || controlIndex === mazak
            || controlIndex === mitsubishi;
}

// The digit after "G65 P": 8 for Brother, 9 for Fanuc, Mazak and Mitsubishi.
function g65CycleNumber(controlIndex) {
    return controlIndex === brother ? 8 : 9;
}

// "H12. ", or "H* " without a number (G65 family, Fagor).
function hWord(code) {
    return code !== 0 ? CallText.wholeWord("H", code) + " " : "H* ";
}

function dWord(code) {
    return code !== 0 ? CallText.wholeWord("D", code) + " " : "D* ";
}

// "PH=12. ", or nothing without a number (Okuma).
function phWord(code) {
    return CallText.optional(code !== 0, CallText.wholeWord("PH=", code) + " ");
}

function pdWord(code) {
    return CallText.optional(code !== 0, CallText.wholeWord("PD=", code) + " ");
}

// ---------------------------------------------------------------------------------------------
// Words of the G65 family, Fagor and Okuma, without their address letters.

function words(p) {
    var id = num(p.toolID);
    var point = CallText.pointText;
    var wear = isIn(wearMembers, id);
    var ballNose = isIn(ballNoseMembers, id);
    var tc = num(p.tcTolerance);
    return {
        b: wear ? "1." : "2.",
        q: point(wear ? num(p.wearToleranceL) : num(p.breakageToleranceL)),
        w: point(wear ? num(p.wearToleranceR) : num(p.breakageToleranceR)),
        z: point(ballNose ? num(p.radius) : num(p.cornerRadius)),
        r: ballNose ? "0." : point(radiusOffset(num(p.radius), num(p.cornerRadius))),
        g: id === 40400 ? "0." : "1.",
        a: point(num(p.axialPosRadius)),
        tcGiven: tc !== 0,
        u: point(tc)
    };
}

// Words of the G65 family (fagor false) or of Fagor (fagor true) after H and D, by group;
// null for an identifier of no group.
function g65Words(group, w, fagor) {
    switch (group) {
    case "A": return [fagor ? "B0." : " B0."];
    case "B": return ["B" + w.b + " ", "Q" + w.q];
    case "C": return ["B0. ", "R" + w.r];
    case "D": return ["B0. ", "Z" + w.z + " ", "R" + w.r];
    case "E": return ["B" + w.b + " ", "R" + w.r + " ", "Q" + w.q];
    case "F": return ["B" + w.b + " ", "Z" + w.z + " ", "R" + w.r + " ", "Q" + w.q + " ", "W" + w.w];
    case "G": return ["B" + w.g + " ", "Z" + w.a + (fagor ? "" : " ")];
    case "H": return ["B2. ", CallText.optional(w.tcGiven, "U" + w.u + " "), "Z" + w.a];
    }
    return null;
}

// Macro of a group: "912", "913" or "911".
function macroOf(group) {
    if (group === "D" || group === "F")
        return "913";
    if (group === "G" || group === "H")
        return "911";
    return "912";
}

// "G65 P8912 H12. D*  B0." (Brother, Fanuc, Mazak, Mitsubishi); the empty text for an
// identifier of no group.
function g65Call(p, cycleNr) {
    var group = groupOf(num(p.toolID));
    var list = g65Words(group, words(p), false);
    if (list === null)
        return "";
    return "G65 P" + CallText.intText(cycleNr) + macroOf(group) + " "
            + hWord(num(p.hCode)) + dWord(num(p.dCode)) + list.join("");
}

// "#PCALL 19912.nc H3. D4. B0."
function fagorCall(p) {
    var group = groupOf(num(p.toolID));
    var list = g65Words(group, words(p), true);
    if (list === null)
        return "";
    return "#PCALL 19" + macroOf(group) + ".nc " + hWord(num(p.hCode)) + dWord(num(p.dCode)) + list.join("");
}

// "CALL O9912 PH=12. PD=3. PB=1. PQ=0.02"; groups D and G end in a blank.
function okumaCall(p) {
    var group = groupOf(num(p.toolID));
    var w = words(p);
    var list;
    switch (group) {
    case "A": list = ["PB=0."]; break;
    case "B": list = ["PB=" + w.b + " ", "PQ=" + w.q]; break;
    case "C": list = ["PB=0. ", "PR=" + w.r]; break;
    case "D": list = ["PB=0. ", "PZ=" + w.z + " ", "PR=" + w.r + " "]; break;
    case "E": list = ["PB=" + w.b + " ", "PR=" + w.r + " ", "PQ=" + w.q]; break;
    case "F": list = ["PB=" + w.b + " ", "PZ=" + w.z + " ", "PR=" + w.r + " ", "PQ=" + w.q + " ",
                      "PW=" + w.w]; break;
    case "G": list = ["PB=" + w.g + " ", "PZ=" + w.a + " "]; break;
    case "H": list = ["PB=2. ", CallText.optional(w.tcGiven, "PU=" + w.u + " "), "PZ=" + w.a]; break;
    default: return "";
    }
    return "CALL O9" + macroOf(group) + " " + phWord(num(p.hCode)) + pdWord(num(p.dCode)) + list.join("");
}

// "VZ9913(0,  ,  , 5, 0)": values by position, no points, no tool-offset numbers.
function siemensCall(p) {
    var id = num(p.toolID);
    var group = groupOf(id);
    var real = CallText.realText;
    var wear = isIn(wearMembers, id);
    var ballNose = isIn(ballNoseMembers, id);
    var mode = wear ? "1" : "2";
    var tolL = real(wear ? num(p.wearToleranceL) : num(p.breakageToleranceL));
    var tolR = real(wear ? num(p.wearToleranceR) : num(p.breakageToleranceR));
    var z = real(ballNose ? num(p.radius) : num(p.cornerRadius));
    var r = ballNose ? "0" : real(radiusOffset(num(p.radius), num(p.cornerRadius)));
    var axial = real(num(p.axialPosRadius));
    switch (group) {
    case "A": return "VZ9912(0)";
    case "B": return CallText.fill("VZ9912(%1, %2)", [mode, tolL]);
    case "C": return CallText.fill("VZ9912(%1, %2, %3)", ["0", " ", r]);
    case "D": return CallText.fill("VZ9913(%1, %2, %3, %4, %5)", ["0", " ", " ", z, r]);
    case "E": return CallText.fill("VZ9912(%1, %2, %3)", [mode, tolL, r]);
    case "F": return CallText.fill("VZ9913(%1, %2, %3, %4, %5)", [mode, tolL, tolR, z, r]);
    case "G": return CallText.fill("VZ9911(%1, , %2)", [id === 40400 ? "0" : "1", axial]);
    case "H": return CallText.fill("VZ9911(%1, %2, %3)", ["2", real(num(p.tcTolerance)), axial]);
    }
    return "";
}

// One-line call of every control but Heidenhain; the empty text for Heidenhain, for a control
// index outside the list (-1: none chosen) and for an identifier of no group.
function callText(controlIndex, p) {
    if (isG65Family(controlIndex))
        return g65Call(p, g65CycleNumber(controlIndex));
    if (controlIndex === fagor)
        return fagorCall(p);
    if (controlIndex === okuma)
        return okumaCall(p);
    if (controlIndex === siemens)
        return siemensCall(p);
    return "";
}

// ---------------------------------------------------------------------------------------------
// Heidenhain: the probing cycle with its Q parameters, and the tool-table entry. Values are
// written as typed, in the unit of the form; only the probing tolerance Q362 follows the unit.

// "TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3", "Q362=0.01"
function heidenhainProbeRows(p) {
    var id = num(p.toolID);
    var m = measurementOf(id);
    var reference = isReferenceTool(id);
    var rows = ["TCH PROBE " + heidenhainCycleNumber(id),
                "Q350=" + CallText.intText(num(p.measuringMode))];
    if (reference || m === 13 || m === 23 || m === 34)
        rows.push("Q351=0");
    rows.push("Q361=3");
    rows.push("Q362=" + CallText.realText(p.inch ? 0.0004 : 0.01));
    if (reference)
        rows.push("Q352=0");
    return rows;
}

// "TOOL T.", "ROFFS=4.5", "LOFFS=0.5", "RTOL=0.02", "LTOL=0.02"
function heidenhainToolTableRows(p) {
    var id = num(p.toolID);
    var m = measurementOf(id);
    var real = CallText.realText;
    var ballNoseRadius = isIn(ballNoseRadiusMembers, id);
    var rows = ["TOOL T."];
    rows.push("ROFFS=" + (ballNoseRadius ? "0" : real(radiusOffset(num(p.radius), num(p.cornerRadius)))));
    if (m === 13 || m === 23 || m === 34)
        rows.push("LOFFS=" + real(ballNoseRadius ? num(p.radius) : num(p.cornerRadius)));
    if (isReferenceTool(id)) {
        rows.push("LOFFS=" + real(num(p.axialPosRadius)));
        if (id === 40600) {
            rows.push("RTOL=" + real(num(p.tcTolerance)));
            rows.push("LTOL=" + real(num(p.tcTolerance)));
        }
    }
    if (m === 23)
        rows.push("RTOL=" + real(num(p.wearToleranceR)));
    if (m === 20 || m === 21 || m === 23)
        rows.push("LTOL=" + real(num(p.wearToleranceL)));
    if (m === 34)
        rows.push("RBREAK=" + real(num(p.breakageToleranceR)));
    if (m === 30 || m === 33 || m === 34)
        rows.push("LBREAK=" + real(num(p.breakageToleranceL)));
    return rows;
}
