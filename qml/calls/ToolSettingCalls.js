.pragma library
.import "CallText.js" as CallText

// Macro calls of the tool-setting probes on the machine table.
//
// The first half holds what both series (one-dimensional 9915/9914, three-dimensional
// 9911-9913) share: the control families of the full control list, the tool-offset words,
// the number words, the tool values of a call and the Heidenhain rows. The second half builds
// the calls of the one-dimensional series. Every function is plain: the cycle page passes its
// values in and shows the text that comes back.

// ---------------------------------------------------------------------------------------------
// Shared by both series

// Indices of the full control list (controlModel).
var brother = 0, fagor = 1, fanuc = 2, heidenhain = 3, mazak = 4, mitsubishi = 5, okuma = 6, siemens = 7;

// Reference tools: calibrate, temperature-compensation reference and compare measurement.
var referenceToolCalibrate = 40400;
var referenceToolTCref = 40500;
var referenceToolTCcompare = 40600;

function isIn(list, toolID) {
    return list.indexOf(toolID) >= 0;
}

function isReferenceTool(toolID) {
    return toolID === referenceToolCalibrate || toolID === referenceToolTCref || toolID === referenceToolTCcompare;
}

// The control of a tool-setting page (forms and cycle pages of both series): the default
// control while a default control or default machine is switched on, else the control stored
// by the control selection. Both are indices of the full control list: no shift.
function pageControlIndex(enableDefaultControl, enableDefaultMachine, defaultControl, storedIndex) {
    return enableDefaultControl || enableDefaultMachine ? defaultControl : storedIndex;
}

// Brother, Fanuc, Mazak and Mitsubishi write "G65 P" calls.
function isG65Family(controlIndex) {
    return controlIndex === brother || controlIndex === fanuc || controlIndex === mazak
            || controlIndex === mitsubishi;
}

// The digit after "G65 P": 8 for Brother, 9 for the others of the family.
function g65CycleNumber(controlIndex) {
    return controlIndex === brother ? 8 : 9;
}

// The syntax family of a control: "g65", "fagor", "heidenhain", "okuma", "siemens", or the
// empty text for an index outside the list (-1: no control chosen).
function callFamily(controlIndex) {
    if (isG65Family(controlIndex)) return "g65";
    if (controlIndex === fagor) return "fagor";
    if (controlIndex === heidenhain) return "heidenhain";
    if (controlIndex === okuma) return "okuma";
    if (controlIndex === siemens) return "siemens";
    return "";
}

// Point form of a value ("20.", "0.5", "12.3457"), decided on the written text.
function point(v) {
    return CallText.pointText(v);
}

// Plain form of a value: at most six significant digits, no point for a whole value.
function real(v) {
    return CallText.realText(v);
}

// Tool-offset words of the G65 family and Fagor: "H5. " or "H* " when none (0).
function hWord(hCode) {
    return hCode !== 0 ? "H" + CallText.intText(hCode) + ". " : "H* ";
}

function dWord(dCode) {
    return dCode !== 0 ? "D" + CallText.intText(dCode) + ". " : "D* ";
}

// Tool-offset words of Okuma: "PH=5. ", or nothing when none (0).
function phWord(hCode) {
    return hCode !== 0 ? "PH=" + CallText.intText(hCode) + ". " : "";
}

function pdWord(dCode) {
    return dCode !== 0 ? "PD=" + CallText.intText(dCode) + ". " : "";
}

// The words that open a call of the family: H and D (G65, Fagor), PH and PD (Okuma), none
// (Siemens has no tool-offset numbers).
function offsetWords(controlIndex, hCode, dCode) {
    switch (callFamily(controlIndex)) {
    case "g65":
    case "fagor":
        return [hWord(hCode), dWord(dCode)];
    case "okuma":
        return [phWord(hCode), pdWord(dCode)];
    }
    return [];
}

// A call of every family but Heidenhain: the template filled with the offset words of the family
// and then `words`; the G65 family puts "G65 P" and its cycle digit in front.
function composeCall(controlIndex, template, words, hCode, dCode) {
    var text = CallText.fill(template, offsetWords(controlIndex, hCode, dCode).concat(words));
    return isG65Family(controlIndex) ? "G65 P" + CallText.intText(g65CycleNumber(controlIndex)) + text : text;
}

// The first group of `groups` ([{ name, members }], tried in order) that holds toolID: its
// name, or the empty text.
function groupOf(groups, toolID) {
    for (var i = 0; i < groups.length; ++i)
        if (isIn(groups[i].members, toolID))
            return groups[i].name;
    return "";
}

// Every value of a tool-setting call, as the cycle page holds them:
// tool = { toolID, radius, cornerRadius, wearToleranceL, wearToleranceR, breakageToleranceL,
//          breakageToleranceR, tcTolerance, axialPosRadius, hCode, dCode, measuringMode, rOffs }
// (missing = 0); unitIndex 0 metric, 1 inch. rOffs is kept as given: each series derives it.
function parameters(tool, unitIndex) {
    function num(v) { return v === undefined ? 0 : v; }
    return {
        toolID: num(tool.toolID),
        radius: num(tool.radius),
        cornerRadius: num(tool.cornerRadius),
        wearToleranceL: num(tool.wearToleranceL),
        wearToleranceR: num(tool.wearToleranceR),
        breakageToleranceL: num(tool.breakageToleranceL),
        breakageToleranceR: num(tool.breakageToleranceR),
        tcTolerance: num(tool.tcTolerance),
        axialPosRadius: num(tool.axialPosRadius),
        hCode: num(tool.hCode),
        dCode: num(tool.dCode),
        measuringMode: num(tool.measuringMode),
        rOffs: num(tool.rOffs),
        inch: unitIndex > 0
    };
}

// Heidenhain rows, shared by the probing-cycle and tool-table blocks of both series.

// "TCH PROBE 562"
function heidenhainCycleRow(cycleNumber) {
    return "TCH PROBE " + CallText.intText(cycleNumber);
}

// "Q350=1", "ROFFS=12.3457": a name and a value in the plain form.
function heidenhainRow(name, value) {
    return name + "=" + real(value);
}

// First row of every tool-table entry.
var toolTableHead = "TOOL T.";

// Probing resolution of the cycle (Q362): 0.0004 inch or 0.01 mm.
function heidenhainResolution(inch) {
    return inch ? 0.0004 : 0.01;
}

// The reference tools run cycle 561.
var heidenhainReferenceCycle = 561;

// ---------------------------------------------------------------------------------------------
// One-dimensional series: macros 9915 (tool measurements) and 9914 (reference functions)

var groups1D = [
    // initial measurement of drill, tap, engraving mill
    { name: "A", members: [10110, 10210, 20810] },
    // wear and breakage of drill, tap, engraving mill
    { name: "B", members: [10120, 10130, 10220, 10230, 20820, 20830] },
    // initial measurement of end, ball nose, torus, facing mill
    { name: "C", members: [20110, 20210, 20410, 20610] },
    // wear and breakage of the same four mills
    { name: "D", members: [20120, 20130, 20220, 20230, 20420, 20430, 20620, 20630] },
    // calibrate, temperature-compensation reference
    { name: "E", members: [40400, 40500] },
    // temperature-compensation compare
    { name: "F", members: [40600] }
];

// The wear measurements of groups B and D; their other members are breakage detections.
var wearMembers1D = [10120, 10220, 20820, 20120, 20220, 20420, 20620];

// End mill: the radius offset is taken from the radius alone.
var endMill1D = [20110, 20120, 20130];

function group1D(toolID) {
    return groupOf(groups1D, toolID);
}

// Radius offset of a one-dimensional call: radius (end mill) or radius minus corner radius,
// and 0 when that is at most 9 (in either unit). The test is made on the value as the call
// writes it, so 16.1 - 7.1 (9.000000000000002, written "9") gives 0.
function radiusOffset1D(toolID, radius, cornerRadius) {
    var d = isIn(endMill1D, toolID) ? radius : radius - cornerRadius;
    return Number(real(d)) <= 9 ? 0 : d;
}

function heidenhainCycleNumber1D(toolID) {
    return isReferenceTool(toolID) ? heidenhainReferenceCycle : 562;
}

// Template and words (after the offset words) of group `group` in `family`, or null.
function callSpec1D(group, family, p) {
    var wear = isIn(wearMembers1D, p.toolID);
    var b = wear ? "1." : "2.";
    var bValue = wear ? 1 : 2;
    var t = wear ? p.wearToleranceL : p.breakageToleranceL;
    var e = p.toolID === referenceToolCalibrate ? "0." : "1.";
    var eValue = p.toolID === referenceToolCalibrate ? 0 : 1;
    var f = CallText.fill;
    if (family === "g65" || family === "fagor") {
        var g65 = family === "g65";
        var macro = g65 ? { "9915": "915 ", "9914": "914 " } : { "9915": "#PCALL 19915.nc ", "9914": "#PCALL 19914.nc " };
        switch (group) {
        case "A": return { template: macro["9915"] + "%1%2%3", words: [g65 ? " B0." : "B0."] };
        case "B": return { template: macro["9915"] + "%1%2%3%4", words: [f("B%1 ", [b]), f("Q%1", [point(t)])] };
        case "C": return { template: macro["9915"] + "%1%2%3%4", words: ["B0. ", f("R%1", [point(p.rOffs)])] };
        case "D": return { template: macro["9915"] + "%1%2%3%4%5",
                           words: [f("B%1 ", [b]), f("Q%1 ", [point(t)]), f("R%1", [point(p.rOffs)])] };
        case "E": return { template: macro["9914"] + "%1%2%3", words: [f("B%1", [e])] };
        case "F": return { template: macro["9914"] + "%1%2%3%4", words: ["B2. ", f("U%1", [point(p.tcTolerance)])] };
        }
        return null;
    }
    if (family === "okuma") {
        switch (group) {
        case "A": return { template: "CALL O9915 %1%2%3", words: ["PB=0."] };
        case "B": return { template: "CALL O9915 %1%2%3%4", words: [f("PB=%1 ", [b]), f("PQ=%1", [point(t)])] };
        case "C": return { template: "CALL O9915 %1%2%3%4", words: ["PB=0. ", f("PR=%1", [point(p.rOffs)])] };
        case "D": return { template: "CALL O9915 %1%2%3%4%5",
                           words: [f("PB=%1 ", [b]), f("PQ=%1 ", [point(t)]), f("PR=%1 ", [point(p.rOffs)])] };
        case "E": return { template: "CALL O9914 %1%2%3", words: [f("PB=%1", [e])] };
        case "F": return { template: "CALL O9914 %1%2%3%4", words: ["PB=2. ", f("PU=%1", [point(p.tcTolerance)])] };
        }
        return null;
    }
    if (family === "siemens") {
        var i = CallText.intText;
        switch (group) {
        case "A": return { template: "VZ9915(%1)", words: ["0"] };
        case "B": return { template: "VZ9915(%1, %2)", words: [i(bValue), real(t)] };
        case "C": return { template: "VZ9915(%1, %2, %3)", words: ["0", " ", real(p.rOffs)] };
        case "D": return { template: "VZ9915(%1, %2, %3)", words: [i(bValue), real(t), real(p.rOffs)] };
        case "E": return { template: "VZ9914(%1)", words: [i(eValue)] };
        case "F": return { template: "VZ9914(%1, %2)", words: ["2", real(p.tcTolerance)] };
        }
    }
    return null;
}

// One-line call of every control but Heidenhain; the empty text for Heidenhain, for a control
// index outside the list (-1: none chosen) and for an identifier in no group.
// p: parameters() with rOffs from radiusOffset1D().
function callText1D(controlIndex, p) {
    var family = callFamily(controlIndex);
    var group = group1D(p.toolID);
    if (family === "" || family === "heidenhain" || group === "")
        return "";
    var spec = callSpec1D(group, family, p);
    return spec ? composeCall(controlIndex, spec.template, spec.words, p.hCode, p.dCode) : "";
}

// Rows of the Heidenhain probing cycle: "TCH PROBE 562", "Q350=1", "Q361=3", "Q362=0.01"
// (and "Q352=0" for the reference tools). p.measuringMode: the tool object's measuring mode.
function heidenhainProbeRows1D(p) {
    var rows = [heidenhainCycleRow(heidenhainCycleNumber1D(p.toolID)),
                heidenhainRow("Q350", p.measuringMode),
                heidenhainRow("Q361", 3),
                heidenhainRow("Q362", heidenhainResolution(p.inch))];
    if (isReferenceTool(p.toolID))
        rows.push(heidenhainRow("Q352", 0));
    return rows;
}

// Rows of the tool-table entry: "TOOL T.", "ROFFS=18" and the length tolerance of the measurement.
function heidenhainToolTableRows1D(p) {
    var rows = [toolTableHead, heidenhainRow("ROFFS", p.rOffs)];
    var measurementNr = p.toolID % 100;
    if (measurementNr === 20)
        rows.push(heidenhainRow("LTOL", p.wearToleranceL));
    else if (measurementNr === 30)
        rows.push(heidenhainRow("LBREAK", p.breakageToleranceL));
    else
        rows.push(heidenhainRow("LTOL", p.tcTolerance));
    return rows;
}
