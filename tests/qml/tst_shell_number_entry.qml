import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/InputRules.js" as InputRules

// The number fields of the input forms as the user meets them: refused keys keep the text and
// say why, and the dimmed Done shows which fields hold it back (how wide they show at 360:
// tst_shell_number_widths).
TestCase {
    id: testCase
    name: "ShellNumberEntry"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1
    readonly property int okuma: 5

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function cleanup() {
        myApp.changeLanguage(0)
    }

    function initialForm() {
        var form = flow.page("loaderLaserInputInitialMeasurementPage")
        return form ? form : flow.openRoad(fanuc, 0, 20100, "initial", 13)
    }

    function rowOf(field) {
        var item = field
        while (item && item.numberField === undefined)
            item = item.parent
        return item
    }

    function refusalShown(field) {
        var line = findChild(rowOf(field), "messageLine")
        return line.visible ? line.message : ""
    }

    // What a field keeps of typed text, and what it says about the last refused key.
    function test_typing_data() {
        return [
            { tag: "minus", field: "textFieldRadius", typed: "-", held: "", says: "Only positive numbers" },
            { tag: "minus then digit", field: "textFieldRadius", typed: "-1", held: "1", says: "Only positive numbers" },
            { tag: "leading point", field: "textFieldRadius", typed: ".5", held: "0.5", says: "" },
            { tag: "leading comma", field: "textFieldCornerRadius", typed: ",25", held: "0,25", says: "" },
            { tag: "fifth digit", field: "textFieldRadius", typed: "12345", held: "1234", says: "At most 4 digits before the point" },
            { tag: "exponent", field: "textFieldRadius", typed: "1e", held: "1", says: "Only digits and one decimal point" },
            { tag: "second point", field: "textFieldRadius", typed: "1.2.", held: "1.2", says: "Only one decimal point" },
            { tag: "tenth decimal", field: "textFieldRadius", typed: "1.1234567891", held: "1.123456789", says: "At most 9 digits after the point" },
            { tag: "whole: point", field: "textFieldH", typed: "1.", held: "1", says: "Only whole numbers" },
            { tag: "whole: zero", field: "textFieldH", typed: "0", held: "", says: "Only numbers from 1 to 9999" },
            { tag: "whole: fifth digit", field: "textFieldH", typed: "10000", held: "1000", says: "At most 4 digits" },
            { tag: "whole: letter", field: "textFieldD", typed: "x", held: "", says: "Only digits" },
            { tag: "whole: minus", field: "textFieldD", typed: "-", held: "", says: "Only positive numbers" }
        ]
    }

    function test_typing(data) {
        var form = initialForm()
        compare(flow.type(form, data.field, data.typed), data.held)
        compare(refusalShown(flow.field(form, data.field)), data.says)
    }

    // The rule behind every number field, for each pattern: what it keeps of a text and why it
    // refuses one.
    function test_entryRule_data() {
        return [
            { tag: "unsigned minus", pattern: "decimalPattern", text: "-1", kept: null, reason: "positive" },
            { tag: "unsigned point first", pattern: "decimalPattern", text: ".5", kept: "0.5", reason: "" },
            { tag: "signed minus", pattern: "signedDecimalPattern", text: "-", kept: "-", reason: "" },
            { tag: "signed minus point", pattern: "signedDecimalPattern", text: "-,5", kept: "-0,5", reason: "" },
            { tag: "signed minus inside", pattern: "signedDecimalPattern", text: "1-", kept: null, reason: "signStart" },
            { tag: "signed exponent", pattern: "signedDecimalPattern", text: "1e3", kept: null, reason: "digits" },
            { tag: "target twelve decimals", pattern: "targetPositionPattern", text: "-1.123456789012", kept: "-1.123456789012", reason: "" },
            { tag: "target thirteen decimals", pattern: "targetPositionPattern", text: "-1.1234567890123", kept: null, reason: "manyAfter", after: 12 },
            { tag: "whole empty", pattern: "wholeNumberPattern", text: "", kept: "", reason: "" },
            { tag: "whole 9999", pattern: "wholeNumberPattern", text: "9999", kept: "9999", reason: "" }
        ]
    }

    function test_entryRule(data) {
        var result = InputRules.checkEntry(InputRules[data.pattern], data.text)
        compare(result.text, data.kept)
        compare(result.reason, data.reason)
        if (data.after !== undefined)
            compare(result.after, data.after)
        // the field is wide enough for the widest number of its pattern
        verify(InputRules[data.pattern].test(InputRules.widestText(InputRules[data.pattern]))
               || data.pattern === "wholeNumberPattern")
    }

    // A refused key in the middle of the text leaves the text and the cursor where they were; the
    // reason stays while the text follows from the refused key.
    function test_refusedKeyInTheMiddle() {
        var form = initialForm()
        var field = flow.field(form, "textFieldRadius")
        flow.type(form, "textFieldRadius", "12.5")
        field.cursorPosition = 2
        field.insert(2, "-")
        compare(field.text, "12.5")
        compare(field.cursorPosition, 2)
        compare(refusalShown(field), "Only positive numbers")
        field.insert(2, "3")
        compare(field.text, "123.5")
        compare(refusalShown(field), "Only positive numbers")
    }

    // The reasons are translated.
    function test_refusalTranslated() {
        var form = initialForm()
        myApp.changeLanguage(1)
        flow.type(form, "textFieldRadius", "-")
        compare(refusalShown(flow.field(form, "textFieldRadius")), "Nur positive Zahlen")
    }

    // While Done is dimmed, a tap on it marks every field that holds it back and moves the
    // focus to the first; fields that do not hold it back stay unmarked, and of the tool-offset
    // pair only the length field says that one of the two is needed.
    function test_dimmedDone_data() {
        return [
            { tag: "all empty", fill: {}, first: "textFieldRadius", marked: ["textFieldRadius", "textFieldCornerRadius", "textFieldH"] },
            { tag: "unfinished radius", fill: { textFieldRadius: "5.", textFieldCornerRadius: "1", textFieldH: "3" }, first: "textFieldRadius", marked: ["textFieldRadius"] },
            { tag: "no tool offset", fill: { textFieldRadius: "5", textFieldCornerRadius: "1" }, first: "textFieldH", marked: ["textFieldH"] },
            { tag: "monitoring without edges", fill: { textFieldRadius: "5", textFieldCornerRadius: "1", textFieldH: "3" }, tick: true, first: "textFieldNumberCuttingEdges", marked: ["textFieldNumberCuttingEdges"] }
        ]
    }

    function test_dimmedDone(data) {
        var form = flow.openRoad(fanuc, 0, 20100, "initial", 13)
        var names = ["textFieldRadius", "textFieldCornerRadius", "textFieldNumberCuttingEdges",
                     "textFieldBreakageToleranceR", "textFieldH", "textFieldD"]
        for (var name in data.fill)
            flow.type(form, name, data.fill[name])
        if (data.tick) {
            var box = flow.field(form, "checkBoxCuttingEdgeMonitoring")
            box.checked = true
            var pane = flow.field(form, "textFieldNumberCuttingEdges")
            tryVerify(function () { return pane.visible }, 3000)
        }
        var done = flow.field(form, "buttonDone")
        verify(!done.enabled, "Done dimmed")
        flow.window.requestActivate()
        tryVerify(function () { return flow.window.active }, 2000)
        for (var i = 0; i < names.length; ++i)
            verify(!flow.field(form, names[i]).showsError, names[i] + " unmarked before the tap")
        mouseClick(done)
        var first = flow.field(form, data.first)
        tryVerify(function () { return first.activeFocus }, 2000, data.first + " takes the focus")
        for (var j = 0; j < names.length; ++j) {
            var f = flow.field(form, names[j])
            compare(f.showsError, data.marked.indexOf(names[j]) >= 0, names[j])
        }
        // the red underline is there to see
        verify(Qt.colorEqual(first.background.color, first.errorColor))
        compare(flow.topPage(), form, "the form stays")
    }

    // Leaving a field that holds Done back marks it; finishing the number removes the mark.
    function test_markAfterTouch() {
        var form = flow.openRoad(fanuc, 0, 20100, "initial", 13)
        var radius = flow.field(form, "textFieldRadius")
        flow.window.requestActivate()
        tryVerify(function () { return flow.window.active }, 2000)
        radius.forceActiveFocus()
        flow.type(form, "textFieldRadius", "5.")
        verify(!radius.showsError, "no mark while typing")
        flow.field(form, "textFieldCornerRadius").forceActiveFocus()
        verify(radius.showsError, "marked once left")
        radius.insert(radius.length, "5")
        verify(!radius.showsError)
    }

    // Whatever the form, a dimmed Done always has a field to point at: the form's rule and the
    // fields' marks agree.
    function test_everyDimmedDoneHasAReason_data() {
        return [
            { tag: "initial", tool: 20100, kind: "initial", m: 13, control: fanuc },
            { tag: "initial ball nose radius", tool: 20200, kind: "initial", m: 12, control: fanuc },
            { tag: "wear", tool: 20100, kind: "wear", m: 23, control: fanuc },
            { tag: "breakage", tool: 20100, kind: "breakage", control: fanuc },
            { tag: "breakage torus", tool: 20400, kind: "breakage", control: fanuc },
            { tag: "reference", tool: 40100, control: fanuc },
            { tag: "single tolerance", tool: 10100, kind: "wear", control: fanuc },
            { tag: "okuma", tool: 20100, kind: "initial", m: 13, control: okuma }
        ]
    }

    function test_everyDimmedDoneHasAReason(data) {
        var form = flow.openRoad(data.control, 0, data.tool, data.kind, data.m)
        var steps = [{}, { textFieldRadius: "5" }, { textFieldRadius: "5", textFieldCornerRadius: "1" },
                     { textFieldRadius: "1" }, { textFieldNumberCuttingEdges: "2" }, { textFieldH: "3" }]
        for (var s = 0; s < steps.length; ++s) {
            for (var name in steps[s]) {
                var f = findChild(form, name)
                if (f && f.visible)
                    flow.type(form, name, steps[s][name])
            }
            wait(0)
            var done = flow.field(form, "buttonDone")
            if (done.enabled)
                continue
            var held = form.showWhatHoldsDoneBack()
            verify(held !== null, "step " + s + ": Done dimmed without a field that holds it back")
        }
    }
}
