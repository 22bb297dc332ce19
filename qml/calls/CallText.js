.pragma library

// Number and word rules shared by every generated NC call text.
//
// A call text moves a real machine, so these functions decide everything on the text that is
// finally written, never on the double behind it:
// - no text ever holds exponent notation ("8e-05" is written "0.00008");
// - a word that needs a decimal point gets one whenever its written text has none, so a value
//   such as 2.8 - 0.8 (1.9999999999999998, written "2") becomes "2." and not "2".

// "0" repeated n times.
function zeros(n) {
    var s = "";
    for (var i = 0; i < n; ++i)
        s += "0";
    return s;
}

// Plain decimal text of the unsigned value 0.d1d2d3... x 10^(exponent + 1), that is of the
// significant digits `digits` with the first digit at the power `exponent`.
function plainDecimal(digits, exponent) {
    digits = digits.replace(/0+$/, "");
    if (digits === "")
        return "0";
    if (exponent < 0)
        return "0." + zeros(-exponent - 1) + digits;
    if (digits.length <= exponent + 1)
        return digits + zeros(exponent + 1 - digits.length);
    return digits.slice(0, exponent + 1) + "." + digits.slice(exponent + 1);
}

// Rewrites a number text of the script engine ("1.5e+21", "1e-7", "-2.5e-8") in plain decimal
// notation; a text without an exponent is returned unchanged.
function withoutExponent(text) {
    var m = /^(-?)(\d+)(?:\.(\d+))?e([+-]\d+)$/.exec(text);
    if (!m)
        return text;
    var intPart = m[2].replace(/^0+/, "");
    var fraction = m[3] || "";
    var exponent = parseInt(m[4], 10) + intPart.length - 1;
    var digits = intPart + fraction;
    if (intPart === "") {
        // a mantissa such as 0.5: drop the leading zeros of the fraction
        var lead = fraction.match(/^0*/)[0].length;
        digits = fraction.slice(lead);
        exponent = parseInt(m[4], 10) - lead - 1;
    }
    var body = plainDecimal(digits, exponent);
    return (m[1] === "-" && body !== "0" ? "-" : "") + body;
}

// Whole number (an int value or a whole constant): its decimal digits, "-" when negative.
function intText(n) {
    return withoutExponent(String(n));
}

// Real value joined to a text: the shortest digit string that reads back as the same double,
// without trailing zeros and without a point for a whole value ("4", "0.32406999999999997").
function joinText(v) {
    if (v === 0)
        return "0"; // also for a negative zero
    return withoutExponent(String(v));
}

// Real value as a call argument: rounded to 6 significant digits, trailing zeros and a bare
// point dropped ("4", "0.5", "0.000787402", "0.32407", "1234570"). A negative zero is "0".
function realText(v) {
    if (v === 0)
        return "0";
    if (!isFinite(v))
        return String(v);
    var parts = Math.abs(v).toExponential(5).split("e");
    var body = plainDecimal(parts[0].replace(".", ""), parseInt(parts[1], 10));
    return (v < 0 && body !== "0" ? "-" : "") + body;
}

// Real value of a word that must carry a decimal point: a whole value is written in full and
// ends in "." ("6.", "0.", "1234567."); any other value is written by realText() and gets a
// "." as well when its text has none (1.9999999999999998 gives "2.").
function pointText(v) {
    var text = Math.ceil(v) === v ? joinText(v) : realText(v);
    return text.indexOf(".") < 0 ? text + "." : text;
}

// Real value of a word that keeps every digit and must carry a decimal point: joinText() with a
// "." added when the text has none ("50.", "12.3456789", "0.0000001").
function pointJoinText(v) {
    var text = joinText(v);
    return text.indexOf(".") < 0 ? text + "." : text;
}

// Fills the place markers "%1" ... "%99" of a template with the texts of `args` (args[0] for
// "%1"). Every marker is replaced in one pass, so an argument never fills a later marker; an
// empty argument simply removes its marker.
function fill(template, args) {
    return template.replace(/%(\d\d?)/g, function (marker, number) {
        var i = parseInt(number, 10) - 1;
        return i >= 0 && i < args.length ? args[i] : marker;
    });
}

// `text` when `given`, else the empty text: an optional word of a call.
function optional(given, text) {
    return given ? text : "";
}

// Word of a whole number that ends in a point: wholeWord(" B", 3) is " B3.".
function wholeWord(prefix, n) {
    return prefix + intText(n) + ".";
}

// Word of a real value by the point rule: pointWord(" Z", 1.0) is " Z1.", with 0.9 " Z0.9".
function pointWord(prefix, v) {
    return prefix + pointText(v);
}

// Tool offset word (H or D) that is never left out: " D5." for 5, " D*" for none (0).
function offsetWord(prefix, code) {
    return code !== 0 ? wholeWord(prefix, code) : prefix + "*";
}

// The text that the radius offset number D is read from, given the texts of the two tool
// offset fields: the D field's own text, or the H field's text while the D field is empty.
function offsetSourceD(hText, dText) {
    return dText !== "" ? dText : hText;
}

// Heidenhain calls are lists of rows in two blocks (probing cycle, tool table).

// Rows of one block joined for sharing: every row but the last ends in " ~" and a line break.
function heidenhainShareBlock(rows) {
    return rows.join(" ~\n");
}

// The text shared for a Heidenhain call: both blocks, separated by an empty line.
function heidenhainShareText(probeRows, toolTableRows) {
    return heidenhainShareBlock(probeRows) + "\n\n" + heidenhainShareBlock(toolTableRows);
}

// The text stored with a Heidenhain favorite: each block on one line, rows separated by blanks,
// the cycle written "G584" instead of "TCH PROBE 584".
function heidenhainStoredText(probeRows, toolTableRows) {
    return (probeRows.join(" ") + "\n" + toolTableRows.join(" ")).replace("TCH PROBE ", "G");
}
