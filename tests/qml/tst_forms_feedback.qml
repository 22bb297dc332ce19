import QtQuick 2.15
import QtTest 1.2

// What every input form of the three products tells the user, the same way on each: a tap on the
// dimmed Done marks exactly the fields that hold it back and says why, and a refused key keeps the
// text and its reason stays until the text no longer follows from it.
FormsFeedbackCase {
    name: "FormsFeedback"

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
            { tag: "tool-setting 3D, corner radius above the radius", form: { tool: [3, toolFanuc, 20400, 34] },
              fill: { textFieldD: "5", textFieldRadius: "3", textFieldCornerRadius: "3.5" },
              marks: { textFieldCornerRadius: "Must not be more than the radius" }, fix: { textFieldCornerRadius: "3" } },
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
        flow.fill(form, data.fill || {})
        comeToRest(form, "the panes the values open come to rest")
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

        flow.fill(form, data.fix)
        verify(done.enabled, "Done up after the fixes")
        for (var j = 0; j < fields.length; ++j)
            verify(!fields[j].showsError, fields[j].objectName + " unmarked after the fixes")
    }

    // A corner radius above the radius holds Done back like every other rule, before any tap:
    // once the user has left the field it is marked and says why, and no error band comes. Equal
    // passes, and so do the roads that show no radius beside it, or do not hold the two together.
    function test_cornerRadiusAboveRadius_data() {
        var edges = { textFieldNumberCuttingEdges: "4" }
        return [
            { tag: "laser initial L+R", form: { laser: ["initial", laserFanuc, 20100, 13] }, r: "2", c: "3", held: true },
            { tag: "laser initial L, comma", form: { laser: ["initial", laserFanuc, 20100, 11] }, r: "1,5", c: "2", held: true },
            { tag: "laser initial, equal", form: { laser: ["initial", laserFanuc, 20100, 13] }, r: "2", c: "2.0", held: false },
            { tag: "laser initial R, no radius", form: { laser: ["initial", laserFanuc, 20100, 12] }, r: "", c: "5", held: false },
            { tag: "laser wear L+R", form: { laser: ["wear", laserFanuc, 20100, 23] }, r: "2", c: "3", held: true },
            { tag: "laser wear R, no radius", form: { laser: ["wear", laserFanuc, 20100, 22] }, r: "", c: "5", held: false },
            { tag: "laser breakage torus", form: { laser: ["breakage", laserFanuc, 20400, 0] }, fill: edges,
              r: "2", c: "2,5", held: true },
            { tag: "laser breakage end mill", form: { laser: ["breakage", laserFanuc, 20100, 0] }, fill: edges,
              r: "3", c: "4", held: false },
            { tag: "1D torus wear", form: { tool: [1, toolFanuc, 20400, 20] }, r: "2", c: "3", held: true },
            { tag: "1D torus, equal", form: { tool: [1, toolFanuc, 20400, 20] }, r: "2", c: "2", held: false },
            { tag: "3D end mill L", form: { tool: [3, toolFanuc, 20100, 11] }, r: "3", c: "5", held: true },
            { tag: "3D torus breakage R", form: { tool: [3, toolFanuc, 20400, 34] }, r: "0.5", c: "0.51", held: true },
            { tag: "3D torus, equal", form: { tool: [3, toolFanuc, 20400, 34] }, r: "0,5", c: "0.5", held: false }
        ]
    }

    function test_cornerRadiusAboveRadius(data) {
        useLanguage(0)
        var form = openForm(data.form, 360, 640)
        var fields = Object.assign({ textFieldH: "1" }, data.fill || {})
        if (data.r !== "")
            fields.textFieldRadius = data.r
        flow.fill(form, fields)
        tryVerify(function () { return flow.groupsAtRest(form) }, 5000, "the panes the values open come to rest")
        var corner = flow.field(form, "textFieldCornerRadius")
        var done = flow.field(form, "buttonDone")
        corner.forceActiveFocus()
        flow.type(form, "textFieldCornerRadius", data.c)
        corner.focus = false
        compare(done.enabled, !data.held, "Done")
        compare(corner.showsError, data.held, "the corner radius marked")
        compare(says(form, corner), data.held ? "Must not be more than the radius" : corner.hint)
        verify(!flow.popup("popupError").opened, "no error band")
        if (!data.held)
            return
        flow.type(form, "textFieldCornerRadius", data.r)
        verify(done.enabled, "a corner radius equal to the radius passes")
        verify(!corner.showsError)
        compare(says(form, corner), corner.hint)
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
            // a field of 12 decimals says so, not the 9 of most fields
            { tag: "target, thirteenth decimal", form: { probe: ["auxiliary", 51400, probeFanuc] }, field: "textFieldPosZ",
              before: "-1.123456789012", key: "3", after: "", says: "At most 12 digits after the point" },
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
}
