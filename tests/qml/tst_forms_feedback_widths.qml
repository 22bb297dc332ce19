import QtQuick 2.15
import QtTest 1.2

// The input forms of the three products at every window size: at 360 wide, in German and Russian
// and with the inch defaults, every number shows whole, the work-offset box shows its entries whole
// in every language, and the field being typed in never hides under the Done button.
FormsFeedbackCase {
    name: "FormsFeedbackWidths"

    // At 360 wide, in German and Russian and with the inch defaults, every default and the
    // longest number of every field kind show whole, and every field lies inside the window.
    function test_wholeNumbersAt360_data() {
        var forms = [
            { laser: ["initial", laserFanuc, 20100, 13], tick: ["checkBoxCuttingEdgeMonitoring"] },
            { laser: ["wear", laserFanuc, 20100, 23] },
            { laser: ["breakage", laserFanuc, 20100, 0], fill: { textFieldRadius: "5" } },
            { laser: ["reference", laserFanuc, 40100, 0] },
            { laser: ["other", laserFanuc, 10100, 20] },
            { tool: [1, toolFanuc, 40600, 0] },
            { tool: [3, toolFanuc, 20400, 34] },
            { tool: [3, toolFanuc, 40400, 0] },
            { probe: ["measuring", 50100, probeFanuc], extended: true },
            { probe: ["measuring", 50300, probeFanuc], extended: true },
            { probe: ["measuring", 50500, probeFanuc], extended: true },
            { probe: ["measuring", 51000, probeFanuc], extended: true },
            { probe: ["referencing", 50200, probeOkuma] },
            { probe: ["referencing", 50600, probeFanuc], extended: true, choose: { comboBoxWCS: 6 } },
            { probe: ["calibration", 51200, probeFanuc] },
            { probe: ["auxiliary", 51500, probeFanuc] }
        ]
        var rows = []
        var languages = [["German", 1], ["Russian", 9]]
        for (var l = 0; l < languages.length; ++l) {
            for (var i = 0; i < forms.length; ++i) {
                var f = forms[i]
                var what = f.laser ? "laser " + f.laser.join(" ") : f.tool ? "tool-setting " + f.tool.join(" ")
                                                                       : "touch probe " + f.probe.join(" ")
                rows.push({ tag: languages[l][0] + ", " + what, language: languages[l][1], form: f })
            }
        }
        return rows
    }

    // The longest text each kind of field takes; a field without a validator keeps its text.
    function longest(field) {
        if (field.validator === null)
            return field.text
        var candidates = ["-1234.123456789012", "-1234.123456789", "1234.123456789", "9999", "999", "99"]
        for (var i = 0; i < candidates.length; ++i) {
            if (field.validatorPattern.test(candidates[i]))
                return candidates[i]
        }
        return field.text
    }

    function showsWhole(field, text) {
        metrics.font = field.font
        metrics.text = text
        var room = field.width - field.leftPadding - field.rightPadding
        verify(metrics.advanceWidth <= room + 0.5,
               field.objectName + " \"" + text + "\" needs " + metrics.advanceWidth + " in " + room)
        var r = rectOf(field)
        verify(r.x >= 0 && r.x + r.w <= flow.window.width + 0.5, field.objectName + " inside the window")
    }

    TextMetrics { id: metrics }

    function test_wholeNumbersAt360(data) {
        useLanguage(data.language)
        try {
            dataManager.settingsData().indexOfMeasurement = 1
            var form = openForm(data.form, 360, 640)
            flow.fill(form, data.form.fill || {})
            var fields = numberFields(form).filter(function (f) { return f.visible })
            verify(fields.length > 0)
            for (var i = 0; i < fields.length; ++i) {
                if (fields[i].placeholderText.length > 0)
                    showsWhole(fields[i], fields[i].placeholderText)
            }
            for (var j = 0; j < fields.length; ++j) {
                var text = longest(fields[j])
                fields[j].text = text
                compare(fields[j].text, text, fields[j].objectName + " takes its longest number")
            }
            for (var k = 0; k < fields.length; ++k)
                showsWhole(fields[k], fields[k].text)
        } finally {
            dataManager.settingsData().indexOfMeasurement = 0
        }
    }

    // At 360 wide, in every language, each entry of the work-offset box shows whole in the box
    // ("None" runs longest in some), and the box stays inside the window.
    function test_workOffsetEntriesWhole() {
        var form = openForm({ probe: ["measuring", 50100, probeFanuc], extended: true }, 360, 640)
        var box = flow.field(form, "comboBoxWCS")
        verify(box.count > 2)
        try {
            for (var language = 0; language < 14; ++language) {
                useLanguage(language)
                for (var i = 0; i < box.count; ++i) {
                    box.currentIndex = i
                    verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
                    var content = box.contentItem
                    metrics.font = box.font
                    metrics.text = box.displayText
                    var room = content.width - content.leftPadding - content.rightPadding
                    verify(metrics.advanceWidth <= room + 0.5, "language " + language + ": \"" + box.displayText
                           + "\" needs " + metrics.advanceWidth + " in " + room)
                }
                var r = rectOf(box)
                verify(r.x >= 0 && r.x + r.w <= flow.window.width + 0.5, "the box inside the window")
            }
        } finally {
            box.currentIndex = 0
            useLanguage(0)
        }
    }

    // Phone, landscape and tablet: the form keeps a readable width in the middle, and the last
    // field, once it has the focus, stands above the Done button.
    function test_focusedFieldClearOfDone_data() {
        return [
            { tag: "phone", w: 360, h: 640 },
            { tag: "landscape", w: 731, h: 411 },
            { tag: "tablet", w: 800, h: 1280 }
        ]
    }

    function test_focusedFieldClearOfDone(data) {
        var forms = [{ laser: ["wear", laserFanuc, 20100, 23], tick: ["checkBoxCuttingEdgeMonitoring"],
                       last: "textFieldBreakageToleranceR" },
                     { probe: ["measuring", 50300, probeFanuc], extended: true, last: "textFieldPositionTolerance" }]
        for (var i = 0; i < forms.length; ++i) {
            var form = openForm(forms[i], data.w, data.h)
            var column = flow.field(form, "columnInputPane")
            verify(column.width <= 600 && column.width <= data.w, "column " + column.width + " wide")
            var r = rectOf(column)
            verify(Math.abs(r.x - (data.w - r.x - r.w)) <= 1, "the column stands in the middle")
            form.flickable.contentY = 0
            var last = flow.field(form, forms[i].last)
            last.forceActiveFocus()
            tryVerify(function () { return inViewAboveDone(form, last) }, 2000, forms[i].last + " above Done")
        }
    }

    // The first label of a form stands as far below the divider under the header as the one-line
    // "Radius" of the initial measurement form, also where it takes two lines.
    function test_firstLabelClearOfDivider_data() {
        var forms = [
            { tag: "3D TC reference", form: { tool: [3, toolFanuc, 40500, 0] } },
            { tag: "3D calibration", form: { tool: [3, toolFanuc, 40400, 0] } },
            { tag: "3D torus mill", form: { tool: [3, toolFanuc, 20400, 34] } },
            { tag: "1D TC compare", form: { tool: [1, toolFanuc, 40600, 0] } },
            { tag: "laser reference tool", form: { laser: ["reference", laserFanuc, 40100, 0] } }
        ]
        var languages = [["English", 0], ["German", 1], ["Russian", 9]]
        var rows = []
        for (var l = 0; l < languages.length; ++l) {
            for (var i = 0; i < forms.length; ++i)
                rows.push({ tag: languages[l][0] + ", " + forms[i].tag, language: languages[l][1], form: forms[i].form })
        }
        return rows
    }

    // Distance from the divider under the header to the text of the form's first shown label.
    function firstLabelGap(form) {
        var divider = flow.field(form, "headerDivider")
        var rows = []
        var pending = [form]
        while (pending.length > 0) {
            var item = pending.pop()
            if (item.labelRoom !== undefined && item.visible)
                rows.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        verify(rows.length > 0, "a row")
        rows.sort(function (a, b) { return rectOf(a).y - rectOf(b).y })
        var label = findChild(rows[0], "rowLabel")
        return label.mapToItem(null, 0, label.topPadding).y - rectOf(divider).y - divider.height
    }

    function test_firstLabelClearOfDivider(data) {
        useLanguage(data.language)
        var reference = firstLabelGap(openForm({ laser: ["initial", laserFanuc, 20100, 13] }, 360, 640))
        verify(reference >= 10, "the reference label stands " + reference + " below the divider")
        var gap = firstLabelGap(openForm(data.form, 360, 640))
        verify(Math.abs(gap - reference) <= 2, "the first label stands " + gap + " below the divider, not "
               + reference)
    }
}
