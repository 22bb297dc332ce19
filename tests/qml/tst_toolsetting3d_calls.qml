import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/CallText.js" as CallText
import "qrc:/qml/ToolSettingCalls.js" as ToolSettingCalls
import "qrc:/qml/ToolSetting3DCalls.js" as Calls

// Call texts of the three-dimensional tool-setting probes: tool data in, exact text out.
TestCase {
    name: "ToolSetting3DCalls"

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int heidenhain: 3
    readonly property int mazak: 4
    readonly property int mitsubishi: 5
    readonly property int okuma: 6
    readonly property int siemens: 7

    // The values of a call as the cycle page hands them over: the radius offset follows radius
    // and corner radius.
    function params(tool, unit) {
        var t = {};
        for (var key in tool)
            t[key] = tool[key];
        t.rOffs = Calls.radiusOffset(tool.radius || 0, tool.cornerRadius || 0);
        return ToolSettingCalls.parameters(t, unit || 0);
    }

    function call(control, tool) {
        return Calls.callText3D(control, params(tool));
    }

    // ---- G65 family and Fagor ------------------------------------------------------------

    function test_g65AndFagor_data() {
        return [
            { tag: "Brother, drill initial: two blanks before B0.", control: brother,
              tool: { toolID: 10110, hCode: 12 }, text: "G65 P8912 H12. D*  B0." },
            { tag: "Fagor, tap initial: one blank", control: fagor,
              tool: { toolID: 10210, hCode: 3, dCode: 4 }, text: "#PCALL 19912.nc H3. D4. B0." },
            { tag: "Mazak, ball nose L+R: radius and R0. whatever the corner", control: mazak,
              tool: { toolID: 20213, radius: 3, cornerRadius: 1 }, text: "G65 P9913 H* D* B0. Z3. R0." },
            { tag: "Fanuc, facing mill L+R: fractions without point", control: fanuc,
              tool: { toolID: 20613, radius: 10, cornerRadius: 1.5 }, text: "G65 P9913 H* D* B0. Z1.5 R8.5" },
            { tag: "Fanuc, end mill breakage L+R: wear tolerances unused", control: fanuc,
              tool: { toolID: 20134, radius: 5, cornerRadius: 2, breakageToleranceL: 0.5, breakageToleranceR: 0.1,
                      wearToleranceL: 0.02, wearToleranceR: 0.03 },
              text: "G65 P9913 H* D* B2. Z2. R3. Q0.5 W0.1" },
            { tag: "Mitsubishi, TC reference: final blank", control: mitsubishi,
              tool: { toolID: 40500, axialPosRadius: 25 }, text: "G65 P9911 H* D* B1. Z25. " },
            { tag: "Fagor, TC reference: no final blank", control: fagor,
              tool: { toolID: 40500, axialPosRadius: 25 }, text: "#PCALL 19911.nc H* D* B1. Z25." },
            { tag: "Brother, calibrate: B0.", control: brother,
              tool: { toolID: 40400, axialPosRadius: 0, hCode: 5, dCode: 5 }, text: "G65 P8911 H5. D5. B0. Z0. " },
            { tag: "Fanuc, TC compare with tolerance", control: fanuc,
              tool: { toolID: 40600, axialPosRadius: 0, tcTolerance: 0.1 }, text: "G65 P9911 H* D* B2. U0.1 Z0." },
            { tag: "Fanuc, TC compare without tolerance: no U", control: fanuc,
              tool: { toolID: 40600, axialPosRadius: 0, tcTolerance: 0 }, text: "G65 P9911 H* D* B2. Z0." },
            { tag: "Fanuc, drill wear", control: fanuc,
              tool: { toolID: 10120, hCode: 7, dCode: 7, wearToleranceL: 0.02, breakageToleranceL: 0.5 },
              text: "G65 P9912 H7. D7. B1. Q0.02" },
            { tag: "Fanuc, engraving mill breakage: whole tolerance pointed", control: fanuc,
              tool: { toolID: 20830, breakageToleranceL: 1 }, text: "G65 P9912 H* D* B2. Q1." },
            { tag: "Mazak, end mill initial L", control: mazak,
              tool: { toolID: 20111, radius: 5, cornerRadius: 0.5 }, text: "G65 P9912 H* D* B0. R4.5" },
            { tag: "Mazak, ball nose initial L: R0.", control: mazak,
              tool: { toolID: 20211, radius: 5, cornerRadius: 0.5 }, text: "G65 P9912 H* D* B0. R0." },
            { tag: "Fanuc, torus mill wear L", control: fanuc,
              tool: { toolID: 20421, radius: 6, cornerRadius: 1, wearToleranceL: 0.02 },
              text: "G65 P9912 H* D* B1. R5. Q0.02" },
            { tag: "Fagor, ball nose breakage L", control: fagor,
              tool: { toolID: 20233, radius: 4, breakageToleranceL: 0.5 },
              text: "#PCALL 19912.nc H* D* B2. R0. Q0.5" },
            { tag: "Fagor, end mill wear L+R", control: fagor,
              tool: { toolID: 20123, hCode: 2, dCode: 3, radius: 5, cornerRadius: 1, wearToleranceL: 0.02,
                      wearToleranceR: 0.03 },
              text: "#PCALL 19913.nc H2. D3. B1. Z1. R4. Q0.02 W0.03" },
            { tag: "Mitsubishi, ball nose wear L+R: radius as Z", control: mitsubishi,
              tool: { toolID: 20223, radius: 4, cornerRadius: 1, wearToleranceL: 0.02, wearToleranceR: 0.02 },
              text: "G65 P9913 H* D* B1. Z4. R0. Q0.02 W0.02" },
            { tag: "Fanuc, corner above radius: negative offset pointed", control: fanuc,
              tool: { toolID: 20113, radius: 3, cornerRadius: 5 }, text: "G65 P9913 H* D* B0. Z5. R-2." },
            { tag: "Fanuc, almost whole offset: point decided on the text", control: fanuc,
              tool: { toolID: 20111, radius: 2.8, cornerRadius: 0.8 }, text: "G65 P9912 H* D* B0. R2." },
            { tag: "Fanuc, large radius: no exponent", control: fanuc,
              tool: { toolID: 20111, radius: 1234567.5, cornerRadius: 0 }, text: "G65 P9912 H* D* B0. R1234570." },
            { tag: "Fanuc, tiny tolerance: no exponent", control: fanuc,
              tool: { toolID: 10120, wearToleranceL: 0.00005 }, text: "G65 P9912 H* D* B1. Q0.00005" }
        ];
    }
    function test_g65AndFagor(data) {
        compare(call(data.control, data.tool), data.text);
    }

    // ---- Okuma -----------------------------------------------------------------------------

    function test_okuma_data() {
        return [
            { tag: "drill initial, no numbers", tool: { toolID: 10110 }, text: "CALL O9912 PB=0." },
            { tag: "drill wear with H and D", tool: { toolID: 10120, hCode: 12, dCode: 3, wearToleranceL: 0.02 },
              text: "CALL O9912 PH=12. PD=3. PB=1. PQ=0.02" },
            { tag: "drill breakage, no D: no gap", tool: { toolID: 10130, hCode: 12, breakageToleranceL: 1 },
              text: "CALL O9912 PH=12. PB=2. PQ=1." },
            { tag: "ball nose initial L", tool: { toolID: 20211, radius: 5, cornerRadius: 1 },
              text: "CALL O9912 PB=0. PR=0." },
            { tag: "end mill initial L+R: final blank", tool: { toolID: 20113, radius: 5, cornerRadius: 0.5 },
              text: "CALL O9913 PB=0. PZ=0.5 PR=4.5 " },
            { tag: "ball nose initial L+R: final blank", tool: { toolID: 20213, radius: 5 },
              text: "CALL O9913 PB=0. PZ=5. PR=0. " },
            { tag: "end mill wear L+R", tool: { toolID: 20123, radius: 5, cornerRadius: 1, wearToleranceL: 0.02,
                                                 wearToleranceR: 0.03 },
              text: "CALL O9913 PB=1. PZ=1. PR=4. PQ=0.02 PW=0.03" },
            { tag: "calibrate: final blank", tool: { toolID: 40400, axialPosRadius: 0 },
              text: "CALL O9911 PB=0. PZ=0. " },
            { tag: "TC compare with tolerance", tool: { toolID: 40600, axialPosRadius: 0, tcTolerance: 0.1 },
              text: "CALL O9911 PB=2. PU=0.1 PZ=0." },
            { tag: "TC compare without tolerance: no PU", tool: { toolID: 40600, axialPosRadius: 0, tcTolerance: 0 },
              text: "CALL O9911 PB=2. PZ=0." },
            { tag: "end mill initial L", tool: { toolID: 20111, radius: 5, cornerRadius: 0.5 },
              text: "CALL O9912 PB=0. PR=4.5" },
            { tag: "torus mill breakage L", tool: { toolID: 20433, radius: 5, cornerRadius: 1, breakageToleranceL: 0.5 },
              text: "CALL O9912 PB=2. PR=4. PQ=0.5" },
            { tag: "only D", tool: { toolID: 20810, dCode: 9 }, text: "CALL O9912 PD=9. PB=0." }
        ];
    }
    function test_okuma(data) {
        compare(call(okuma, data.tool), data.text);
    }

    // ---- Siemens ---------------------------------------------------------------------------

    function test_siemens_data() {
        return [
            { tag: "engraving mill initial", tool: { toolID: 20810 }, text: "VZ9912(0)" },
            { tag: "drill breakage", tool: { toolID: 10130, breakageToleranceL: 0.5 }, text: "VZ9912(2, 0.5)" },
            { tag: "tap wear", tool: { toolID: 10220, wearToleranceL: 0.02, breakageToleranceL: 0.5 },
              text: "VZ9912(1, 0.02)" },
            { tag: "end mill initial L: two blanks", tool: { toolID: 20111, radius: 5, cornerRadius: 0.5 },
              text: "VZ9912(0,  , 4.5)" },
            { tag: "ball nose initial L", tool: { toolID: 20211, radius: 5, cornerRadius: 0.5 },
              text: "VZ9912(0,  , 0)" },
            { tag: "ball nose initial L+R: radius without point", tool: { toolID: 20213, radius: 5 },
              text: "VZ9913(0,  ,  , 5, 0)" },
            { tag: "end mill breakage L+R: wear tolerances unused",
              tool: { toolID: 20134, radius: 5, cornerRadius: 2, breakageToleranceL: 0.5, breakageToleranceR: 0.1,
                      wearToleranceL: 0.02, wearToleranceR: 0.03 },
              text: "VZ9913(2, 0.5, 0.1, 2, 3)" },
            { tag: "facing mill wear L", tool: { toolID: 20621, radius: 8, cornerRadius: 0.4, wearToleranceL: 0.02 },
              text: "VZ9912(1, 0.02, 7.6)" },
            { tag: "TC reference: one blank between the commas", tool: { toolID: 40500, axialPosRadius: 12.5 },
              text: "VZ9911(1, , 12.5)" },
            { tag: "calibrate", tool: { toolID: 40400, axialPosRadius: 3 }, text: "VZ9911(0, , 3)" },
            { tag: "TC compare, tolerance 0 written", tool: { toolID: 40600, tcTolerance: 0, axialPosRadius: 0 },
              text: "VZ9911(2, 0, 0)" },
            { tag: "no exponent", tool: { toolID: 40600, tcTolerance: 0.00005, axialPosRadius: 1234567 },
              text: "VZ9911(2, 0.00005, 1234570)" },
            { tag: "tool-offset numbers ignored", tool: { toolID: 10130, hCode: 4, dCode: 5, breakageToleranceL: 0.5 },
              text: "VZ9912(2, 0.5)" }
        ];
    }
    function test_siemens(data) {
        compare(call(siemens, data.tool), data.text);
    }

    // ---- no call ---------------------------------------------------------------------------

    function test_noCall_data() {
        return [
            { tag: "G65, identifier of no group", control: fanuc, toolID: 20131 },
            { tag: "Fagor, identifier of no group", control: fagor, toolID: 20131 },
            { tag: "Okuma, identifier of no group", control: okuma, toolID: 20112 },
            { tag: "Siemens, identifier of no group", control: siemens, toolID: 20112 },
            { tag: "no control", control: -1, toolID: 10110 },
            { tag: "Heidenhain writes lists, not a line", control: heidenhain, toolID: 10110 },
            { tag: "index past the list", control: 8, toolID: 10110 }
        ];
    }
    function test_noCall(data) {
        compare(call(data.control, { toolID: data.toolID }), "");
    }

    // ---- Heidenhain ------------------------------------------------------------------------

    function test_heidenhainCycleNumber_data() {
        return [
            { tag: "calibrate", toolID: 40400, nr: 561 }, { tag: "TC reference", toolID: 40500, nr: 561 },
            { tag: "TC compare", toolID: 40600, nr: 561 }, { tag: "20113", toolID: 20113, nr: 563 },
            { tag: "20223", toolID: 20223, nr: 563 }, { tag: "20634", toolID: 20634, nr: 563 },
            { tag: "20111", toolID: 20111, nr: 562 }, { tag: "20121", toolID: 20121, nr: 562 },
            { tag: "20133", toolID: 20133, nr: 562 }, { tag: "10110", toolID: 10110, nr: 562 },
            { tag: "10220", toolID: 10220, nr: 562 }, { tag: "20830", toolID: 20830, nr: 562 }
        ];
    }
    function test_heidenhainCycleNumber(data) {
        compare(Calls.heidenhainCycleNumber(data.toolID), data.nr);
    }

    // The values of every row below: radius 5, corner radius 0.5, wear 0.02 / 0.03,
    // breakage 0.5 / 0.1, TC tolerance 0.1, axial position 12.
    function tool(toolID) {
        return { toolID: toolID, radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02, wearToleranceR: 0.03,
                 breakageToleranceL: 0.5, breakageToleranceR: 0.1, tcTolerance: 0.1, axialPosRadius: 12,
                 measuringMode: toolZProbe.getMeasuringMode(toolID) };
    }

    function test_heidenhainRows_data() {
        var q = "Q362=0.01";
        var rows = [
            [10110, ["TCH PROBE 562", "Q350=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5"]],
            [20810, ["TCH PROBE 562", "Q350=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5"]],
            [10120, ["TCH PROBE 562", "Q350=1", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LTOL=0.02"]],
            [20820, ["TCH PROBE 562", "Q350=1", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LTOL=0.02"]],
            [10230, ["TCH PROBE 562", "Q350=2", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LBREAK=0.5"]],
            [20411, ["TCH PROBE 562", "Q350=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5"]],
            [20211, ["TCH PROBE 562", "Q350=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5"]],
            [20113, ["TCH PROBE 563", "Q350=0", "Q351=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LOFFS=0.5"]],
            [20213, ["TCH PROBE 563", "Q350=0", "Q351=0", "Q361=3", q], ["TOOL T.", "ROFFS=0", "LOFFS=5"]],
            [20621, ["TCH PROBE 562", "Q350=1", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LTOL=0.02"]],
            [20221, ["TCH PROBE 562", "Q350=1", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LTOL=0.02"]],
            [20423, ["TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3", q],
             ["TOOL T.", "ROFFS=4.5", "LOFFS=0.5", "RTOL=0.03", "LTOL=0.02"]],
            [20223, ["TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3", q],
             ["TOOL T.", "ROFFS=0", "LOFFS=5", "RTOL=0.03", "LTOL=0.02"]],
            [20133, ["TCH PROBE 562", "Q350=2", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LBREAK=0.5"]],
            [20233, ["TCH PROBE 562", "Q350=2", "Q361=3", q], ["TOOL T.", "ROFFS=4.5", "LBREAK=0.5"]],
            [20634, ["TCH PROBE 563", "Q350=2", "Q351=0", "Q361=3", q],
             ["TOOL T.", "ROFFS=4.5", "LOFFS=0.5", "RBREAK=0.1", "LBREAK=0.5"]],
            [20234, ["TCH PROBE 563", "Q350=2", "Q351=0", "Q361=3", q],
             ["TOOL T.", "ROFFS=0", "LOFFS=5", "RBREAK=0.1", "LBREAK=0.5"]],
            [40400, ["TCH PROBE 561", "Q350=0", "Q351=0", "Q361=3", q, "Q352=0"],
             ["TOOL T.", "ROFFS=4.5", "LOFFS=12"]],
            [40500, ["TCH PROBE 561", "Q350=0", "Q351=0", "Q361=3", q, "Q352=0"],
             ["TOOL T.", "ROFFS=4.5", "LOFFS=12"]],
            [40600, ["TCH PROBE 561", "Q350=1", "Q351=0", "Q361=3", q, "Q352=0"],
             ["TOOL T.", "ROFFS=4.5", "LOFFS=12", "RTOL=0.1", "LTOL=0.1"]],
            // an identifier outside the series still gets the default rows
            [0, ["TCH PROBE 562", "Q350=0", "Q361=3", q], ["TOOL T.", "ROFFS=4.5"]]
        ];
        return rows.map(function (r) { return { tag: String(r[0]), toolID: r[0], probe: r[1], table: r[2] }; });
    }
    function test_heidenhainRows(data) {
        compare(Calls.heidenhainProbeRows3D(params(tool(data.toolID))), data.probe);
        compare(Calls.heidenhainToolTableRows3D(params(tool(data.toolID))), data.table);
    }

    function test_heidenhainNumbers_data() {
        return [
            { tag: "radius offset of a difference", radius: 0.3, cornerRadius: 0.1, roffs: "ROFFS=0.2" },
            { tag: "no exponent for a large radius", radius: 1234567, cornerRadius: 0, roffs: "ROFFS=1234570" },
            { tag: "negative offset", radius: 0, cornerRadius: 0.5, roffs: "ROFFS=-0.5" },
            { tag: "corner above radius", radius: 3, cornerRadius: 5, roffs: "ROFFS=-2" }
        ];
    }
    function test_heidenhainNumbers(data) {
        var rows = Calls.heidenhainToolTableRows3D(params({ toolID: 20111, radius: data.radius,
                                                             cornerRadius: data.cornerRadius }));
        compare(rows[1], data.roffs);
    }

    // End mill, wear measurement of length and radius: radius 5, corner 0.5, wear tolerances 0.02.
    function example(inch) {
        var p = { toolID: 20123, radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02, wearToleranceR: 0.02,
                  measuringMode: toolZProbe.getMeasuringMode(20123) };
        return { probe: Calls.heidenhainProbeRows3D(params(p, inch ? 1 : 0)),
                 table: Calls.heidenhainToolTableRows3D(params(p, inch ? 1 : 0)) };
    }

    function test_heidenhainExample() {
        var m = example(false);
        compare(m.probe, ["TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3", "Q362=0.01"]);
        compare(m.table, ["TOOL T.", "ROFFS=4.5", "LOFFS=0.5", "RTOL=0.02", "LTOL=0.02"]);
        var shared = CallText.heidenhainShareText(m.probe, m.table);
        compare(shared, "TCH PROBE 563 ~\nQ350=1 ~\nQ351=0 ~\nQ361=3 ~\nQ362=0.01\n\n"
                + "TOOL T. ~\nROFFS=4.5 ~\nLOFFS=0.5 ~\nRTOL=0.02 ~\nLTOL=0.02");
        compare(shared.split("\n").length, 11);
        compare(CallText.heidenhainStoredText(m.probe, m.table),
                "G563 Q350=1 Q351=0 Q361=3 Q362=0.01\nTOOL T. ROFFS=4.5 LOFFS=0.5 RTOL=0.02 LTOL=0.02");
    }

    // Inch changes only the probing tolerance; no value of the tool table is converted.
    function test_heidenhainInch() {
        var mm = example(false), inch = example(true);
        compare(inch.table, mm.table);
        compare(inch.probe, ["TCH PROBE 563", "Q350=1", "Q351=0", "Q361=3", "Q362=0.0004"]);
    }

    function test_heidenhainJoins() {
        compare(CallText.heidenhainShareBlock([]), "");
        compare(CallText.heidenhainShareBlock(["TOOL T."]), "TOOL T.");
        compare(CallText.heidenhainStoredText(["TCH PROBE 561"], ["TOOL T."]), "G561\nTOOL T.");
        compare(CallText.heidenhainStoredText([], ["TOOL T.", "ROFFS=0"]), "\nTOOL T. ROFFS=0");
        compare(CallText.heidenhainStoredText(["TCH PROBE 562", "X TCH PROBE 1"], ["TOOL T."]),
                "G562 X TCH PROBE 1\nTOOL T.");
    }

    function test_radiusOffset() {
        compare(Calls.radiusOffset(5, 1), 4);
        compare(Calls.radiusOffset(3, 5), -2);
    }
}
