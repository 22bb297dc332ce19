import QtQuick 2.15
import QtTest 1.2

// How the rows of the two workpiece forms answer the user: labels by dimension, unit and
// choice, the dimension preset, the fixed relative dimension of the work-offset form, the
// fields that keep their "-", work offset or tool, and the control the forms take.
TestCase {
    id: testCase
    name: "TouchProbeFormRows"
    when: windowShown

    WorkpieceFormsDriver { id: flow; test: testCase }

    readonly property int fanuc: 2
    readonly property int okuma: 5

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function cleanup() {
        var s = flow.settings
        s.relativeDimension = false
        s.absoluteDimension = false
        s.indexOfMeasurement = 0
        s.enableDefaultControl = false
        s.enableDefaultMachine = false
        s.defaultControl = -1
        flow.waitStack()
    }

    // The text of the label in front of a field or box (the first label of its row).
    function rowLabel(form, name) {
        var row = flow.field(form, name).parent
        while (row && row.label === undefined)
            row = row.parent
        verify(row, "row of " + name)
        return row.label
    }

    function shownLabelTexts(form) {
        var texts = []
        var pending = [form]
        while (pending.length > 0) {
            var item = pending.shift()
            if (!item.visible)
                continue
            if (item.text !== undefined && item.hasOwnProperty("wrapMode") && item.text.length > 0)
                texts.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return texts
    }

    function test_dimension_preset_and_labels_data() {
        return [
            { tag: "settings: neither", relative: false, absolute: false, unit: 0, nr: 50600, checked: "buttonAbsolute",
              labels: ["Measuring position Z [mm]: ", "Diameter of the bore [mm]: ", "Safety distance stylus [mm]: "] },
            { tag: "settings: neither, single point", relative: false, absolute: false, unit: 0, nr: 50100,
              checked: "buttonAbsolute", labels: ["Touching position [mm]: "] },
            { tag: "settings: relative", relative: true, absolute: false, unit: 0, nr: 50100, checked: "buttonRelative",
              labels: ["Measuring path [mm]: "] },
            { tag: "settings: absolute, inch", relative: false, absolute: true, unit: 1, nr: 50700, checked: "buttonAbsolute",
              labels: ["Measuring position Z [inch]: ", "Diameter of the shaft [inch]: "] },
            { tag: "settings: relative, inch", relative: true, absolute: false, unit: 1, nr: 51000, checked: "buttonRelative",
              labels: ["Traverse path Z [inch]: ", "Inside width [inch]: ", "Safety distance stylus [inch]: "] },
            { tag: "outside width", relative: false, absolute: false, unit: 0, nr: 51100, checked: "buttonAbsolute",
              labels: ["Outside width [mm]: "] }
        ]
    }

    function test_dimension_preset_and_labels(data) {
        flow.settings.relativeDimension = data.relative
        flow.settings.absoluteDimension = data.absolute
        flow.settings.indexOfMeasurement = data.unit
        var form = flow.openForm(flow.measuring, data.nr, fanuc)
        var other = data.checked === "buttonAbsolute" ? "buttonRelative" : "buttonAbsolute"
        verify(flow.field(form, data.checked).checked)
        verify(!flow.field(form, other).checked)
        compare(flow.field(form, other).opacity, 0.7)
        compare(flow.field(form, data.checked).opacity, 1.0)
        var texts = shownLabelTexts(form)
        for (var i = 0; i < data.labels.length; ++i)
            verify(texts.indexOf(data.labels[i]) !== -1, data.labels[i] + " in " + JSON.stringify(texts))
        compare(flow.field(form, "headerLine").text, "Measurement: Task " + data.nr)
        compare(form.titleName, "Input workpiece measuring")
    }

    function test_switching_dimension_relabels() {
        var form = flow.openForm(flow.measuring, 50300, fanuc)
        var texts = shownLabelTexts(form)
        verify(texts.indexOf("Touching position [mm]: ") !== -1, JSON.stringify(texts))
        mouseClick(flow.field(form, "buttonRelative"))
        tryVerify(function () { return shownLabelTexts(form).indexOf("Measuring path [mm]: ") !== -1 })
        verify(!flow.field(form, "buttonAbsolute").checked)
    }

    function test_pair_and_direction_letters() {
        var form = flow.openForm(flow.referencing, 50200, fanuc)
        flow.choose(form, "comboBoxTwoAxes", 2)
        var texts = shownLabelTexts(form)
        compare(texts.filter(function (t) { return t === "Y: " }).length, 2, JSON.stringify(texts))
        compare(texts.filter(function (t) { return t === "Z: " }).length, 2)
        compare(texts.filter(function (t) { return t === "X: " }).length, 0)
        flow.choose(form, "comboBoxTwoAxes", 1)
        texts = shownLabelTexts(form)
        compare(texts.filter(function (t) { return t === "X: " }).length, 2)

        form = flow.openForm(flow.measuring, 50900, fanuc)
        flow.openExtension(form)
        compare(rowLabel(form, "textFieldInsideOutsideWidthNominalPos"), "Nominal position X [mm]: ")
        flow.choose(form, "comboBoxMeasuringDirection", 1)
        compare(rowLabel(form, "textFieldInsideOutsideWidthNominalPos"), "Nominal position Y [mm]: ")
    }

    function test_work_offset_form_stays_relative() {
        flow.settings.absoluteDimension = true
        var form = flow.openForm(flow.referencing, 50600, fanuc)
        compare(form.titleName, "Input work offset")
        compare(flow.field(form, "headerLine").text, "Work offset: Task 50600")
        verify(flow.field(form, "buttonRelative").checked)
        compare(flow.field(form, "buttonAbsolute").opacity, 0.7)
        var texts = shownLabelTexts(form)
        verify(texts.indexOf("Traverse path Z [mm]: ") !== -1, JSON.stringify(texts))
        mouseClick(flow.field(form, "buttonAbsolute"))
        var popup = flow.popup("popupError")
        tryCompare(popup, "visible", true)
        verify(JSON.stringify(shownLabelTexts(popup.contentItem)).indexOf("Not possible!") !== -1)
        verify(flow.field(form, "buttonRelative").checked)
        verify(!flow.field(form, "buttonAbsolute").checked)
        popup.close()
        tryCompare(popup, "visible", false)
        verify(shownLabelTexts(form).indexOf("Traverse path Z [mm]: ") !== -1)
    }

    // Fields that always begin with "-": emptied or overtyped, they hold "-" alone.
    function test_fields_keep_their_sign_data() {
        return [
            { tag: "measuring safety distance", form: "m", nr: 50600, field: "textFieldSafetyDistance" },
            { tag: "work offset safety distance", form: "r", nr: 51000, field: "textFieldSafetyDistanceExt" },
            { tag: "extended work offset", form: "r", nr: 50100, field: "textFieldExtendedNumberWCS", wcs: 6 }
        ]
    }

    function test_fields_keep_their_sign(data) {
        var form = flow.openForm(data.form === "m" ? flow.measuring : flow.referencing, data.nr, fanuc)
        if (data.wcs)
            flow.choose(form, "comboBoxWCS", data.wcs)
        var field = flow.field(form, data.field)
        compare(field.text, "-")
        field.insert(1, "4")
        compare(field.text, "-4")
        testSupport.clearLog()
        field.clear()
        compare(field.text, "-")
        verify(testSupport.logContains("Only negative values!"))
        field.insert(1, "4")
        // a digit typed over the whole text
        field.text = "7"
        compare(field.text, "-")
    }

    function test_work_offset_or_tool() {
        var form = flow.openForm(flow.measuring, 50400, fanuc)
        flow.openExtension(form)
        var tool = flow.field(form, "textFieldToolNumber")
        var box = flow.field(form, "comboBoxWCS")
        verify(tool.visible && box.visible)
        flow.type(form, "textFieldToolNumber", "5")
        verify(!box.visible)
        flow.type(form, "textFieldToolNumber", "")
        verify(box.visible)
        flow.choose(form, "comboBoxWCS", 1)
        verify(!tool.visible)
        flow.choose(form, "comboBoxWCS", 7)
        var extended = flow.field(form, "textFieldExtendedNumberWCS")
        tryVerify(function () { return extended.visible })
        compare(extended.text, "-")
        flow.choose(form, "comboBoxWCS", 2)
        tryVerify(function () { return !extended.visible })
        flow.choose(form, "comboBoxWCS", 0)
        verify(tool.visible)

        form = flow.openForm(flow.measuring, 50400, okuma)
        flow.openExtension(form)
        tool = flow.field(form, "textFieldToolNumber")
        verify(!flow.field(form, "comboBoxWCS").visible)
        flow.type(form, "textFieldWCSOkuma", "12")
        verify(!tool.visible)
        flow.type(form, "textFieldWCSOkuma", "")
        verify(tool.visible)
    }

    // The forms take the control as the cycle page does: a default control moved into the
    // touch-probe list, Heidenhain none at all, otherwise the control chosen on the way.
    function test_control_data() {
        return [
            { tag: "chosen Okuma", stored: okuma, okumaField: true, index: okuma },
            { tag: "chosen Fanuc", stored: fanuc, okumaField: false, index: fanuc },
            { tag: "default Okuma over chosen Fanuc", stored: fanuc, defaultControl: 6, okumaField: true, index: okuma },
            { tag: "default machine Okuma", stored: fanuc, defaultControl: 6, byMachine: true, okumaField: true, index: okuma },
            { tag: "default Heidenhain over chosen Okuma", stored: okuma, defaultControl: 3, okumaField: false, index: -1 },
            { tag: "default Siemens", stored: -1, defaultControl: 7, okumaField: false, index: 6 }
        ]
    }

    function test_control(data) {
        if (data.defaultControl !== undefined) {
            flow.settings.defaultControl = data.defaultControl
            if (data.byMachine)
                flow.settings.enableDefaultMachine = true
            else
                flow.settings.enableDefaultControl = true
            flow.waitStack()
        }
        var forms = [flow.measuring, flow.referencing]
        for (var i = 0; i < forms.length; ++i) {
            var form = flow.openForm(forms[i], 50400, data.stored)
            compare(form.controlIndex, data.index)
            if (forms[i] === flow.measuring)
                flow.openExtension(form)
            compare(flow.field(form, "textFieldWCSOkuma").visible, data.okumaField)
            compare(flow.field(form, "comboBoxWCS").visible, !data.okumaField)
        }
    }

    // An open form follows a change of language at once.
    function test_texts_follow_the_language() {
        var form = flow.openForm(flow.referencing, 50900, fanuc)
        myApp.changeLanguage(1)
        compare(form.titleName, "Eingabe Nullpunkt")
        compare(flow.field(form, "headerLine").text, "Nullpunkt: Task 50900")
        compare(rowLabel(form, "textFieldWidth"), "Innenbreite [mm]: ")
        compare(rowLabel(form, "textFieldInsideOutsideWidthNominalPos"), "Sollposition X [mm]: ")
        compare(rowLabel(form, "comboBoxWCS"), "Nummer des WKS: ")
        compare(flow.field(form, "buttonAbsolute").text, "Absolut")
        compare(flow.field(form, "buttonRelative").text, "Relativ")
        myApp.changeLanguage(0)
        compare(form.titleName, "Input work offset")
        compare(rowLabel(form, "textFieldWidth"), "Inside width [mm]: ")
    }

    // The road through the chooser: the form keeps what was typed under the cycle page, and
    // Done again writes the same values after the cycle page's clean-up.
    function test_road_and_back_from_cycle_page() {
        var form = flow.openRoad(fanuc, 0, 50400, "measurement")
        compare(form.pageName, "TouchProbeInputMeasuringPage")
        compare(flow.field(form, "headerLine").text, "Measurement: Inside diameter")
        flow.type(form, "textFieldWidth", "50")
        flow.openExtension(form)
        flow.type(form, "textFieldPositionTolerance", "0,05")
        flow.choose(form, "comboBoxWCS", 2)
        flow.done(form)
        compare(flow.callText(), "G65 P9700 A1. S50. T0.05 W55. ")
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form)
        compare(workpieceMeasurement.getWpWidth(), 0)
        compare(flow.field(form, "textFieldWidth").text, "50")
        flow.done(form)
        compare(workpieceMeasurement.getWpWidth(), 50)
        compare(workpieceMeasurement.getNumberWCS(), "55")
        compare(flow.callText(), "G65 P9700 A1. S50. T0.05 W55. ")

        form = flow.openRoad(okuma, 0, 50400, "workoffset")
        compare(form.pageName, "TouchProbeInputReferencingPage")
        compare(flow.field(form, "headerLine").text, "Work offset: Inside diameter")
        flow.type(form, "textFieldWidth", "40")
        flow.type(form, "textFieldWCSOkuma", "3")
        flow.type(form, "textFieldInsideOutsideWidthNominalPosX", "0")
        flow.type(form, "textFieldInsideOutsideWidthNominalPosY", "0")
        flow.done(form)
        compare(flow.callText(), "CALL O9700 PS=40. PW=3. PI=0. PJ=0.")
    }
}
