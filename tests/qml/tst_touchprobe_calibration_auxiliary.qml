import QtQuick 2.15
import QtTest 1.2

// Touch-probe calibration and auxiliary-function forms through the real host: what the fields
// let through, when Done is enabled, what Done writes into workpieceMeasurement, the labels by
// unit and dimensioning, and the dimensioning preset of the settings.
TestCase {
    id: testCase
    name: "TouchProbeForms"
    when: windowShown

    TouchProbeWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 2
    readonly property real notGiven: 9999999

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        leaveCyclePage()
    }

    // The form of task `nr` on top of a fresh road (unit 0 mm, 1 inch).
    function openForm(nr, unit) {
        return flow.openRoad(fanuc, unit === undefined ? 0 : unit, nr)
    }

    // The form of task `nr`, reused while it is on top.
    function formOf(nr) {
        var top = flow.topPage()
        if (top && top.wNr === nr && top.pageName.indexOf("TouchProbeInput") === 0)
            return top
        return openForm(nr)
    }

    // Back to the form when Done has opened the call page.
    function leaveCyclePage() {
        if (!flow.host)
            return
        var cycleLoader = flow.loader("loaderTouchProbeCyclePage")
        if (!cycleLoader.active)
            return
        if (flow.topPage() && flow.topPage().pageName === "TouchProbeCyclePage") {
            flow.host.goBack()
            flow.waitStack()
        }
        cycleLoader.active = false
    }

    function cycleRequested() {
        return flow.loader("loaderTouchProbeCyclePage").active
    }

    // A tap on a dimmed Done does nothing at all.
    function tapDisabledDone(form) {
        var button = flow.field(form, "buttonDone")
        verify(!button.enabled)
        compare(button.opacity, 0.3)
        compare(String(button.backgroundColor), String(flow.window.primaryColor))
        mouseClick(button)
        verify(!cycleRequested(), "no call page")
    }

    // What the fields keep of typed text.
    function test_validators_data() {
        return [
            { tag: "ring comma", nr: 51200, field: "textFieldCalibrationXY", typed: "50,004", held: "50,004" },
            { tag: "ring sign", nr: 51200, field: "textFieldCalibrationXY", typed: "-50", held: "50" },
            { tag: "ring plus", nr: 51200, field: "textFieldCalibrationXY", typed: "+50", held: "50" },
            { tag: "ring letters", nr: 51200, field: "textFieldCalibrationXY", typed: "a5e1", held: "51" },
            { tag: "ring five digits", nr: 51200, field: "textFieldCalibrationXY", typed: "12345", held: "1234" },
            { tag: "ring ten decimals", nr: 51200, field: "textFieldCalibrationXY", typed: "1.1234567891", held: "1.123456789" },
            { tag: "ring two separators", nr: 51200, field: "textFieldCalibrationXY", typed: "1.2,3", held: "1.23" },
            { tag: "ring leading separator", nr: 51200, field: "textFieldCalibrationXY", typed: ".5", held: "0.5" },
            { tag: "surface sign", nr: 51300, field: "textFieldCalibrationZ", typed: "-10,5", held: "-10,5" },
            { tag: "surface sign alone", nr: 51300, field: "textFieldCalibrationZ", typed: "-", held: "-" },
            { tag: "surface plus", nr: 51300, field: "textFieldCalibrationZ", typed: "+1", held: "1" },
            { tag: "surface two signs", nr: 51300, field: "textFieldCalibrationZ", typed: "--1", held: "-1" },
            { tag: "surface five digits", nr: 51300, field: "textFieldCalibrationZ", typed: "-12345", held: "-1234" },
            { tag: "surface ten decimals", nr: 51300, field: "textFieldCalibrationZ", typed: "0,1234567891", held: "0,123456789" },
            { tag: "target sign", nr: 51500, field: "textFieldPosZ", typed: "-20", held: "-20" },
            { tag: "target 100", nr: 51500, field: "textFieldPosX", typed: "100", held: "100" },
            { tag: "target 0.5", nr: 51500, field: "textFieldPosY", typed: "0.5", held: "0.5" },
            { tag: "target twelve decimals", nr: 51500, field: "textFieldPosX", typed: "0.0000000000012", held: "0.000000000001" },
            { tag: "target five digits", nr: 51500, field: "textFieldPosY", typed: "12345", held: "1234" },
            { tag: "target plus", nr: 51500, field: "textFieldPosZ", typed: "+5", held: "5" },
            { tag: "target letters", nr: 51500, field: "textFieldPosX", typed: "x1e2", held: "12" },
            { tag: "target two separators", nr: 51500, field: "textFieldPosX", typed: "1,2.3", held: "1,23" }
        ]
    }

    function test_validators(data) {
        var form = formOf(data.nr)
        compare(flow.type(form, data.field, data.typed), data.held)
    }

    // The calibration form shows the row of its task; Done needs a whole number, for the ring a
    // diameter above 0, and writes only that one value.
    function test_calibration_done_data() {
        return [
            { tag: "ring empty", nr: 51200, text: "", done: false },
            { tag: "ring unfinished", nr: 51200, text: "12,", done: false },
            { tag: "ring zero", nr: 51200, text: "0", done: false },
            { tag: "ring zero decimals", nr: 51200, text: "0,000", done: false },
            { tag: "ring comma", nr: 51200, text: "50,004", done: true, value: 50.004 },
            { tag: "ring whole", nr: 51200, text: "50", done: true, value: 50 },
            { tag: "ring small", nr: 51200, text: "0.001", done: true, value: 0.001 },
            { tag: "surface empty", nr: 51300, text: "", done: false },
            { tag: "surface sign alone", nr: 51300, text: "-", done: false },
            { tag: "surface unfinished", nr: 51300, text: "-3.", done: false },
            { tag: "surface whole", nr: 51300, text: "10", done: true, value: 10 },
            { tag: "surface comma", nr: 51300, text: "10,5", done: true, value: 10.5 },
            { tag: "surface negative", nr: 51300, text: "-0,25", done: true, value: -0.25 },
            { tag: "surface zero", nr: 51300, text: "0", done: true, value: 0 }
        ]
    }

    function test_calibration_done(data) {
        var form = formOf(data.nr)
        var ring = data.nr === 51200
        compare(flow.field(form, "inputCalibrationXY").visible, ring)
        compare(flow.field(form, "inputCalibrationZ").visible, !ring)
        compare(flow.field(form, "headerLine").text, ring ? "Calibration in axes X and Y" : "Calibration in Z-axis")
        workpieceMeasurement.setWpWidth(77)
        workpieceMeasurement.setMeasuringPosZ(88)
        flow.type(form, ring ? "textFieldCalibrationXY" : "textFieldCalibrationZ", data.text)
        if (!data.done) {
            tapDisabledDone(form)
        } else {
            var button = flow.field(form, "buttonDone")
            compare(button.opacity, 1.0)
            compare(String(button.backgroundColor), String(flow.window.marketingGreen))
            flow.done(form)
            verify(cycleRequested())
            compare(ring ? workpieceMeasurement.getWpWidth() : workpieceMeasurement.getMeasuringPosZ(), data.value)
        }
        compare(ring ? workpieceMeasurement.getMeasuringPosZ() : workpieceMeasurement.getWpWidth(), ring ? 88 : 77,
                "the other value is left alone")
        if (!data.done)
            compare(ring ? workpieceMeasurement.getWpWidth() : workpieceMeasurement.getMeasuringPosZ(), ring ? 77 : 88)
    }

    // Labels in the unit of the settings.
    function test_labels_by_unit_data() {
        return [
            { tag: "ring mm", nr: 51200, unit: 0, row: "inputCalibrationXY", label: "μ-precise diameter of the calibration ring [mm]: " },
            { tag: "ring inch", nr: 51200, unit: 1, row: "inputCalibrationXY", label: "μ-precise diameter of the calibration ring [inch]: " },
            { tag: "surface mm", nr: 51300, unit: 0, row: "inputCalibrationZ", label: "Distance of probe ball to calibration surface [mm]: " },
            { tag: "surface inch", nr: 51300, unit: 1, row: "inputCalibrationZ", label: "Distance of probe ball to calibration surface [inch]: " }
        ]
    }

    function test_labels_by_unit(data) {
        var form = openForm(data.nr, data.unit)
        compare(form.titleName, "Input calibration")
        compare(flow.field(form, data.row).label, data.label)
    }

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
    }
}
