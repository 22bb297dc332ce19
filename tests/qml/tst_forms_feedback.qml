import QtQuick 2.15
import QtTest 1.2

// What every input form of the three products tells the user, the same way on each: a tap on the
// dimmed Done marks exactly the fields that hold it back and says why, a refused key keeps the
// text and its reason stays until the text no longer follows from it, every number shows whole
// at 360 wide, and the field being typed in never hides under the Done button.
TestCase {
    id: testCase
    name: "FormsFeedback"
    when: windowShown

    LaserWorkflow { id: laser; test: testCase }
    WorkpieceFormsDriver { id: probe; test: testCase }
    ToolSettingWorkflow { id: tool; test: testCase }

    // The driver whose window is open.
    property var flow: null

    // Control indices of each product's list.
    readonly property int laserFanuc: 1
    readonly property int laserOkuma: 5
    readonly property int probeFanuc: 2
    readonly property int probeOkuma: 5
    readonly property int toolFanuc: 2

    readonly property var probeLoaders: ({
        measuring: "loaderTouchProbeInputMeasuringPage",
        referencing: "loaderTouchProbeInputReferencingPage",
        calibration: "loaderTouchProbeInputCalibrationPage",
        auxiliary: "loaderTouchProbeInputAuxilaryFunctionsPage"
    })

    function cleanupTestCase() {
        if (flow)
            flow.stop()
        useLanguage(0)
    }

    // Switches the language only when it changes: a switch retranslates the whole window.
    function useLanguage(index) {
        if (dataManager.settingsData().language !== index)
            myApp.changeLanguage(index)
    }

    // Opens a form of the tables in a window of `w` x `h`: `road` is { laser: [kind, control, tool,
    // measurement] }, { probe: [form, task, control] } or { tool: [series, control, tool,
    // measurement] }, with the check boxes to `tick`, the boxes to `choose` ({ name: index }) and,
    // `extended`, the touch-probe extension open.
    function openForm(road, w, h) {
        var driver = road.laser ? laser : road.probe ? probe : tool
        if (flow !== driver) {
            if (flow)
                flow.stop()
            flow = driver
            flow.start()
            flow.window.minimumWidth = 0
            flow.window.minimumHeight = 0
            flow.window.maximumWidth = 2000
            flow.window.maximumHeight = 2000
        }
        flow.window.width = w
        flow.window.height = h
        tryVerify(function () { return flow.window.contentItem.width === w }, 2000)
        var form
        if (road.laser)
            form = laser.openForm(road.laser[0], road.laser[1], road.laser[2], road.laser[3])
        else if (road.probe)
            form = probe.openForm(probeLoaders[road.probe[0]], road.probe[1], road.probe[2])
        else
            form = tool.openForm(road.tool[0] === 1 ? tool.series1D : tool.series3D, road.tool[1], road.tool[2],
                                 road.tool[3])
        if (road.extended)
            probe.openExtension(form)
        for (var box in road.choose || {})
            probe.choose(form, box, road.choose[box])
        var ticks = road.tick || []
        for (var t = 0; t < ticks.length; ++t)
            flow.field(form, ticks[t]).checked = true
        tryVerify(function () { return flow.groupsAtRest(form) }, 5000, "the form's panes come to rest")
        flow.window.requestActivate()
        tryVerify(function () { return flow.window.active }, 2000)
        return form
    }

    // The number fields of a form, shown or not.
    function numberFields(form) {
        var found = []
        var pending = [form]
        while (pending.length > 0) {
            var item = pending.pop()
            if (item.holdsDoneBack !== undefined && item.objectName !== "")
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return found
    }

    // The line under `field` and what it says.
    function messageLine(form, field) {
        var pending = [form]
        while (pending.length > 0) {
            var item = pending.pop()
            if (item.objectName === "messageLine" && item.field === field)
                return item
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return null
    }

    function says(form, field) {
        var line = messageLine(form, field)
        verify(line, field.objectName + " has a message line")
        return line.visible ? line.message : ""
    }

    // Appends keys one by one at the end of the field, as typing does.
    function keys(field, text) {
        for (var i = 0; i < text.length; ++i)
            field.insert(field.length, text.charAt(i))
    }

    function fill(form, texts) {
        for (var name in texts)
            flow.type(form, name, texts[name])
    }

    function rectOf(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    // Shown whole in the form's view, above the Done button, with room for its message line.
    function inViewAboveDone(form, item) {
        var r = rectOf(item)
        var view = rectOf(form.flickable)
        var done = rectOf(form.buttonDone)
        return r.y >= view.y - 0.5 && r.y + r.h + 16 <= done.y + 0.5
    }

    // Higher on the page, or as high and further left.
    function above(a, b) {
        var p = a.mapToItem(null, 0, 0)
        var q = b.mapToItem(null, 0, 0)
        return p.y < q.y - 0.5 || (Math.abs(p.y - q.y) <= 0.5 && p.x < q.x)
    }

    // While Done is dimmed a tap on it marks each field that holds it back, with its reason; the
    // topmost takes the focus and comes into view above the button. The other fields stay
    // unmarked, and typing the fixes brings Done up and the marks down. Before the tap, Done is
    // dimmed exactly while some field holds it back.
    function test_dimmedDone_data() {
        var req = "Required", inc = "Incomplete number", pos = "Must be more than 0", hd = "Enter H or D"
        return [
            { tag: "laser initial, empty", form: { laser: ["initial", laserFanuc, 20100, 13] },
              marks: { textFieldRadius: req, textFieldCornerRadius: req, textFieldH: hd },
              fix: { textFieldRadius: "5", textFieldCornerRadius: "1", textFieldD: "3" } },
            { tag: "laser initial, unfinished radius", form: { laser: ["initial", laserFanuc, 20100, 13] },
              fill: { textFieldRadius: "5.", textFieldCornerRadius: "1", textFieldH: "3" },
              marks: { textFieldRadius: inc }, fix: { textFieldRadius: "5.5" } },
            { tag: "laser initial, monitoring without edges",
              form: { laser: ["initial", laserFanuc, 20100, 13], tick: ["checkBoxCuttingEdgeMonitoring"] },
              fill: { textFieldRadius: "5", textFieldCornerRadius: "1", textFieldD: "3" },
              marks: { textFieldNumberCuttingEdges: req }, fix: { textFieldNumberCuttingEdges: "2" } },
            { tag: "laser initial, no offsets and no edges",
              form: { laser: ["initial", laserFanuc, 20100, 13], tick: ["checkBoxCuttingEdgeMonitoring"] },
              fill: { textFieldRadius: "5", textFieldCornerRadius: "1" },
              marks: { textFieldH: hd, textFieldNumberCuttingEdges: req },
              fix: { textFieldH: "3", textFieldNumberCuttingEdges: "2" } },
            { tag: "laser initial, Okuma ticked", form: { laser: ["initial", laserOkuma, 20100, 13], tick: ["checkBoxHD"] },
              fill: { textFieldCornerRadius: "1" },
              marks: { textFieldRadius: req }, fix: { textFieldRadius: "5" } },
            { tag: "laser wear, corner radius only", form: { laser: ["wear", laserFanuc, 20100, 23] },
              fill: { textFieldRadius: "5", textFieldD: "4" },
              marks: { textFieldCornerRadius: req }, fix: { textFieldCornerRadius: "0" } },
            { tag: "laser breakage, empty", form: { laser: ["breakage", laserFanuc, 20100, 0] },
              marks: { textFieldRadius: req, textFieldH: hd }, fix: { textFieldRadius: "2", textFieldH: "1" } },
            { tag: "laser breakage by radius", form: { laser: ["breakage", laserFanuc, 20100, 0] },
              fill: { textFieldRadius: "5", textFieldH: "1" },
              marks: { textFieldNumberCuttingEdges: req }, fix: { textFieldNumberCuttingEdges: "4" } },
            { tag: "laser reference type 0", form: { laser: ["reference", laserFanuc, 40100, 0] },
              fill: { textFieldRadius: "5", textFieldH: "1" },
              marks: { textFieldCylinderHeight: req }, fix: { textFieldCylinderHeight: "20" } },
            { tag: "laser single tolerance", form: { laser: ["other", laserFanuc, 10100, 20] },
              marks: { textFieldH: hd }, fix: { textFieldH: "7" } },
            { tag: "tool-setting 1D", form: { tool: [1, toolFanuc, 20400, 20] },
              marks: { textFieldRadius: req, textFieldH: hd }, fix: { textFieldRadius: "4", textFieldD: "2" } },
            { tag: "tool-setting 3D", form: { tool: [3, toolFanuc, 20400, 34] }, fill: { textFieldH: "2" },
              marks: { textFieldRadius: req, textFieldCornerRadius: req },
              fix: { textFieldRadius: "4", textFieldCornerRadius: "1" } },
            { tag: "tool-setting 3D ball nose", form: { tool: [3, toolFanuc, 20200, 13] }, fill: { textFieldD: "5" },
              marks: { textFieldRadius: req }, fix: { textFieldRadius: "3" } },
            { tag: "measuring single point", form: { probe: ["measuring", 50100, probeFanuc] },
              marks: { textFieldSingleAxis: req }, fix: { textFieldSingleAxis: "-1,5" } },
            { tag: "measuring corner", form: { probe: ["measuring", 50300, probeFanuc] },
              fill: { textFieldThreeAxesX: "1", textFieldThreeAxesY: "-" },
              marks: { textFieldThreeAxesY: inc, textFieldThreeAxesZ: req },
              fix: { textFieldThreeAxesY: "-2", textFieldThreeAxesZ: "0" } },
            { tag: "measuring bore past an obstacle", form: { probe: ["measuring", 50600, probeFanuc] },
              fill: { textFieldWidth: "0" },
              marks: { textFieldWidth: pos, textFieldMeasuringPosZ: req, textFieldSafetyDistance: req },
              fix: { textFieldWidth: "10", textFieldMeasuringPosZ: "-5", textFieldSafetyDistance: "-2" } },
            { tag: "measuring extended", form: { probe: ["measuring", 50100, probeFanuc], extended: true },
              fill: { textFieldSingleAxis: "1", textFieldSingleAxisNominalPos: "-", textFieldPositionTolerance: "0." },
              marks: { textFieldSingleAxisNominalPos: inc, textFieldPositionTolerance: inc },
              fix: { textFieldSingleAxisNominalPos: "", textFieldPositionTolerance: "0.1" } },
            { tag: "measuring outside width, stylus distance", form: { probe: ["measuring", 51100, probeFanuc], extended: true },
              fill: { textFieldWidth: "40", textFieldMeasuringPosZ: "-3", textFieldSafetyDistanceExt: "3." },
              marks: { textFieldSafetyDistanceExt: inc }, fix: { textFieldSafetyDistanceExt: "3" } },
            { tag: "work offset, Okuma", form: { probe: ["referencing", 50400, probeOkuma] },
              fill: { textFieldWidth: "40" }, marks: { textFieldWCSOkuma: req }, fix: { textFieldWCSOkuma: "12" } },
            { tag: "work offset, extended number",
              form: { probe: ["referencing", 50100, probeFanuc], choose: { comboBoxWCS: 6 } }, fill: { textFieldSingleAxis: "3" },
              marks: { textFieldExtendedNumberWCS: req }, fix: { textFieldExtendedNumberWCS: "-12" } },
            { tag: "work offset, angles", form: { probe: ["referencing", 50800, probeFanuc] },
              fill: { textFieldWidth: "40", textFieldMeasuringPosZ: "-3", textFieldAngle2: "90" },
              marks: { textFieldAngle1: req, textFieldAngle3: req },
              fix: { textFieldAngle1: "0", textFieldAngle3: "180" } },
            { tag: "calibration ring of 0", form: { probe: ["calibration", 51200, probeFanuc] },
              fill: { textFieldCalibrationXY: "0,0" }, marks: { textFieldCalibrationXY: pos },
              fix: { textFieldCalibrationXY: "50,004" } },
            { tag: "calibration surface", form: { probe: ["calibration", 51300, probeFanuc] },
              marks: { textFieldCalibrationZ: req }, fix: { textFieldCalibrationZ: "-10" } },
            { tag: "protected move, empty", form: { probe: ["auxiliary", 51400, probeFanuc] },
              marks: { textFieldPosX: "Enter X, Y or Z" }, fix: { textFieldPosZ: "20" } },
            { tag: "component check, unfinished X", form: { probe: ["auxiliary", 51500, probeFanuc] },
              fill: { textFieldPosX: "-" }, marks: { textFieldPosX: inc }, fix: { textFieldPosX: "-1" } }
        ]
    }

    function test_dimmedDone(data) {
        useLanguage(0)
        var form = openForm(data.form, 731, 411)
        fill(form, data.fill || {})
        tryVerify(function () { return flow.groupsAtRest(form) }, 5000, "the panes the values open come to rest")
        var fields = numberFields(form)
        var done = flow.field(form, "buttonDone")
        var holding = fields.filter(function (f) { return f.holdsDoneBack })
        compare(done.enabled, false, "Done dimmed")
        compare(holding.map(function (f) { return f.objectName }).sort(), Object.keys(data.marks).sort(),
                "the fields that hold Done back")

        form.flickable.contentY = 0
        mouseClick(done)
        var first = null
        for (var i = 0; i < fields.length; ++i) {
            var f = fields[i]
            var reason = data.marks[f.objectName]
            compare(f.showsError, reason !== undefined, f.objectName + " marked")
            if (f.visible)
                compare(says(form, f), reason !== undefined ? reason : f.hint, f.objectName + " says")
            if (reason !== undefined && (!first || above(f, first)))
                first = f
        }
        verify(Qt.colorEqual(first.background.color, first.errorColor), "the red underline")
        tryVerify(function () { return first.activeFocus }, 2000, first.objectName + " takes the focus")
        tryVerify(function () { return inViewAboveDone(form, first) }, 2000, first.objectName + " in view above Done")

        fill(form, data.fix)
        verify(done.enabled, "Done up after the fixes")
        for (var j = 0; j < fields.length; ++j)
            verify(!fields[j].showsError, fields[j].objectName + " unmarked after the fixes")
    }

    // A refused key keeps the text and its reason stays under the field through further accepted
    // keys, without moving the rows below; leaving the field ends it, and so does a key accepted
    // after deleting back.
    function test_refusedKey_data() {
        return [
            { tag: "tool offset, point", form: { laser: ["initial", laserFanuc, 20100, 13] }, field: "textFieldH",
              before: "1", key: ".", after: "5", says: "Only whole numbers" },
            { tag: "tool offset, minus", form: { laser: ["initial", laserFanuc, 20100, 13] }, field: "textFieldD",
              before: "", key: "-", after: "5", says: "Only positive numbers" },
            { tag: "radius, second point", form: { laser: ["initial", laserFanuc, 20100, 13] }, field: "textFieldRadius",
              before: "1.2", key: ",", after: "3", says: "Only one decimal point" },
            { tag: "corner radius, tenth decimal", form: { tool: [3, toolFanuc, 20400, 34] }, field: "textFieldCornerRadius",
              before: "0.123456789", key: "1", after: "", says: "At most 9 digits after the point" },
            { tag: "touching position, fifth digit", form: { probe: ["measuring", 50100, probeFanuc] },
              field: "textFieldSingleAxis", before: "1234", key: "5", after: ".5", says: "At most 4 digits before the point" },
            { tag: "tool number, third digit", form: { probe: ["measuring", 50100, probeFanuc], extended: true },
              field: "textFieldToolNumber", before: "12", key: "3", after: "", says: "At most 2 digits" },
            { tag: "tool number, zero", form: { probe: ["measuring", 50100, probeFanuc], extended: true },
              field: "textFieldToolNumber", before: "", key: "0", after: "7", says: "Only numbers from 1 to 99" },
            { tag: "nominal, inner minus", form: { probe: ["measuring", 50100, probeFanuc], extended: true },
              field: "textFieldSingleAxisNominalPos", before: "1", key: "-", after: "2", says: "The minus sign only at the start" },
            { tag: "Okuma work offset, fourth digit", form: { probe: ["referencing", 50100, probeOkuma] },
              field: "textFieldWCSOkuma", before: "999", key: "9", after: "", says: "At most 3 digits" },
            { tag: "distance past an obstacle, second minus", form: { probe: ["measuring", 50600, probeFanuc] },
              field: "textFieldSafetyDistance", before: "-5", key: "-", after: "3", says: "The minus sign only at the start" },
            { tag: "target, second separator", form: { probe: ["auxiliary", 51500, probeFanuc] }, field: "textFieldPosX",
              before: "1,2", key: ".", after: "3", says: "Only one decimal point" },
            { tag: "ring, letter", form: { probe: ["calibration", 51200, probeFanuc] }, field: "textFieldCalibrationXY",
              before: "5", key: "e", after: "0", says: "Only digits and one decimal point" }
        ]
    }

    function test_refusedKey(data) {
        useLanguage(0)
        var form = openForm(data.form, 360, 640)
        var field = flow.field(form, data.field)
        var line = messageLine(form, field)
        field.forceActiveFocus()
        flow.type(form, data.field, data.before)
        var row = line.parent
        var height = row.height
        keys(field, data.key)
        compare(field.text, data.before, "the refused key leaves the text")
        compare(says(form, field), data.says)
        keys(field, data.after)
        compare(field.text, data.before + data.after)
        compare(says(form, field), data.says, "the reason stays after the next accepted key")
        // once the window has laid out the row again
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        compare(row.height, height, "the rows below stay where they are")

        field.focus = false
        compare(says(form, field), field.hint, "gone once the field is left")

        // a key refused at the start leaves nothing to delete back
        if (data.before.length === 0)
            return
        field.forceActiveFocus()
        flow.type(form, data.field, data.before)
        keys(field, data.key)
        compare(says(form, field), data.says)
        field.remove(field.length - 1, field.length)
        compare(says(form, field), data.says, "deleting alone leaves the reason")
        keys(field, data.before.charAt(data.before.length - 1))
        compare(field.text, data.before)
        compare(says(form, field), field.hint, "a key accepted after deleting back ends it")
    }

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
            fill(form, data.form.fill || {})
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
}
