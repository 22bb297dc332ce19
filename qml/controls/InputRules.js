.pragma library
// Input rules shared by the tool input forms: the two number patterns, the default values by
// unit, the control index of a default control and the tool-offset (H/D) requirement.

// A decimal number: 1 to 4 digits, optionally a "," or "." and 1 to 9 further digits.
var decimalPattern = /^[0-9]{1,4}([,.][0-9]{1,9})?$/

// The same with an optional leading minus sign (positions, nominals, distances of the
// touch-probe forms).
var signedDecimalPattern = /^-?[0-9]{1,4}([,.][0-9]{1,9})?$/

// Target positions and traverse paths of the touch-probe auxiliary functions, absolute and
// relative alike: an optional minus sign, 1 to 4 digits, optionally a "," or "." and 1 to 12
// further digits.
var targetPositionPattern = /^-?[0-9]{1,4}([,.][0-9]{1,12})?$/

// A whole number from 1 to 9999 without leading zero.
var wholeNumberPattern = /^[1-9]{1}[0-9]{0,3}$/

// The Okuma work-offset number of the touch-probe forms, 1 to 999, and the number of the tool to
// be corrected, 1 to 99; both without leading zero.
var workOffsetNumberPattern = /^[1-9][0-9]{0,2}$/
var toolNumberPattern = /^[1-9][0-9]?$/

// Positions of the controls in the laser control list that the tool-offset rules name.
var laserHeidenhainIndex = 2
var laserOkumaIndex = 5
var laserSiemensIndex = 6

function isDecimal(text) {
    return decimalPattern.test(text)
}

function isWholeNumber(text) {
    return wholeNumberPattern.test(text)
}

// The default of a field: the inch value while the unit index is greater than 0, else the mm value.
function defaultForUnit(unitIndex, mmValue, inchValue) {
    return unitIndex > 0 ? inchValue : mmValue
}

// Text of a default value as Done writes it into a field (shortest decimal text of the number).
function numberText(value) {
    return String(value)
}

// Text of a default value as a field of `pattern` shows it in grey while it is empty: rounded to
// the digits the field keeps after its decimal separator, without trailing zeros and never in
// exponent notation (0.0007874015748031497 in a field of 9 decimals shows "0.000787402").
function placeholderText(value, pattern) {
    var rule = decimalEntryRule(pattern)
    if (rule === null)
        return numberText(value)
    var text = Number(value).toFixed(rule.after)
    return text.indexOf(".") < 0 ? text : text.replace(/\.?0+$/, "")
}

// True when the default can be written into a decimal field as text (the field's own
// pattern accepts it); a longer default is stored directly and the field stays empty.
function defaultFitsField(value) {
    return isDecimal(numberText(value))
}

// The control index of a laser page: the default control (index of the full control list,
// shifted into the laser list, which has no Fagor at position 1) while a default control or
// default machine is switched on, else the index stored by the control selection.
function laserControlIndex(enableDefaultControl, enableDefaultMachine, defaultControl, storedIndex) {
    if (enableDefaultControl || enableDefaultMachine)
        return defaultControl < 1 ? defaultControl : defaultControl - 1
    return storedIndex
}

// The control index of a touch-probe page (forms and cycle page alike): the default control
// shifted from the full control list into the touch-probe list, which has no Heidenhain at
// position 3, while a default control or default machine is switched on, else the index stored
// by the control selection. A Heidenhain default has no touch-probe call: -1, never its neighbour.
function touchProbeControlIndex(enableDefaultControl, enableDefaultMachine, defaultControl, storedIndex) {
    if (enableDefaultControl || enableDefaultMachine) {
        if (defaultControl === 3)
            return -1
        return defaultControl > 3 ? defaultControl - 1 : defaultControl
    }
    return storedIndex
}

// Tool-offset numbers H and D: not asked for Heidenhain and Siemens, optional for Okuma, and
// for every other control at least one of the two must be a valid number.
function offsetsSatisfied(controlIndex, heidenhainIndex, okumaIndex, siemensIndex, hText, dText) {
    return controlIndex === heidenhainIndex || controlIndex === okumaIndex
            || controlIndex === siemensIndex || isWholeNumber(hText) || isWholeNumber(dText)
}

// The decimal patterns a number field checks as its text changes: whether a minus sign may lead
// and how many digits may follow the separator (always 1 to 4 before it).
function decimalEntryRule(pattern) {
    if (pattern === decimalPattern)
        return { signed: false, after: 9 }
    if (pattern === signedDecimalPattern)
        return { signed: true, after: 9 }
    if (pattern === targetPositionPattern)
        return { signed: true, after: 12 }
    return null
}

// What a number field does with a text the user has just typed or pasted. A text that can still
// become a match of the field's pattern is kept; a leading decimal separator gets its zero ("0.",
// "-0,"); any other text is refused with the reason, one of:
//   "positive"      a minus sign in a field without sign
//   "signStart"     a minus sign anywhere but at the start
//   "digits"        a character that is no digit, sign or separator (decimal fields)
//   "onePoint"      a second separator
//   "fourBefore"    more than 4 digits before the separator
//   "manyAfter"     more digits after it than the pattern allows (`after`)
//   "whole"         a separator in a whole-number field
//   "wholeDigits"   a character that is no digit (whole-number fields)
//   "range"         a leading zero in a whole-number field (1 to `max`)
//   "wholeMany"     more digits than a whole-number field takes (`digits`)
// Returns { text, reason, after, max, digits }: the text to keep (null when refused), the reason
// ("" when kept), the digits allowed after the separator, and for whole numbers the greatest
// number and its count of digits. A pattern of no such rule gets null: the field then checks
// with its validator.
function checkEntry(pattern, text) {
    var whole = wholeEntryRule(pattern)
    if (whole !== null)
        return checkWholeEntry(text, whole)
    var rule = decimalEntryRule(pattern)
    if (rule === null)
        return null
    var t = text.replace(/^(-?)([,.])/, "$10$2")
    var start = new RegExp("^" + (rule.signed ? "-?" : "") + "[0-9]{0,4}([,.][0-9]{0," + rule.after + "})?$")
    if (start.test(t))
        return { text: t, reason: "", after: rule.after }
    var reason
    if (t.indexOf("-") >= 0 && !rule.signed)
        reason = "positive"
    else if (t.lastIndexOf("-") > 0)
        reason = "signStart"
    else if (/[^0-9,.\-]/.test(t))
        reason = "digits"
    else if (/[,.].*[,.]/.test(t))
        reason = "onePoint"
    else if (/^-?[0-9]{5,}/.test(t))
        reason = "fourBefore"
    else
        reason = "manyAfter"
    return { text: null, reason: reason, after: rule.after }
}

// The whole-number patterns: the greatest number and its count of digits.
function wholeEntryRule(pattern) {
    if (pattern === wholeNumberPattern)
        return { max: 9999, digits: 4 }
    if (pattern === workOffsetNumberPattern)
        return { max: 999, digits: 3 }
    if (pattern === toolNumberPattern)
        return { max: 99, digits: 2 }
    return null
}

function checkWholeEntry(text, rule) {
    var kept = { text: text, reason: "", after: 0, max: rule.max, digits: rule.digits }
    if (new RegExp("^([1-9][0-9]{0," + (rule.digits - 1) + "})?$").test(text))
        return kept
    kept.text = null
    var reason
    if (text.indexOf("-") >= 0)
        reason = "positive"
    else if (/[,.]/.test(text))
        reason = "whole"
    else if (/[^0-9]/.test(text))
        reason = "wholeDigits"
    else if (text.charAt(0) === "0")
        reason = "range"
    else
        reason = "wholeMany"
    kept.reason = reason
    return kept
}

// The number of a text that matches a decimal pattern ("," or "." as its separator).
function decimalValue(text) {
    return Number(text.replace(",", "."))
}

// A corner radius greater than the radius, both typed in full (equal passes).
function aboveRadius(text, radiusText, pattern) {
    return pattern.test(text) && pattern.test(radiusText) && decimalValue(text) > decimalValue(radiusText)
}

// Why a field holds the form's Done back, "" when it does not:
//   "required"     the Done rule needs a number and the field is empty (`emptyText` counts as empty)
//   "incomplete"   the text is no whole number yet ("5.", "-")
//   "positive"     the number must be greater than 0
//   "group"        one number of a group of fields is needed, all of them are empty, and this
//                  field is the group's first
//   "aboveRadius"  a corner radius greater than the radius of its form (`radiusText`)
// `rule`: { mandatory, positive, checkedWhenFilled, emptyText, groupTexts, groupIndex, radiusText }.
// A mandatory field of a group counts only while no field of the group holds a number; an
// optional field (`checkedWhenFilled`) only when it holds an unfinished number. A corner radius
// is held against the radius once both are numbers, mandatory or not.
function doneHold(text, pattern, rule) {
    var reason = requirementHold(text, pattern, rule)
    if (reason === "" && rule.radiusText !== undefined && aboveRadius(text, rule.radiusText, pattern))
        return "aboveRadius"
    return reason
}

function requirementHold(text, pattern, rule) {
    var empty = text.length === 0 || text === rule.emptyText
    var group = rule.groupTexts || []
    if (rule.mandatory && group.length > 0) {
        for (var i = 0; i < group.length; ++i) {
            if (pattern.test(group[i]))
                return ""
        }
        if (!empty)
            return "incomplete"
        for (var j = 0; j < group.length; ++j) {
            if (group[j].length > 0 && group[j] !== rule.emptyText)
                return ""
        }
        return rule.groupIndex === 0 ? "group" : ""
    }
    if (rule.mandatory) {
        if (empty)
            return "required"
        if (!pattern.test(text))
            return "incomplete"
        if (rule.positive && !/[1-9]/.test(text))
            return "positive"
        return ""
    }
    if (rule.checkedWhenFilled && !empty && !pattern.test(text))
        return "incomplete"
    return ""
}

// The widest text a field of this pattern can hold, for the field's width. Whole-number fields
// take the width of a decimal one, so that the fields of a form stand in one column.
function widestText(pattern) {
    var rule = decimalEntryRule(pattern)
    if (rule === null)
        rule = { signed: false, after: 9 }
    return (rule.signed ? "-" : "") + "8888." + "888888888888".substr(0, rule.after)
}
