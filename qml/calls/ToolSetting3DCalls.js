.pragma library
.import "CallText.js" as CallText
.import "ToolSettingCalls.js" as ToolSettingCalls

// Macro calls of the three-dimensional tool-setting probes (macros 9911, 9912, 9913) for every
// control, and the Heidenhain probing-cycle and tool-table rows of the series. The control
// families, tool-offset words, number forms and Heidenhain rows are those both series share
// (ToolSettingCalls.js).
//
// A tool is known by its identifier, tool number plus measurement number (20100 end mill + 23
// wear measurement of length and radius = 20123). The identifier falls into one of eight groups
// (A to H below); the group chooses the macro and the words of the call. Every function here is
// plain: the cycle page passes its values in (ToolSettingCalls.parameters(), with rOffs from
// radiusOffset()) and shows the text that comes back.

var groups = [
    // drill, tap, engraving mill: initial measurement
    { name: "A", members: [10110, 10210, 20810] },
    // drill, tap, engraving mill: wear measurement or breakage detection
    { name: "B", members: [10120, 10130, 10220, 10230, 20820, 20830] },
    // end, ball nose, torus and 90° facing mill: initial measurement of the length
    { name: "C", members: [20111, 20211, 20411, 20611] },
    // the same mills: initial measurement of length and radius
    { name: "D", members: [20113, 20213, 20413, 20613] },
    // the same mills: wear measurement or breakage detection of the length
    { name: "E", members: [20121, 20133, 20221, 20233, 20421, 20433, 20621, 20633] },
    // the same mills: wear measurement or breakage detection of length and radius
    { name: "F", members: [20123, 20134, 20223, 20234, 20423, 20434, 20623, 20634] },
    // reference tools: calibrate, temperature-compensation reference measurement
    { name: "G", members: [40400, 40500] },
    // reference tool: temperature-compensation compare measurement
    { name: "H", members: [40600] }
];

// The wear measurements of groups B, E and F (their other members are breakage detections).
var wearMembers = [10120, 10220, 20820, 20121, 20221, 20421, 20621, 20123, 20223, 20423, 20623];
// The ball nose mill's members of groups C to F.
var ballNoseMembers = [20211, 20213, 20221, 20233, 20223, 20234];
// The ball nose mill's measurements of length and radius.
var ballNoseRadiusMembers = [20213, 20223, 20234];

var isIn = ToolSettingCalls.isIn;

function group(toolID) {
    return ToolSettingCalls.groupOf(groups, toolID);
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
    if (ToolSettingCalls.isReferenceTool(toolID))
        return ToolSettingCalls.heidenhainReferenceCycle;
    var m = measurementOf(toolID);
    return m === 13 || m === 23 || m === 34 ? 563 : 562;
}

// The values a group draws on, as plain numbers.
function values(p) {
    var wear = isIn(wearMembers, p.toolID);
    var ballNose = isIn(ballNoseMembers, p.toolID);
    return {
        wear: wear,
        ballNose: ballNose,
        tolL: wear ? p.wearToleranceL : p.breakageToleranceL,
        tolR: wear ? p.wearToleranceR : p.breakageToleranceR,
        z: ballNose ? p.radius : p.cornerRadius,
        r: ballNose ? 0 : p.rOffs
    };
}

// Macro of a group: "912", "913" or "911".
function macroOf(name) {
    if (name === "D" || name === "F")
        return "913";
    if (name === "G" || name === "H")
        return "911";
    return "912";
}

// Template and words (after the tool-offset words) of group `name` in `family`, or null.
function callSpec3D(name, family, p) {
    var v = values(p);
    var point = ToolSettingCalls.point;
    var real = ToolSettingCalls.real;
    var b = v.wear ? "1." : "2.";
    var q = point(v.tolL), w = point(v.tolR), z = point(v.z);
    var r = v.ballNose ? "0." : point(p.rOffs);
    var g = p.toolID === ToolSettingCalls.referenceToolCalibrate ? "0." : "1.";
    var a = point(p.axialPosRadius);
    var tcGiven = p.tcTolerance !== 0;
    var macro = macroOf(name);
    if (family === "g65" || family === "fagor") {
        var g65 = family === "g65";
        var head = (g65 ? macro + " " : "#PCALL 19" + macro + ".nc ");
        var words;
        switch (name) {
        case "A": words = [g65 ? " B0." : "B0."]; break;
        case "B": words = ["B" + b + " ", "Q" + q]; break;
        case "C": words = ["B0. ", "R" + r]; break;
        case "D": words = ["B0. ", "Z" + z + " ", "R" + r]; break;
        case "E": words = ["B" + b + " ", "R" + r + " ", "Q" + q]; break;
        case "F": words = ["B" + b + " ", "Z" + z + " ", "R" + r + " ", "Q" + q + " ", "W" + w]; break;
        // the G65 call of group G ends in a blank, the Fagor call does not
        case "G": words = ["B" + g + " ", "Z" + a + (g65 ? " " : "")]; break;
        case "H": words = ["B2. ", CallText.optional(tcGiven, "U" + point(p.tcTolerance) + " "), "Z" + a]; break;
        default: return null;
        }
        return { template: head + markers(words.length + 2), words: words };
    }
    if (family === "okuma") {
        var okumaWords;
        switch (name) {
        case "A": okumaWords = ["PB=0."]; break;
        case "B": okumaWords = ["PB=" + b + " ", "PQ=" + q]; break;
        case "C": okumaWords = ["PB=0. ", "PR=" + r]; break;
        // groups D and G end in a blank
        case "D": okumaWords = ["PB=0. ", "PZ=" + z + " ", "PR=" + r + " "]; break;
        case "E": okumaWords = ["PB=" + b + " ", "PR=" + r + " ", "PQ=" + q]; break;
        case "F": okumaWords = ["PB=" + b + " ", "PZ=" + z + " ", "PR=" + r + " ", "PQ=" + q + " ", "PW=" + w]; break;
        case "G": okumaWords = ["PB=" + g + " ", "PZ=" + a + " "]; break;
        case "H": okumaWords = ["PB=2. ", CallText.optional(tcGiven, "PU=" + point(p.tcTolerance) + " "), "PZ=" + a];
            break;
        default: return null;
        }
        return { template: "CALL O9" + macro + " " + markers(okumaWords.length + 2), words: okumaWords };
    }
    if (family === "siemens") {
        // values by position, without points; " " stands for a position left empty
        var mode = v.wear ? "1" : "2";
        var sr = v.ballNose ? "0" : real(p.rOffs);
        var axial = real(p.axialPosRadius);
        switch (name) {
        case "A": return { template: "VZ9912(%1)", words: ["0"] };
        case "B": return { template: "VZ9912(%1, %2)", words: [mode, real(v.tolL)] };
        case "C": return { template: "VZ9912(%1, %2, %3)", words: ["0", " ", sr] };
        case "D": return { template: "VZ9913(%1, %2, %3, %4, %5)", words: ["0", " ", " ", real(v.z), sr] };
        case "E": return { template: "VZ9912(%1, %2, %3)", words: [mode, real(v.tolL), sr] };
        case "F": return { template: "VZ9913(%1, %2, %3, %4, %5)",
                           words: [mode, real(v.tolL), real(v.tolR), real(v.z), sr] };
        case "G": return { template: "VZ9911(%1, , %2)",
                           words: [p.toolID === ToolSettingCalls.referenceToolCalibrate ? "0" : "1", axial] };
        case "H": return { template: "VZ9911(%1, %2, %3)", words: ["2", real(p.tcTolerance), axial] };
        }
    }
    return null;
}

// "%1%2...%n"
function markers(n) {
    var s = "";
    for (var i = 1; i <= n; ++i)
        s += "%" + i;
    return s;
}

// One-line call of every control but Heidenhain; the empty text for Heidenhain, for a control
// index outside the list (-1: none chosen) and for an identifier of no group.
function callText3D(controlIndex, p) {
    var family = ToolSettingCalls.callFamily(controlIndex);
    var name = group(p.toolID);
    if (family === "" || family === "heidenhain" || name === "")
        return "";
    var spec = callSpec3D(name, family, p);
    if (!spec)
        return "";
    // Siemens passes no tool-offset numbers: its template has no markers for them
    if (family === "siemens")
        return CallText.fill(spec.template, spec.words);
    return ToolSettingCalls.composeCall(controlIndex, spec.template, spec.words, p.hCode, p.dCode);
}

// Rows of the Heidenhain probing cycle: "TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3",
// "Q362=0.01" (and "Q352=0" for the reference tools). p.measuringMode: the tool object's.
function heidenhainProbeRows3D(p) {
    var row = ToolSettingCalls.heidenhainRow;
    var m = measurementOf(p.toolID);
    var reference = ToolSettingCalls.isReferenceTool(p.toolID);
    var rows = [ToolSettingCalls.heidenhainCycleRow(heidenhainCycleNumber(p.toolID)),
                row("Q350", p.measuringMode)];
    if (reference || m === 13 || m === 23 || m === 34)
        rows.push(row("Q351", 0));
    rows.push(row("Q361", 3));
    rows.push(row("Q362", ToolSettingCalls.heidenhainResolution(p.inch)));
    if (reference)
        rows.push(row("Q352", 0));
    return rows;
}

// Rows of the tool-table entry: "TOOL T.", "ROFFS=4.5", "LOFFS=0.5", "RTOL=0.02", "LTOL=0.02".
// Values are written as typed; no unit is converted.
function heidenhainToolTableRows3D(p) {
    var row = ToolSettingCalls.heidenhainRow;
    var id = p.toolID;
    var m = measurementOf(id);
    var ballNoseRadius = isIn(ballNoseRadiusMembers, id);
    var rows = [ToolSettingCalls.toolTableHead, row("ROFFS", ballNoseRadius ? 0 : p.rOffs)];
    if (m === 13 || m === 23 || m === 34)
        rows.push(row("LOFFS", ballNoseRadius ? p.radius : p.cornerRadius));
    if (ToolSettingCalls.isReferenceTool(id)) {
        rows.push(row("LOFFS", p.axialPosRadius));
        if (id === ToolSettingCalls.referenceToolTCcompare) {
            rows.push(row("RTOL", p.tcTolerance));
            rows.push(row("LTOL", p.tcTolerance));
        }
    }
    if (m === 23)
        rows.push(row("RTOL", p.wearToleranceR));
    if (m === 20 || m === 21 || m === 23)
        rows.push(row("LTOL", p.wearToleranceL));
    if (m === 34)
        rows.push(row("RBREAK", p.breakageToleranceR));
    if (m === 30 || m === 33 || m === 34)
        rows.push(row("LBREAK", p.breakageToleranceL));
    return rows;
}
