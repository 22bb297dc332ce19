.pragma library
.import "CallText.js" as CallText

// Macro calls of the spindle touch probe for every touch-probe control, and the result variables
// that a call leaves in the control.
//
// A call is made from the task number (50100 ... 51500) and the task values that the forms wrote
// (or that a favorite stored). Every function here is plain: the cycle page passes its values in
// and shows the text that comes back.

// Value of a position, nominal, angle or measuring position Z that was not given.
var magicNumber = 9999999.0;

// Positions in the touch-probe control list (it has no Heidenhain).
var brother = 0, fagor = 1, fanuc = 2, mazak = 3, mitsubishi = 4, okuma = 5, siemens = 6;

// Tasks.
var calibrationXY = 51200, calibrationZ = 51300, protectedMove = 51400, componentCheck = 51500;

// The group of a task number: "point" (single point, corners), "bore" (inside diameter, also
// with 3 points), "diameter" (inside diameter with obstacle, outside diameters), "width" (inside
// widths, outside width), "auxiliary" (protected move, component check), "calibrationXY",
// "calibrationZ"; the empty text for a number that is no task.
function groupOf(nr) {
    switch (nr) {
    case 50100: case 50200: case 50300: return "point";
    case 50400: case 50500: return "bore";
    case 50600: case 50700: case 50800: return "diameter";
    case 50900: case 51000: case 51100: return "width";
    case protectedMove: case componentCheck: return "auxiliary";
    case calibrationXY: return "calibrationXY";
    case calibrationZ: return "calibrationZ";
    }
    return "";
}

// Brother, Fanuc, Mazak and Mitsubishi call the probe with G65.
function isG65Family(controlIndex) {
    return controlIndex === brother || controlIndex === fanuc || controlIndex === mazak
            || controlIndex === mitsubishi;
}

// First digit of the G65 macro number: 8 on Brother, 9 on the others.
function cycleNumber(controlIndex) {
    return controlIndex === brother ? 8 : 9;
}

// The task values of a call with every missing one filled in as "not given":
// o = { nr, dimensionAbsolute, touchingPositionX/Y/Z, numberWCS, positionTolerance,
//       nominalPosX/Y/Z, toolNumber, wpWidth, firstAngle, secondAngle, thirdAngle, measuringPosZ,
//       safetyDistance, measuringDirection, valueComponentAvailable, isReferencing }.
function values(o) {
    function or(v, d) { return v === undefined ? d : v; }
    return {
        nr: or(o.nr, 0),
        dimensionAbsolute: or(o.dimensionAbsolute, false),
        touchingPositionX: or(o.touchingPositionX, magicNumber),
        touchingPositionY: or(o.touchingPositionY, magicNumber),
        touchingPositionZ: or(o.touchingPositionZ, magicNumber),
        numberWCS: or(o.numberWCS, ""),
        positionTolerance: or(o.positionTolerance, 0),
        nominalPosX: or(o.nominalPosX, magicNumber),
        nominalPosY: or(o.nominalPosY, magicNumber),
        nominalPosZ: or(o.nominalPosZ, magicNumber),
        toolNumber: or(o.toolNumber, 0),
        wpWidth: or(o.wpWidth, 0),
        firstAngle: or(o.firstAngle, magicNumber),
        secondAngle: or(o.secondAngle, magicNumber),
        thirdAngle: or(o.thirdAngle, magicNumber),
        measuringPosZ: or(o.measuringPosZ, magicNumber),
        safetyDistance: or(o.safetyDistance, 0),
        measuringDirection: or(o.measuringDirection, ""),
        valueComponentAvailable: or(o.valueComponentAvailable, 0),
        isReferencing: or(o.isReferencing, false)
    };
}

// ---------------------------------------------------------------------------------------------
// Work offset

// The work offset of a call whose number cannot be used on its control.
var unknownWorkOffset = "**";

// Every task carries a work offset but the calibrations and the auxiliary functions, whose forms
// have none. Named by those that do not, so that a task that does is never taken for one without.
function carriesWorkOffset(nr) {
    var group = groupOf(nr);
    return group !== "calibrationXY" && group !== "calibrationZ" && group !== "auxiliary";
}

// The whole number that a work-offset text reads as, 0 when it is none ("G54.1 P3", "55.5").
function wcsNumber(text) {
    var m = /^\s*([+-]?\d+)\s*$/.exec(text);
    return m ? parseInt(m[1], 10) : 0;
}

// The work offset that a call for `controlIndex` carries, from the text entered on a form for
// `entryControl`. Okuma numbers its work offsets itself (1 to 999), the other controls know only
// G54 to G59 ("54" ... "59"); anything else, and any number entered for the other kind of
// control, is written "**" so that it can never select a wrong work offset. No work offset
// stays the empty text.
function workOffsetText(text, entryControl, controlIndex) {
    if (text === "")
        return "";
    var okumaCall = controlIndex === okuma;
    if (okumaCall !== (entryControl === okuma))
        return unknownWorkOffset;
    if (okumaCall)
        return text;
    var n = wcsNumber(text);
    return n < 54 || n > 59 ? unknownWorkOffset : text;
}

// ---------------------------------------------------------------------------------------------
// Letter-addressed calls: G65 family, Fagor, Okuma

// What tells the three letter-addressed syntaxes apart.
function letterSyntax(controlIndex) {
    if (isG65Family(controlIndex)) {
        var head = "G65 P" + cycleNumber(controlIndex);
        return { measuring: head + "700 ", auxiliary: head + "703 ", okuma: false, spacedR: false };
    }
    if (controlIndex === fagor)
        return { measuring: "#PCALL 19700.nc ", auxiliary: "#PCALL 19703.nc ", okuma: false, spacedR: true };
    if (controlIndex === okuma)
        return { measuring: "CALL O9700 ", auxiliary: "CALL O9703 ", okuma: true, spacedR: false };
    return null;
}

function letterCall(s, v) {
    // "X" on G65 and Fagor, "PX=" on Okuma
    function name(letter) { return s.okuma ? "P" + letter + "=" : letter; }
    // a word with its value text, ending in a blank unless `tight`
    function word(letter, text, tight) { return name(letter) + text + (tight ? "" : " "); }
    function position(letter, value, tight) {
        return CallText.optional(value !== magicNumber, word(letter, CallText.pointText(value), tight));
    }
    function nonZero(letter, value, tight) {
        return CallText.optional(value !== 0, word(letter, CallText.pointText(value), tight));
    }
    function dimension(always) {
        return CallText.optional(always || !v.isReferencing, word("A", v.dimensionAbsolute ? "1." : "0."));
    }
    var tool = CallText.optional(v.toolNumber !== 0, word("E", CallText.intText(v.toolNumber) + "."));
    var wcs = CallText.optional(v.numberWCS !== "", word("W", v.numberWCS + "."));
    var tolerance = nonZero("T", v.positionTolerance);
    var angles = position("H", v.firstAngle) + position("U", v.secondAngle) + position("V", v.thirdAngle);
    // the safety distance is the last word; on Fagor the diameters put a blank of its own before it
    function safety(spaced) {
        return CallText.optional(v.safetyDistance !== 0, (spaced ? " " : "") + name("R")
                                 + CallText.pointText(v.safetyDistance));
    }

    switch (groupOf(v.nr)) {
    case "point":
        return s.measuring + dimension() + position("X", v.touchingPositionX) + position("Y", v.touchingPositionY)
                + position("Z", v.touchingPositionZ) + tolerance + tool + wcs + position("I", v.nominalPosX)
                + position("J", v.nominalPosY) + position("K", v.nominalPosZ, true);
    case "bore":
        return s.measuring + dimension() + nonZero("S", v.wpWidth) + angles + tool + tolerance + wcs
                + position("I", v.nominalPosX) + position("J", v.nominalPosY, true);
    case "diameter":
        return s.measuring + dimension() + nonZero("S", v.wpWidth) + position("Z", v.measuringPosZ) + angles
                + tool + tolerance + wcs + position("I", v.nominalPosX) + position("J", v.nominalPosY)
                + safety(s.spacedR);
    case "width":
        // the direction word runs straight into the next word; on Okuma width and Z do as well
        var direction = s.okuma ? "P" + v.measuringDirection + "=1." : v.measuringDirection + " 1.";
        return s.measuring + dimension() + nonZero("S", v.wpWidth, s.okuma) + direction
                + position("Z", v.measuringPosZ, s.okuma) + tool + tolerance + wcs + position("I", v.nominalPosX)
                + position("J", v.nominalPosY) + safety(false);
    case "auxiliary":
        return s.auxiliary + dimension(true) + position("X", v.touchingPositionX)
                + position("Y", v.touchingPositionY) + position("Z", v.touchingPositionZ)
                + CallText.optional(v.valueComponentAvailable !== 0,
                                    name("T") + CallText.intText(v.valueComponentAvailable) + ".");
    case "calibrationXY":
        return s.measuring + word("C", "1.") + name("S") + CallText.pointJoinText(v.wpWidth);
    case "calibrationZ":
        return s.measuring + word("C", "1.") + name("Z") + CallText.pointJoinText(v.measuringPosZ);
    }
    return "";
}

// ---------------------------------------------------------------------------------------------
// Siemens: a list of values in parentheses whose place gives their meaning

// Texts of consecutive places of a Siemens call. Each entry is { given, text, lead, skip }:
// a given value is written as its lead and its text, followed by "," when a later value is
// given; a value not given leaves its skip text while a later value is given, else nothing.
// lead defaults to " ", skip to " ,". `givenAfter` tells whether a value after the entries is
// given.
function siemensPlaces(entries, givenAfter) {
    var texts = [];
    var later = givenAfter === true;
    for (var i = entries.length - 1; i >= 0; --i) {
        var e = entries[i];
        var lead = e.lead === undefined ? " " : e.lead;
        var skip = e.skip === undefined ? " ," : e.skip;
        texts.unshift(e.given ? lead + e.text + (later ? "," : "") : (later ? skip : ""));
        later = later || e.given;
    }
    return texts.join("");
}

function siemensCall(v) {
    function real(value) { return { given: value !== magicNumber, text: CallText.joinText(value) }; }
    function nonZero(value) { return { given: value !== 0, text: CallText.joinText(value) }; }
    function led(entry, lead, skip) {
        entry.lead = lead;
        entry.skip = skip;
        return entry;
    }
    var wcs = { given: v.numberWCS !== "", text: v.numberWCS };
    var tool = { given: v.toolNumber !== 0, text: CallText.intText(v.toolNumber) };
    var tolerance = nonZero(v.positionTolerance);
    var absolute = v.dimensionAbsolute ? "1" : "0";
    var dimension = v.isReferencing ? " " : absolute;
    // places 1 to 3: the width is always written, without a comma of its own
    var widthHead = "VP9700(" + dimension + ", , " + CallText.joinText(v.wpWidth);
    var directionX = v.measuringDirection.charAt(0) === "X";

    switch (groupOf(v.nr)) {
    case "point":
        return "VP9700(" + dimension + ", , ," + siemensPlaces([
            real(v.touchingPositionX), real(v.touchingPositionY), real(v.touchingPositionZ), wcs, tool,
            tolerance, real(v.nominalPosX), real(v.nominalPosY), real(v.nominalPosZ)]) + ")";
    case "bore":
        return widthHead + siemensPlaces([
            led(wcs, ", , , , ", ", , , , ,"), tool, tolerance, real(v.nominalPosX), real(v.nominalPosY),
            led(real(v.firstAngle), " , , , , , , ", " , , , , , , ,"), real(v.secondAngle),
            real(v.thirdAngle)]) + ")";
    case "diameter":
        var places = [led(real(v.measuringPosZ), ", , , ", ", , , ,"), wcs, tool, tolerance,
                      real(v.nominalPosX), real(v.nominalPosY)];
        var safety = nonZero(v.safetyDistance);
        if (v.nr !== 50800)
            return widthHead + siemensPlaces(places.concat([led(safety, " , , , ", "")])) + ")";
        // the three angles always stand in places 18 to 20, the safety distance in place 15
        var anglesGiven = v.firstAngle !== magicNumber || v.secondAngle !== magicNumber
                || v.thirdAngle !== magicNumber;
        return widthHead + siemensPlaces(places, safety.given || anglesGiven)
                + (safety.given ? " , , , " + safety.text : (anglesGiven ? " , , , " : ""))
                + ", , , " + CallText.joinText(v.firstAngle) + ", " + CallText.joinText(v.secondAngle)
                + ", " + CallText.joinText(v.thirdAngle) + ")";
    case "width":
        var rest = [wcs, tool, tolerance, real(v.nominalPosX), real(v.nominalPosY)];
        if (v.nr === 50900) {
            // the flag is followed by the commas of places 6 and 7 only when a later value is
            // written, so that every later value keeps its place
            var longForm = rest.some(function (e) { return e.given; });
            var flag = directionX ? (longForm ? ", 1, , ," : ", 1") : (longForm ? ", , 1, ," : ", , 1");
            return widthHead + flag + siemensPlaces(rest) + ")";
        }
        return widthHead + (directionX ? ", 1, ," : ", , 1,")
                + siemensPlaces([real(v.measuringPosZ)].concat(rest, [led(nonZero(v.safetyDistance), " , , ,", "")]))
                + ")";
    case "calibrationXY":
        return CallText.fill("VP9700( , , %1, , , , , , , , , , , , , , %2)", [CallText.realText(v.wpWidth), "1"]);
    case "calibrationZ":
        return CallText.fill("VP9700( , , , , , %1, , , , , , , , , , , %2)",
                             [CallText.realText(v.measuringPosZ), "1"]);
    case "auxiliary":
        var target = [real(v.touchingPositionX), real(v.touchingPositionY)];
        if (v.nr === protectedMove)
            return "VP9703(" + absolute + ", ," + siemensPlaces(target.concat([real(v.touchingPositionZ)])) + ")";
        // the component value stands in place 8, so every place before it ends in a comma
        var z = real(v.touchingPositionZ);
        return "VP9703(" + absolute + ", ," + siemensPlaces(target, true) + (z.given ? " " + z.text + "," : " ,")
                + " , , " + CallText.intText(v.valueComponentAvailable) + ")";
    }
    return "";
}

// ---------------------------------------------------------------------------------------------

// The call of task values `v` (see values()) for a control of the touch-probe list; the empty
// text for no control (-1) or a number that is no task.
function callText(controlIndex, v) {
    if (controlIndex === siemens)
        return siemensCall(v);
    var syntax = letterSyntax(controlIndex);
    return syntax ? letterCall(syntax, v) : "";
}

// ---------------------------------------------------------------------------------------------
// Result variables

// Kinds of result of the variable texts: a measurement or auxiliary function, a calibration.
var resultKind = 1, calibrationKind = 0;

// True when the call leaves results to show: not when it sets a work offset, not for the
// protected move.
function hasResults(nr, isReferencing) {
    return !isReferencing && nr !== protectedMove;
}

// The rows of the result table of task values `v`, in order: { kind, number, suffix, description }:
// kind and number choose the control variable (written with `suffix` behind it), description
// the number of its meaning.
function resultRows(v) {
    var rows = [];
    function add(kind, number, suffix, description) {
        rows.push({ kind: kind, number: number, suffix: suffix || "",
                    description: description === undefined ? number : description });
    }
    function results(numbers) {
        for (var i = 0; i < numbers.length; ++i)
            add(resultKind, numbers[i]);
    }
    if (v.isReferencing)
        return rows;
    switch (groupOf(v.nr)) {
    case "point":
        if (v.touchingPositionX !== magicNumber) results([0, 3]);
        if (v.touchingPositionY !== magicNumber) results([1, 4]);
        if (v.touchingPositionZ !== magicNumber) results([2, 5]);
        break;
    case "bore":
    case "diameter":
        results([6, 7, 0, 3, 1, 4]);
        break;
    case "width":
        results([6, 7]);
        var first = v.measuringDirection.charAt(0);
        if (first === "X") results([0, 3]);
        if (first === "Y") results([1, 4]);
        break;
    case "calibrationXY":
        for (var k = 0; k < 4; ++k)
            add(calibrationKind, k);
        break;
    case "calibrationZ":
        add(calibrationKind, 4);
        break;
    }
    if (v.nr === componentCheck) {
        add(resultKind, 8, "=1", 8);
        add(resultKind, 8, "=-1", 9);
    }
    return rows;
}
