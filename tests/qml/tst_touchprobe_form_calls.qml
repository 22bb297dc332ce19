import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/TouchProbeCalls.js" as Calls

// From the calibration and auxiliary forms to the call: the values that Done writes into
// workpieceMeasurement make the call of the chosen control, and the call page shows that call.
TestCase {
    id: testCase
    name: "TouchProbeFormCalls"
    when: windowShown

    TouchProbeWorkflow { id: flow; test: testCase }

    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int mitsubishi: 4
    readonly property int okuma: 5
    readonly property int siemens: 6

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // The task values as the forms left them in workpieceMeasurement.
    function writtenValues() {
        var m = workpieceMeasurement
        return Calls.values({
            nr: m.getNr(), dimensionAbsolute: m.isDimensionAbsolute(),
            touchingPositionX: m.getTouchingPositionX(), touchingPositionY: m.getTouchingPositionY(),
            touchingPositionZ: m.getTouchingPositionZ(), numberWCS: m.getNumberWCS(),
            positionTolerance: m.getPositionTolerance(), nominalPosX: m.getNominalPosX(),
            nominalPosY: m.getNominalPosY(), nominalPosZ: m.getNominalPosZ(), toolNumber: m.getToolNumber(),
            wpWidth: m.getWpWidth(), firstAngle: m.getFirstTouchingAngle(), secondAngle: m.getSecondTouchingAngle(),
            thirdAngle: m.getThirdTouchingAngle(), measuringPosZ: m.getMeasuringPosZ(),
            safetyDistance: m.getSafetyDistance(), measuringDirection: m.getMeasuringDirection(),
            valueComponentAvailable: m.getValueComponentAvailable(), isReferencing: m.getReferencing()
        })
    }

    // `fields`: objectName to typed text; `relative`, `stop`: the choices of the auxiliary form.
    function test_calls_data() {
        return [
            { tag: "Fanuc ring", control: fanuc, nr: 51200, fields: { textFieldCalibrationXY: "50,004" },
              text: "G65 P9700 C1. S50.004" },
            { tag: "Fanuc surface", control: fanuc, nr: 51300, fields: { textFieldCalibrationZ: "10" },
              text: "G65 P9700 C1. Z10." },
            { tag: "Fagor ring", control: fagor, nr: 51200, fields: { textFieldCalibrationXY: "50" },
              text: "#PCALL 19700.nc C1. S50." },
            { tag: "Okuma surface", control: okuma, nr: 51300, fields: { textFieldCalibrationZ: "10,5" },
              text: "CALL O9700 PC=1. PZ=10.5" },
            { tag: "Fagor check, stop", control: fagor, nr: 51500, stop: true,
              fields: { textFieldPosX: "100", textFieldPosY: "50" }, text: "#PCALL 19703.nc A1. X100. Y50. T-1." },
            { tag: "Siemens protected move", control: siemens, nr: 51400,
              fields: { textFieldPosX: "100", textFieldPosZ: "50" }, text: "VP9703(1, , 100, , 50)" },
            { tag: "Mitsubishi check relative, stop", control: mitsubishi, nr: 51500, relative: true, stop: true,
              fields: { textFieldPosX: "100", textFieldPosZ: "-20" }, text: "G65 P9703 A0. X100. Z-20. T-1." },
            { tag: "Okuma protected move relative", control: okuma, nr: 51400, relative: true,
              fields: { textFieldPosX: "50" }, text: "CALL O9703 PA=0. PX=50. " }
        ]
    }

    function test_calls(data) {
        var form = flow.openRoad(data.control, 0, data.nr)
        if (data.relative)
            mouseClick(flow.field(form, "buttonRelative"))
        if (data.stop)
            mouseClick(flow.field(form, "buttonStopOnTarget"))
        for (var name in data.fields)
            flow.type(form, name, data.fields[name])
        flow.done(form)
        compare(Calls.callText(data.control, writtenValues()), data.text)
        var cyclePage = flow.cyclePage()
        verify(cyclePage, "call page")
        compare(flow.topPage(), cyclePage)
        compare(findChild(cyclePage, "cycleText").text, data.text)
    }
}
