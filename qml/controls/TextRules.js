.pragma library
// Free texts that the user types: machine data, favorite names, the contact form.

// `text` with every surrogate that has no partner replaced by U+FFFD. Half a character cannot be
// written as UTF-8: on its way into the database it swallows the character after it, and
// encodeURIComponent() throws on it.
function wellFormed(text) {
    if (!/[\uD800-\uDFFF]/.test(text))
        return text
    var out = ""
    for (var i = 0; i < text.length; ++i) {
        var c = text.charCodeAt(i)
        var next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0
        if (c >= 0xD800 && c <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            out += text.charAt(i) + text.charAt(i + 1)
            ++i
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out += "\uFFFD"
        } else {
            out += text.charAt(i)
        }
    }
    return out
}

// Called by a text field or area when its text changes: repairs the text in place, so that
// whatever reads it, to store or to send, gets a well-formed text. The cursor stays where it was
// (the repair keeps the length).
function repairText(field) {
    var repaired = wellFormed(field.text)
    if (repaired === field.text)
        return
    var cursor = field.cursorPosition
    field.text = repaired
    field.cursorPosition = cursor
}
