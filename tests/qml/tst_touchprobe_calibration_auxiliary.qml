import QtQuick 2.15
import QtTest 1.2

// Touch-probe auxiliary-function form through the real host: when Done is enabled and what it
// writes into workpieceMeasurement in either dimension mode, the dimensioning preset of the
// settings, and Done again after coming back from the call page.
TouchProbeCalibrationCase {
    name: "TouchProbeAuxiliaryForm"

    readonly property real notGiven: 9999999

    // Done of the auxiliary form: at least one whole position; what it writes in either mode.
    // `written`: [absolute, X, Y, Z, component available]; the component value was 7 before.
    function test_auxiliary_done_data() {
        return [
            { tag: "all empty", nr: 51400, x: "", y: "", z: "", done: false },
            { tag: "sign alone", nr: 51400, x: "-", y: "", z: "", done: false },
            { tag: "unfinished", nr: 51500, x: "", y: "12,", z: "-", done: false },
            { tag: "only Z", nr: 51400, x: "", y: "", z: "5", done: true, written: [true, notGiven, notGiven, 5, 7] },
            { tag: "comma", nr: 51400, x: "12,5", y: "", z: "", done: true, written: [true, 12.5, notGiven, notGiven, 7] },
            { tag: "check absolute stop", nr: 51500, x: "100", y: "50", z: "", stop: true, done: true,
              written: [true, 100, 50, notGiven, -1] },
            { tag: "check relative stop", nr: 51500, relative: true, x: "100", y: "", z: "-20", stop: true, done: true,
              written: [false, 100, notGiven, -20, -1] },
            { tag: "check retraction", nr: 51500, x: "", y: "-0,000000000001", z: "", done: true,
              written: [true, notGiven, -0.000000000001, notGiven, 1] },
            { tag: "protected relative", nr: 51400, relative: true, x: "50", y: "", z: "", done: true,
              written: [false, 50, notGiven, notGiven, 7] }
        ]
    }

    function test_auxiliary_done(data) {
        var form = openForm(data.nr)
        compare(form.titleName, "Input auxiliary functions")
        compare(flow.field(form, "inputComponentAvailable").visible, data.nr === 51500)
        if (data.relative)
            mouseClick(flow.field(form, "buttonRelative"))
        if (data.stop)
            mouseClick(flow.field(form, "buttonStopOnTarget"))
        flow.type(form, "textFieldPosX", data.x)
        flow.type(form, "textFieldPosY", data.y)
        flow.type(form, "textFieldPosZ", data.z)
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setDimensionAbsolute(!data.relative)
        workpieceMeasurement.setValueComponentAvailable(7)
        if (!data.done) {
            tapDisabledDone(form)
            compare(workpieceMeasurement.getTouchingPositionX(), notGiven)
            compare(workpieceMeasurement.getValueComponentAvailable(), 7)
            return
        }
        workpieceMeasurement.setDimensionAbsolute(!data.written[0])
        flow.done(form)
        verify(cycleRequested())
        compare(workpieceMeasurement.isDimensionAbsolute(), data.written[0])
        compare(workpieceMeasurement.getTouchingPositionX(), data.written[1])
        compare(workpieceMeasurement.getTouchingPositionY(), data.written[2])
        compare(workpieceMeasurement.getTouchingPositionZ(), data.written[3])
        compare(workpieceMeasurement.getValueComponentAvailable(), data.written[4])
    }

    // The settings choose the starting mode; a switch relabels the positions and keeps their texts.
    function test_dimension_preset_data() {
        return [
            { tag: "no setting", abs: false, rel: false, absolute: true },
            { tag: "absolute setting", abs: true, rel: false, absolute: true },
            { tag: "relative setting", abs: false, rel: true, absolute: false }
        ]
    }

    function test_dimension_preset(data) {
        flow.reset()
        flow.settings.absoluteDimension = data.abs
        flow.settings.relativeDimension = data.rel
        flow.chooseControl(fanuc)
        flow.tapTask(51400)
        var form = flow.topPage()
        var absolute = flow.field(form, "buttonAbsolute")
        var relative = flow.field(form, "buttonRelative")
        var label = flow.field(form, "axisLabel")
        var labels = ["Traverse path in the active WCS: ", "Target position in the active WCS: "]
        compare(absolute.checked, data.absolute)
        compare(relative.checked, !data.absolute)
        compare(absolute.opacity, data.absolute ? 1.0 : 0.7)
        compare(relative.opacity, data.absolute ? 0.7 : 1.0)
        compare(label.text, labels[data.absolute ? 1 : 0])

        flow.type(form, "textFieldPosX", "105")
        flow.type(form, "textFieldPosZ", "-5")
        mouseClick(data.absolute ? relative : absolute)
        compare(absolute.checked, !data.absolute)
        compare(relative.checked, data.absolute)
        compare(label.text, labels[data.absolute ? 0 : 1])
        compare(flow.field(form, "textFieldPosX").text, "105")
        compare(flow.field(form, "textFieldPosZ").text, "-5")
        mouseClick(data.absolute ? relative : absolute)
        compare(relative.checked, data.absolute, "a tap on the checked button changes nothing")

        flow.done(form)
        compare(workpieceMeasurement.isDimensionAbsolute(), !data.absolute)
        compare(workpieceMeasurement.getTouchingPositionX(), 105)
        compare(workpieceMeasurement.getTouchingPositionZ(), -5)
    }

    // The auxiliary form keeps the two dimension words in English in every language.
    function test_dimension_words_stay_english() {
        flow.reset()
        flow.chooseControl(fanuc)
        flow.tapTask(51400)
        var form = flow.topPage()
        myApp.changeLanguage(1)
        compare(flow.field(form, "buttonAbsolute").text, "Absolute")
        compare(flow.field(form, "buttonRelative").text, "Relative")
        myApp.changeLanguage(0)
    }

    // Back from the call page the form is as it was left, and Done writes again.
    function test_done_again_after_back() {
        var form = openForm(51500)
        flow.type(form, "textFieldPosX", "12")
        mouseClick(flow.field(form, "buttonStopOnTarget"))
        flow.done(form)
        leaveCyclePage()
        compare(flow.topPage(), form)
        compare(flow.field(form, "textFieldPosX").text, "12")
        workpieceMeasurement.setDefaults()
        flow.done(form)
        compare(workpieceMeasurement.getTouchingPositionX(), 12)
        compare(workpieceMeasurement.getValueComponentAvailable(), -1)
    }}
