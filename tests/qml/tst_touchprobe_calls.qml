import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/CallText.js" as CallText
import "qrc:/qml/TouchProbeCalls.js" as Calls

// Touch-probe call texts of every control family and task, the work-offset rule and the rows of
// the result table: task values in, exact text out (blanks included).
TestCase {
    name: "TouchProbeCalls"

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int mazak: 3
    readonly property int mitsubishi: 4
    readonly property int okuma: 5
    readonly property int siemens: 6

    function call(control, v) {
        return Calls.callText(control, Calls.values(v))
    }

    // ---- number words --------------------------------------------------------------------

    // A calibration value keeps all its digits, ends in a point only when whole and never
    // carries an exponent.
    function test_pointJoinText_data() {
        return [
            { tag: "whole", v: 50, text: "50." },
            { tag: "zero", v: 0, text: "0." },
            { tag: "negative whole", v: -3, text: "-3." },
            { tag: "all digits", v: 12.3456789, text: "12.3456789" },
            { tag: "negative fraction", v: -12.34567, text: "-12.34567" },
            { tag: "tiny: no exponent", v: 0.0000001, text: "0.0000001" },
            { tag: "huge whole: no exponent", v: 1e21, text: "1000000000000000000000." }
        ]
    }
    function test_pointJoinText(data) {
        compare(CallText.pointJoinText(data.v), data.text)
    }

    // ---- G65 family ----------------------------------------------------------------------

    function test_g65_data() {
        return [
            { tag: "Fanuc single point", control: fanuc,
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 10, touchingPositionY: 20.5,
                   positionTolerance: 0.1, toolNumber: 3, numberWCS: "54" },
              text: "G65 P9700 A1. X10. Y20.5 T0.1 E3. W54. " },
            { tag: "Mazak bore", control: mazak,
              v: { nr: 50400, wpWidth: 50, positionTolerance: 0.05, toolNumber: 12, numberWCS: "55",
                   nominalPosX: 100.5, nominalPosY: 20 },
              text: "G65 P9700 A0. S50. E12. T0.05 W55. I100.5 J20." },
            { tag: "Fanuc bore of the workflow", control: fanuc,
              v: { nr: 50400, dimensionAbsolute: true, wpWidth: 50, positionTolerance: 0.05, numberWCS: "55" },
              text: "G65 P9700 A1. S50. T0.05 W55. " },
            { tag: "Brother inside width with obstacle", control: brother,
              v: { nr: 51000, dimensionAbsolute: true, wpWidth: 40, measuringDirection: "Y", measuringPosZ: -5,
                   safetyDistance: -2 },
              text: "G65 P8700 A1. S40. Y 1.Z-5. R-2." },
            { tag: "Fanuc work offset: no dimension word", control: fanuc,
              v: { nr: 50100, isReferencing: true, dimensionAbsolute: true, touchingPositionX: 12.5,
                   numberWCS: "54", nominalPosX: 0 },
              text: "G65 P9700 X12.5 W54. I0. " },
            { tag: "Mitsubishi component check", control: mitsubishi,
              v: { nr: 51500, touchingPositionX: 100, touchingPositionZ: -20, valueComponentAvailable: -1 },
              text: "G65 P9703 A0. X100. Z-20. T-1." },
            { tag: "Brother protected move", control: brother,
              v: { nr: 51400, dimensionAbsolute: true, touchingPositionZ: 50 },
              text: "G65 P8703 A1. Z50. " },
            { tag: "auxiliary ignores the work-offset flag", control: fanuc,
              v: { nr: 51400, isReferencing: true, touchingPositionX: 5 },
              text: "G65 P9703 A0. X5. " },
            { tag: "calibration X/Y keeps its digits", control: fanuc, v: { nr: 51200, wpWidth: 50.004 },
              text: "G65 P9700 C1. S50.004" },
            { tag: "calibration X/Y all digits", control: fanuc, v: { nr: 51200, wpWidth: 12.3456789 },
              text: "G65 P9700 C1. S12.3456789" },
            { tag: "calibration X/Y of 0", control: brother, v: { nr: 51200 }, text: "G65 P8700 C1. S0." },
            { tag: "calibration Z", control: fanuc, v: { nr: 51300, measuringPosZ: 10 },
              text: "G65 P9700 C1. Z10." },
            { tag: "calibration: no exponent", control: fanuc, v: { nr: 51300, measuringPosZ: 0.0000001 },
              text: "G65 P9700 C1. Z0.0000001" },
            { tag: "width rounded to six digits elsewhere", control: fanuc,
              v: { nr: 50400, dimensionAbsolute: true, wpWidth: 12.3456789 },
              text: "G65 P9700 A1. S12.3457 " },
            { tag: "single point ends in its blank", control: fanuc,
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 5 }, text: "G65 P9700 A1. X5. " },
            { tag: "width with only its mandatory values", control: fanuc,
              v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30.25, measuringDirection: "X" },
              text: "G65 P9700 A1. S30.25 X 1." },
            { tag: "extended work offset", control: fanuc,
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 1, numberWCS: "**" },
              text: "G65 P9700 A1. X1. W**. " },
            { tag: "zero positions written, zero values left out", control: mazak,
              v: { nr: 50300, dimensionAbsolute: true, touchingPositionX: 0, touchingPositionY: 0,
                   touchingPositionZ: 0, nominalPosX: 0, nominalPosY: 0, nominalPosZ: 0 },
              text: "G65 P9700 A1. X0. Y0. Z0. I0. J0. K0." },
            { tag: "tiny tolerance without exponent", control: fanuc,
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 1, positionTolerance: 0.000012 },
              text: "G65 P9700 A1. X1. T0.000012 " },
            { tag: "point decided on the text", control: fanuc,
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 2.8 - 0.8, touchingPositionY: 123.123456789 },
              text: "G65 P9700 A1. X2. Y123.123 " },
            { tag: "outside diameter with 3 points", control: fanuc,
              v: { nr: 50800, dimensionAbsolute: true, wpWidth: 40, measuringPosZ: -10, firstAngle: 0,
                   secondAngle: 120, thirdAngle: 240, toolNumber: 2, safetyDistance: 3 },
              text: "G65 P9700 A1. S40. Z-10. H0. U120. V240. E2. R3." },
            { tag: "inside width, direction X, nominal X", control: mitsubishi,
              v: { nr: 50900, wpWidth: 30, measuringDirection: "X", numberWCS: "56", nominalPosX: 15 },
              text: "G65 P9700 A0. S30. X 1.W56. I15. " }
        ]
    }
    function test_g65(data) {
        compare(call(data.control, data.v), data.text)
    }

    // ---- Fagor ---------------------------------------------------------------------------

    function test_fagor_data() {
        return [
            { tag: "corner in 3 axes",
              v: { nr: 50300, dimensionAbsolute: true, touchingPositionX: 10, touchingPositionY: -20,
                   touchingPositionZ: -5, positionTolerance: 0.1, numberWCS: "54", nominalPosX: 12.5,
                   nominalPosY: -20, nominalPosZ: 0 },
              text: "#PCALL 19700.nc A1. X10. Y-20. Z-5. T0.1 W54. I12.5 J-20. K0." },
            { tag: "corner without nominals ends in a blank",
              v: { nr: 50300, dimensionAbsolute: true, touchingPositionX: 10, touchingPositionY: -20,
                   touchingPositionZ: -5, positionTolerance: 0.1, numberWCS: "54" },
              text: "#PCALL 19700.nc A1. X10. Y-20. Z-5. T0.1 W54. " },
            { tag: "inside diameter with 3 points",
              v: { nr: 50500, dimensionAbsolute: true, wpWidth: 25.4, firstAngle: 0, secondAngle: 120,
                   thirdAngle: 240, toolNumber: 3, positionTolerance: 0.05, nominalPosX: 100, nominalPosY: 50 },
              text: "#PCALL 19700.nc A1. S25.4 H0. U120. V240. E3. T0.05 I100. J50." },
            { tag: "work offset with obstacle: two blanks before R",
              v: { nr: 50600, isReferencing: true, wpWidth: 40, measuringPosZ: -10, numberWCS: "55",
                   safetyDistance: -5 },
              text: "#PCALL 19700.nc S40. Z-10. W55.  R-5." },
            { tag: "inside width with obstacle: one blank before R",
              v: { nr: 51000, wpWidth: 30, measuringDirection: "Y", measuringPosZ: -8, toolNumber: 12,
                   positionTolerance: 0.2, nominalPosY: 0, safetyDistance: -3 },
              text: "#PCALL 19700.nc A0. S30. Y 1.Z-8. E12. T0.2 J0. R-3." },
            { tag: "inside width with its mandatory values",
              v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X" },
              text: "#PCALL 19700.nc A1. S30. X 1." },
            { tag: "component check",
              v: { nr: 51500, dimensionAbsolute: true, touchingPositionX: 100, touchingPositionY: 50,
                   valueComponentAvailable: -1 },
              text: "#PCALL 19703.nc A1. X100. Y50. T-1." },
            { tag: "protected move",
              v: { nr: 51400, dimensionAbsolute: true, touchingPositionX: 100, touchingPositionY: 50,
                   touchingPositionZ: -5 },
              text: "#PCALL 19703.nc A1. X100. Y50. Z-5. " },
            { tag: "calibration X/Y", v: { nr: 51200, wpWidth: 50 }, text: "#PCALL 19700.nc C1. S50." },
            { tag: "calibration X/Y of 0", v: { nr: 51200 }, text: "#PCALL 19700.nc C1. S0." },
            { tag: "calibration Z keeps its digits", v: { nr: 51300, measuringPosZ: -12.34567 },
              text: "#PCALL 19700.nc C1. Z-12.34567" },
            { tag: "measurement rounds the same value",
              v: { nr: 50700, dimensionAbsolute: true, wpWidth: 60, measuringPosZ: -12.34567 },
              text: "#PCALL 19700.nc A1. S60. Z-12.3457 " },
            { tag: "extended work offset",
              v: { nr: 50400, dimensionAbsolute: true, wpWidth: 20, numberWCS: "**" },
              text: "#PCALL 19700.nc A1. S20. W**. " }
        ]
    }
    function test_fagor(data) {
        compare(call(fagor, data.v), data.text)
    }

    // ---- Okuma ---------------------------------------------------------------------------

    function test_okuma_data() {
        return [
            { tag: "single point",
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: -12.5, positionTolerance: 0.1,
                   toolNumber: 5, nominalPosX: 10 },
              text: "CALL O9700 PA=1. PX=-12.5 PT=0.1 PE=5. PI=10. " },
            { tag: "corner in 3 axes with work offset",
              v: { nr: 50300, touchingPositionX: 5, touchingPositionY: 5, touchingPositionZ: -3, numberWCS: "2" },
              text: "CALL O9700 PA=0. PX=5. PY=5. PZ=-3. PW=2. " },
            { tag: "inside diameter with 3 points",
              v: { nr: 50500, dimensionAbsolute: true, wpWidth: 40, firstAngle: 0, secondAngle: 120,
                   thirdAngle: 240, nominalPosX: 0, nominalPosY: 0 },
              text: "CALL O9700 PA=1. PS=40. PH=0. PU=120. PV=240. PI=0. PJ=0." },
            { tag: "outside diameter",
              v: { nr: 50700, dimensionAbsolute: true, wpWidth: 60, measuringPosZ: -10, nominalPosX: 100,
                   nominalPosY: 50.5, safetyDistance: 5 },
              text: "CALL O9700 PA=1. PS=60. PZ=-10. PI=100. PJ=50.5 PR=5." },
            { tag: "inside width with obstacle: no blanks",
              v: { nr: 51000, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "Y", measuringPosZ: -8,
                   toolNumber: 7, safetyDistance: -3 },
              text: "CALL O9700 PA=1. PS=30.PY=1.PZ=-8.PE=7. PR=-3." },
            { tag: "inside width as work offset",
              v: { nr: 50900, isReferencing: true, wpWidth: 25.4, measuringDirection: "X", numberWCS: "3",
                   nominalPosX: 0 },
              text: "CALL O9700 PS=25.4PX=1.PW=3. PI=0. " },
            { tag: "inside diameter as work offset",
              v: { nr: 50400, isReferencing: true, wpWidth: 40, numberWCS: "3", nominalPosX: 0, nominalPosY: 0 },
              text: "CALL O9700 PS=40. PW=3. PI=0. PJ=0." },
            { tag: "component check",
              v: { nr: 51500, dimensionAbsolute: true, touchingPositionX: 100, touchingPositionZ: -20,
                   valueComponentAvailable: 1 },
              text: "CALL O9703 PA=1. PX=100. PZ=-20. PT=1." },
            { tag: "protected move",
              v: { nr: 51400, touchingPositionX: 50 }, text: "CALL O9703 PA=0. PX=50. " },
            { tag: "protected move ignores the work-offset flag",
              v: { nr: 51400, isReferencing: true, dimensionAbsolute: true, touchingPositionX: 50 },
              text: "CALL O9703 PA=1. PX=50. " },
            { tag: "calibration X/Y", v: { nr: 51200, wpWidth: 50 }, text: "CALL O9700 PC=1. PS=50." },
            { tag: "calibration X/Y all digits", v: { nr: 51200, wpWidth: 12.3456789 },
              text: "CALL O9700 PC=1. PS=12.3456789" },
            { tag: "calibration X/Y 49.9985", v: { nr: 51200, wpWidth: 49.9985 }, text: "CALL O9700 PC=1. PS=49.9985" },
            { tag: "calibration X/Y of 0", v: { nr: 51200 }, text: "CALL O9700 PC=1. PS=0." },
            { tag: "calibration Z", v: { nr: 51300, measuringPosZ: 10.5 }, text: "CALL O9700 PC=1. PZ=10.5" },
            { tag: "only the dimension word", v: { nr: 50100, dimensionAbsolute: true }, text: "CALL O9700 PA=1. " },
            { tag: "work offset with nothing given", v: { nr: 50100, isReferencing: true }, text: "CALL O9700 " },
            { tag: "position rounded to six digits",
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 12.3456789 },
              text: "CALL O9700 PA=1. PX=12.3457 " },
            { tag: "work offset number as entered",
              v: { nr: 50200, dimensionAbsolute: true, touchingPositionX: 1, numberWCS: "123" },
              text: "CALL O9700 PA=1. PX=1. PW=123. " },
            { tag: "empty direction", v: { nr: 51100, dimensionAbsolute: true, wpWidth: 30, measuringPosZ: -8 },
              text: "CALL O9700 PA=1. PS=30.P=1.PZ=-8." }
        ]
    }
    function test_okuma(data) {
        compare(call(okuma, data.v), data.text)
    }

    // ---- Siemens -------------------------------------------------------------------------

    function test_siemens_data() {
        return [
            { tag: "single point", v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 10 },
              text: "VP9700(1, , , 10)" },
            { tag: "single point at 0", v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 0 },
              text: "VP9700(1, , , 0)" },
            { tag: "corner: empty place between", v: { nr: 50200, dimensionAbsolute: true, touchingPositionX: 10,
                                                        touchingPositionZ: -5 },
              text: "VP9700(1, , , 10, , -5)" },
            { tag: "corner with work offset, tool, tolerance",
              v: { nr: 50200, dimensionAbsolute: true, touchingPositionX: 10, touchingPositionZ: -5,
                   numberWCS: "54", toolNumber: 3, positionTolerance: 0.1 },
              text: "VP9700(1, , , 10, , -5, 54, 3, 0.1)" },
            { tag: "corner as work offset",
              v: { nr: 50300, isReferencing: true, touchingPositionX: 10, touchingPositionY: 20,
                   touchingPositionZ: -5, nominalPosX: 0, nominalPosY: 0, nominalPosZ: 0 },
              text: "VP9700( , , , 10, 20, -5, , , , 0, 0, 0)" },
            { tag: "single point relative", v: { nr: 50100, touchingPositionY: 5.5, nominalPosY: 12 },
              text: "VP9700(0, , , , 5.5, , , , , , 12)" },
            { tag: "nothing given keeps the template's commas", v: { nr: 50100, dimensionAbsolute: true },
              text: "VP9700(1, , ,)" },
            { tag: "inside diameter", v: { nr: 50400, dimensionAbsolute: true, wpWidth: 50 },
              text: "VP9700(1, , 50)" },
            { tag: "inside diameter with work offset and centre",
              v: { nr: 50400, dimensionAbsolute: true, wpWidth: 50, numberWCS: "55", nominalPosX: 0, nominalPosY: 0 },
              text: "VP9700(1, , 50, , , , 55, , , 0, 0)" },
            { tag: "inside diameter with 3 points",
              v: { nr: 50500, wpWidth: 50, toolNumber: 5, firstAngle: 0, secondAngle: 120, thirdAngle: 240 },
              text: "VP9700(0, , 50, , , , , 5, , , , , , , , , , 0, 120, 240)" },
            { tag: "inside diameter with obstacle",
              v: { nr: 50600, dimensionAbsolute: true, wpWidth: 50, measuringPosZ: -10, safetyDistance: -3 },
              text: "VP9700(1, , 50, , , -10, , , , , , , , , -3)" },
            { tag: "outside diameter",
              v: { nr: 50700, dimensionAbsolute: true, wpWidth: 40, measuringPosZ: -10, positionTolerance: 0.05,
                   safetyDistance: -2.5 },
              text: "VP9700(1, , 40, , , -10, , , 0.05, , , , , , -2.5)" },
            { tag: "outside diameter with 3 points",
              v: { nr: 50800, dimensionAbsolute: true, wpWidth: 40, measuringPosZ: -10, firstAngle: 0,
                   secondAngle: 120, thirdAngle: 240 },
              text: "VP9700(1, , 40, , , -10, , , , , , , , , , , , 0, 120, 240)" },
            { tag: "outside diameter with 3 points, work offset and safety distance",
              v: { nr: 50800, dimensionAbsolute: true, wpWidth: 40, measuringPosZ: -10, numberWCS: "54",
                   safetyDistance: -3, firstAngle: 0, secondAngle: 120, thirdAngle: 240 },
              text: "VP9700(1, , 40, , , -10, 54, , , , , , , , -3, , , 0, 120, 240)" },
            { tag: "inside width X", v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X" },
              text: "VP9700(1, , 30, 1)" },
            { tag: "inside width Y", v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "Y" },
              text: "VP9700(1, , 30, , 1)" },
            { tag: "inside width X with work offset",
              v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X", numberWCS: "54" },
              text: "VP9700(1, , 30, 1, , , 54)" },
            { tag: "inside width Y with nominal Y",
              v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "Y", nominalPosY: 15 },
              text: "VP9700(1, , 30, , 1, , , , , , 15)" },
            { tag: "inside width X with a nominal off its direction keeps its place",
              v: { nr: 50900, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X", nominalPosY: 15 },
              text: "VP9700(1, , 30, 1, , , , , , , 15)" },
            { tag: "inside width with obstacle",
              v: { nr: 51000, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X", measuringPosZ: -10,
                   safetyDistance: -3 },
              text: "VP9700(1, , 30, 1, , -10, , , , , , , , ,-3)" },
            { tag: "inside width with obstacle without Z: every value keeps its place",
              v: { nr: 51000, dimensionAbsolute: true, wpWidth: 30, measuringDirection: "X", numberWCS: "54" },
              text: "VP9700(1, , 30, 1, , , 54)" },
            { tag: "outside width as work offset",
              v: { nr: 51100, isReferencing: true, wpWidth: 30, measuringDirection: "Y", measuringPosZ: -10,
                   nominalPosY: 0 },
              text: "VP9700( , , 30, , 1, -10, , , , , 0)" },
            { tag: "calibration X/Y", v: { nr: 51200, wpWidth: 25 },
              text: "VP9700( , , 25, , , , , , , , , , , , , , 1)" },
            { tag: "calibration X/Y six digits", v: { nr: 51200, wpWidth: 12.3456789 },
              text: "VP9700( , , 12.3457, , , , , , , , , , , , , , 1)" },
            { tag: "calibration Z", v: { nr: 51300, measuringPosZ: 5.5 },
              text: "VP9700( , , , , , 5.5, , , , , , , , , , , 1)" },
            { tag: "protected move", v: { nr: 51400, dimensionAbsolute: true, touchingPositionX: 100,
                                          touchingPositionZ: 50 },
              text: "VP9703(1, , 100, , 50)" },
            { tag: "component check, stop", v: { nr: 51500, touchingPositionX: 10, valueComponentAvailable: -1 },
              text: "VP9703(0, , 10, , , , , -1)" },
            { tag: "component check, retract",
              v: { nr: 51500, dimensionAbsolute: true, touchingPositionX: 10, touchingPositionY: 20,
                   touchingPositionZ: 30, valueComponentAvailable: 1 },
              text: "VP9703(1, , 10, 20, 30, , , 1)" },
            { tag: "joined positions keep every digit",
              v: { nr: 50100, dimensionAbsolute: true, touchingPositionX: 1, positionTolerance: 0.123456789 },
              text: "VP9700(1, , , 1, , , , , 0.123456789)" },
            { tag: "extended work offset",
              v: { nr: 50400, dimensionAbsolute: true, wpWidth: 50, numberWCS: "**" },
              text: "VP9700(1, , 50, , , , **)" }
        ]
    }
    function test_siemens(data) {
        compare(call(siemens, data.v), data.text)
    }

    // ---- no call -------------------------------------------------------------------------

    function test_noCall_data() {
        return [
            { tag: "no control", control: -1, nr: 50100 },
            { tag: "beyond the list", control: 7, nr: 50100 },
            { tag: "no task, G65", control: fanuc, nr: 0 },
            { tag: "no task, Fagor", control: fagor, nr: 51600 },
            { tag: "no task, Okuma", control: okuma, nr: 50000 },
            { tag: "no task, Siemens", control: siemens, nr: 12345 }
        ]
    }
    function test_noCall(data) {
        compare(call(data.control, { nr: data.nr, dimensionAbsolute: true, touchingPositionX: 1 }), "")
    }

    // ---- work offset ---------------------------------------------------------------------

    function test_workOffsetText_data() {
        return [
            { tag: "G54 on Fanuc", text: "54", entry: fanuc, control: fanuc, wcs: "54" },
            { tag: "G59 on Siemens", text: "59", entry: siemens, control: siemens, wcs: "59" },
            { tag: "53", text: "53", entry: fanuc, control: fanuc, wcs: "**" },
            { tag: "60", text: "60", entry: brother, control: brother, wcs: "**" },
            { tag: "a point", text: "55.5", entry: fanuc, control: fanuc, wcs: "**" },
            { tag: "no number", text: "G54.1 P3", entry: fanuc, control: fanuc, wcs: "**" },
            { tag: "none", text: "", entry: fanuc, control: fanuc, wcs: "" },
            { tag: "Okuma number on Okuma", text: "123", entry: okuma, control: okuma, wcs: "123" },
            { tag: "G-code offset switched within its family", text: "54", entry: fanuc, control: siemens, wcs: "54" },
            { tag: "Okuma number never reaches a G-code control", text: "123", entry: okuma, control: fanuc,
              wcs: "**" },
            { tag: "Okuma 55 never reaches a G-code control", text: "55", entry: okuma, control: mazak, wcs: "**" },
            { tag: "G54 never reaches Okuma", text: "54", entry: fanuc, control: okuma, wcs: "**" },
            { tag: "entered without a control: a G-code offset", text: "54", entry: -1, control: okuma, wcs: "**" },
            { tag: "none after a switch", text: "", entry: okuma, control: fanuc, wcs: "" },
            { tag: "Okuma keeps what it stored", text: "**", entry: okuma, control: okuma, wcs: "**" },
            { tag: "a stored ** stays", text: "**", entry: fanuc, control: fanuc, wcs: "**" }
        ]
    }
    function test_workOffsetText(data) {
        compare(Calls.workOffsetText(data.text, data.entry, data.control), data.wcs)
    }

    // ---- result table --------------------------------------------------------------------

    // Kind, result number (with suffix) and meaning of each row, as "kind:number[suffix]/meaning".
    function rowKeys(v) {
        var rows = Calls.resultRows(Calls.values(v))
        var keys = []
        for (var i = 0; i < rows.length; ++i)
            keys.push(rows[i].kind + ":" + rows[i].number + rows[i].suffix + "/" + rows[i].description)
        return keys
    }

    function test_resultRows_data() {
        return [
            { tag: "single point, Z only", v: { nr: 50100, touchingPositionZ: -1 }, keys: ["1:2/2", "1:5/5"] },
            { tag: "corner in 3 axes", v: { nr: 50300, touchingPositionX: 1, touchingPositionY: 0, touchingPositionZ: 0 },
              keys: ["1:0/0", "1:3/3", "1:1/1", "1:4/4", "1:2/2", "1:5/5"] },
            { tag: "bore", v: { nr: 50400, wpWidth: 50 },
              keys: ["1:6/6", "1:7/7", "1:0/0", "1:3/3", "1:1/1", "1:4/4"] },
            { tag: "shaft with 3 points", v: { nr: 50800 },
              keys: ["1:6/6", "1:7/7", "1:0/0", "1:3/3", "1:1/1", "1:4/4"] },
            { tag: "width X", v: { nr: 50900, measuringDirection: "X" }, keys: ["1:6/6", "1:7/7", "1:0/0", "1:3/3"] },
            { tag: "width Y", v: { nr: 51100, measuringDirection: "Y" }, keys: ["1:6/6", "1:7/7", "1:1/1", "1:4/4"] },
            { tag: "width without direction", v: { nr: 51000 }, keys: ["1:6/6", "1:7/7"] },
            { tag: "width, lower-case direction", v: { nr: 51000, measuringDirection: "x" }, keys: ["1:6/6", "1:7/7"] },
            { tag: "calibration X/Y", v: { nr: 51200 }, keys: ["0:0/0", "0:1/1", "0:2/2", "0:3/3"] },
            { tag: "calibration Z", v: { nr: 51300 }, keys: ["0:4/4"] },
            { tag: "component check", v: { nr: 51500, valueComponentAvailable: 1 }, keys: ["1:8=1/8", "1:8=-1/9"] },
            { tag: "protected move", v: { nr: 51400, touchingPositionX: 1 }, keys: [] },
            { tag: "work offset", v: { nr: 50400, isReferencing: true, wpWidth: 50 }, keys: [] },
            { tag: "work offset, single point", v: { nr: 50100, isReferencing: true, touchingPositionX: 1 }, keys: [] },
            { tag: "no task", v: { nr: 0 }, keys: [] }
        ]
    }
    function test_resultRows(data) {
        compare(rowKeys(data.v), data.keys)
    }

    // The rows as the page shows them: variable texts and meanings of the application.
    function test_resultTexts_data() {
        return [
            { tag: "Fanuc bore", control: fanuc, v: { nr: 50400 }, row: 0,
              result: "#[#111+6]", description: "Diameter of the bore" },
            { tag: "Okuma calibration Z", control: okuma, v: { nr: 51300 }, row: 0,
              result: "VC[VC110+5]", description: "Calibration value Z-axis" },
            { tag: "Brother calibration Z", control: brother, v: { nr: 51300 }, row: 0,
              result: "#[#110+5]", description: "Calibration value Z-axis" },
            { tag: "Fagor outside width", control: fagor, v: { nr: 51100, measuringDirection: "X" }, row: 0,
              result: "P[P111+6]", description: "Outside width" },
            { tag: "Siemens component available", control: siemens, v: { nr: 51500 }, row: 0,
              result: "VP_RES_JX3[08]=1", description: "Component available" },
            { tag: "Siemens component not available", control: siemens, v: { nr: 51500 }, row: 1,
              result: "VP_RES_JX3[08]=-1", description: "Component not available" },
            { tag: "Siemens calibration X/Y last row", control: siemens, v: { nr: 51200 }, row: 3,
              result: "VP_CAL_JX3[03]", description: "Eccentricity Y-axis" },
            { tag: "Siemens calibration Z keeps its number", control: siemens, v: { nr: 51300 }, row: 0,
              result: "VP_CAL_JX3[04]", description: "Calibration value Z-axis" },
            { tag: "Mazak shaft", control: mazak, v: { nr: 50700 }, row: 0,
              result: "#[#111+6]", description: "Diameter of the shaft" }
        ]
    }
    function test_resultTexts(data) {
        var row = Calls.resultRows(Calls.values(data.v))[data.row]
        compare(myApp.getResultValue(data.control, row.kind, row.number) + row.suffix, data.result)
        compare(myApp.getResultDescription(data.v.nr, row.description), data.description)
    }
}
