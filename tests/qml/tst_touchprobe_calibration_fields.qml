import QtQuick 2.15
import QtTest 1.2

// Touch-probe calibration form through the real host: what the calibration and target-position
// fields let through, when Done is enabled and what it writes into workpieceMeasurement, and the
// labels by unit.
TouchProbeCalibrationCase {
    name: "TouchProbeCalibrationForm"

    // The form of task `nr`, reused while it is on top.
    function formOf(nr) {
        var top = flow.topPage()
        if (top && top.wNr === nr && top.pageName.indexOf("TouchProbeInput") === 0)
            return top
        return openForm(nr)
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
    }}
