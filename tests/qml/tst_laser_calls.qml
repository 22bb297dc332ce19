import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/CallText.js" as CallText
import "qrc:/qml/LaserCalls.js" as LaserCalls

// Laser call texts of every control and group: tool data in, exact call text out.
TestCase {
    name: "LaserCalls"

    readonly property int brother: 0
    readonly property int fanuc: 1
    readonly property int mazak: 3
    readonly property int mitsubishi: 4
    readonly property int okuma: 5
    readonly property int siemens: 6
    readonly property real inchWear: 0.0007874015748031497   // 0.02 mm in inch

    function call(control, tool, unit) {
        return LaserCalls.callText(control, LaserCalls.parameters(tool, unit || 0));
    }

    // ---- number words --------------------------------------------------------------------

    function test_realText_data() {
        return [
            { tag: "whole", v: 4.0, text: "4" },
            { tag: "half", v: 0.5, text: "0.5" },
            { tag: "small", v: 0.02, text: "0.02" },
            { tag: "inch wear", v: 0.0007874015748031497, text: "0.000787402" },
            { tag: "rounded", v: 0.11811023622047245, text: "0.11811" },
            { tag: "inch offset", v: 0.32406999999999997, text: "0.32407" },
            { tag: "six digits", v: 0.123456789, text: "0.123457" },
            { tag: "six whole digits", v: 123456.0, text: "123456" },
            { tag: "no exponent, large", v: 1234567.5, text: "1234570" },
            { tag: "no exponent, magic", v: 9999999.0, text: "10000000" },
            { tag: "no exponent, tiny", v: 0.0000123, text: "0.0000123" },
            { tag: "no exponent, 8e-05", v: 0.00008, text: "0.00008" },
            { tag: "negative", v: -4.0, text: "-4" },
            { tag: "negative fraction", v: -0.3, text: "-0.3" },
            { tag: "negative zero", v: -0.0, text: "0" },
            { tag: "rounds up to a power of ten", v: 9.9999996, text: "10" },
            { tag: "double noise", v: 2.8 - 0.8, text: "2" }
        ];
    }
    function test_realText(data) {
        compare(CallText.realText(data.v), data.text);
    }

    function test_joinText_data() {
        return [
            { tag: "whole", v: 4.0, text: "4" },
            { tag: "inch wear", v: 0.0007874015748031497, text: "0.0007874015748031497" },
            { tag: "inch offset", v: 0.32406999999999997, text: "0.32406999999999997" },
            { tag: "sum", v: 0.1 + 0.2, text: "0.30000000000000004" },
            { tag: "magic", v: 9999999.0, text: "9999999" },
            { tag: "tiny", v: 0.0000123, text: "0.0000123" },
            { tag: "no exponent below 1e-6", v: 1e-7, text: "0.0000001" },
            { tag: "no exponent below 1e-6, digits", v: -2.5e-8, text: "-0.000000025" },
            { tag: "no exponent from 1e21", v: 1.5e21, text: "1500000000000000000000" },
            { tag: "negative zero", v: -0.0, text: "0" }
        ];
    }
    function test_joinText(data) {
        compare(CallText.joinText(data.v), data.text);
    }

    function test_pointText_data() {
        return [
            { tag: "whole", v: 6.0, text: "6." },
            { tag: "zero", v: 0.0, text: "0." },
            { tag: "negative whole", v: -2.0, text: "-2." },
            { tag: "large whole written in full", v: 1234567.0, text: "1234567." },
            { tag: "fraction", v: 0.25, text: "0.25" },
            { tag: "fraction rounded", v: 0.0007874015748031497, text: "0.000787402" },
            { tag: "large fraction: plain and pointed", v: 1234567.5, text: "1234570." },
            { tag: "almost whole: pointed on the text", v: 2.8 - 0.8, text: "2." },
            { tag: "almost whole from above", v: 3.0000000000000004, text: "3." },
            { tag: "tiny: no exponent", v: 0.00008, text: "0.00008" }
        ];
    }
    function test_pointText(data) {
        compare(CallText.pointText(data.v), data.text);
    }

    function test_fill_data() {
        return [
            { tag: "in order", template: "%1-%2", args: ["a", "b"], text: "a-b" },
            { tag: "empty argument removes the marker", template: "x%1y%2", args: ["", "B"], text: "xyB" },
            { tag: "two-digit marker is marker ten",
              template: "%1%2%3%4%5%6%7%8%9%10", args: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "X"],
              text: "123456789X" },
            { tag: "an argument never fills a later marker", template: "%1 %2", args: ["%2", "b"], text: "%2 b" },
            { tag: "repeated marker", template: "%1/%1", args: ["a"], text: "a/a" }
        ];
    }
    function test_fill(data) {
        compare(CallText.fill(data.template, data.args), data.text);
    }

    function test_offsetWords() {
        compare(CallText.offsetWord("H", 12), "H12.");
        compare(CallText.offsetWord(" D", 0), " D*");
        compare(CallText.wholeWord(" B", 3), " B3.");
        compare(CallText.pointWord(" Z", 1.0), " Z1.");
        compare(CallText.pointWord(" Z", 0.9), " Z0.9");
    }

    // D follows the H field only while the D field is empty.
    function test_offsetSourceD_data() {
        return [
            { tag: "both empty", h: "", d: "", source: "" },
            { tag: "only H", h: "12", d: "", source: "12" },
            { tag: "D typed", h: "12", d: "5", source: "5" },
            { tag: "H changed after D", h: "13", d: "5", source: "5" },
            { tag: "only D", h: "", d: "7", source: "7" }
        ];
    }
    function test_offsetSourceD(data) {
        compare(CallText.offsetSourceD(data.h, data.d), data.source);
    }

    // ---- values of the call --------------------------------------------------------------

    // Every identifier the laser pages produce, with R 5, C 0.5, cylinder height 20, metric
    // (so R - (C + dF) = 4, C + dF = 1, R + dF = 5.5, R - C = 4.5, R - dF = 4.5); m = not given.
    function test_values_data() {
        var m = LaserCalls.magicNumber;
        var rows = [
            [[10110, 10210], "602", 3, 0, m, m], [[10120], "602", 1, 0, m, m],
            [[10130, 10230, 20131, 20231], "608", 3, 0, m, m],
            [[10411, 20111, 20411, 20611], "603", 3, 1, m, 4],
            [[10412, 20112, 20612], "603", 3, 2, 1, m], [[10413, 20113, 20613], "603", 3, 0, 1, 4],
            [[10421, 20121, 20421, 20621], "603", 1, 1, m, 4],
            [[10422, 20122, 20622], "603", 1, 2, 1, m], [[10423, 20123, 20623], "603", 1, 0, 1, 4],
            [[20211], "603", 3, 1, m, m], [[20212], "603", 3, 2, 5.5, m], [[20213], "603", 3, 0, 5.5, m],
            [[20221], "603", 1, 1, m, m], [[20222], "603", 1, 2, 5.5, m], [[20223], "603", 1, 0, 5.5, m],
            [[20412], "603", 3, 2, 0.5, m], [[20413], "603", 3, 0, 0.5, 4],
            [[20422], "603", 1, 2, 0.5, m], [[20423], "603", 1, 0, 0.5, 4],
            [[20810], "603", 3, 1, m, 0.01], [[20820, 20830], "603", 1, 1, m, 0.01],
            [[10432, 20132, 20632], "605", 3, 0, 1, m],
            [[20232], "607", 3, 0, m, m], [[20432], "607", 3, 0, m, 4.5],
            [[40100], "601", 3, 0, 10, 4.5], [[40200], "601", 3, 0, 5.5, m], [[40300], "601", 3, 0, 7, 6.3],
            [[0, 10431, 20431, 20631], "", 3, 0, m, m]
        ];
        var data = [];
        for (var i = 0; i < rows.length; ++i)
            for (var j = 0; j < rows[i][0].length; ++j)
                data.push({ tag: String(rows[i][0][j]), toolID: rows[i][0][j], group: rows[i][1],
                            mode: rows[i][2], scope: rows[i][3], lOffs: rows[i][4], rOffs: rows[i][5] });
        return data;
    }
    function test_values(data) {
        var p = LaserCalls.parameters({ toolID: data.toolID, radius: 5, cornerRadius: 0.5, cylinderHeight: 20 }, 0);
        compare(LaserCalls.groupOf(data.toolID), data.group);
        compare(p.measuringMode, data.mode);
        compare(p.measuringScope, data.scope);
        compare(p.lOffs, data.lOffs);
        compare(p.rOffs, data.rOffs);
    }

    function test_groupsCoverEveryProducedIdentifier() {
        var ids = [10110, 10120, 10130, 10210, 10230, 10432, 20131, 20132, 20231, 20232, 20432, 20632,
                   20810, 20820, 20830, 40100, 40200, 40300];
        var tools = [10400, 20100, 20200, 20400, 20600];
        var measurements = [11, 12, 13, 21, 22, 23];
        for (var t = 0; t < tools.length; ++t)
            for (var k = 0; k < measurements.length; ++k)
                ids.push(tools[t] + measurements[k]);
        compare(ids.length, 48);
        for (var i = 0; i < ids.length; ++i)
            verify(LaserCalls.groupOf(ids[i]) !== "", "no group for " + ids[i]);
        compare(LaserCalls.cycleGroup603.length, 33);
    }

    function test_zeroRules() {
        var p = LaserCalls.parameters({ toolID: 10110, wearToleranceL: 0.02, breakageToleranceL: 0.1,
                                        breakageToleranceR: 0.1 }, 0);
        compare(p.wearToleranceL, 0);
        compare(p.breakageToleranceL, 0, "length tolerance outside the breakage-by-length group");
        compare(p.breakageToleranceR, 0, "run-out tolerance without cutting edges");
        p = LaserCalls.parameters({ toolID: 10120, wearToleranceL: 0.02 }, 0);
        compare(p.wearToleranceL, 0.02);
        p = LaserCalls.parameters({ toolID: 20131, breakageToleranceL: 0.1 }, 0);
        compare(p.breakageToleranceL, 0.1);
        p = LaserCalls.parameters({ toolID: 20113, numberCuttingEdges: 2, breakageToleranceR: 0.05 }, 0);
        compare(p.breakageToleranceR, 0.05);
    }

    function test_inchValues() {
        var p = LaserCalls.parameters({ toolID: 20113, radius: 0.375, cornerRadius: 0.03125 }, 1);
        compare(LaserCalls.defaultFactor(1), 0.01968);
        compare(p.lOffs, 0.03125 + 0.01968);
        compare(p.rOffs, 0.32406999999999997);
        p = LaserCalls.parameters({ toolID: 20113, radius: 5, cornerRadius: 5 }, 0);
        compare(p.rOffs, LaserCalls.magicNumber, "equal radii give no radius offset");
    }

    // ---- Brother, Fanuc, Mazak, Mitsubishi and Okuma ------------------------------------

    function test_fanucAndOkuma_data() {
        return [
            { tag: "end mill 20113 with cutting edges",
              tool: { toolID: 20113, radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1, hCode: 12, dCode: 32 },
              fanuc: "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1",
              okuma: "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1" },
            { tag: "end mill 20113 without D",
              tool: { toolID: 20113, radius: 5, cornerRadius: 0.5, hCode: 12 },
              fanuc: "G65 P9603 H12. D* B3. Z1. X4.",
              okuma: "CALL O9603 PH=12. PB=3. PZ=1. PX=4. " },
            { tag: "end mill 20111",
              tool: { toolID: 20111, radius: 6, cornerRadius: 0.4, hCode: 3, dCode: 3 },
              fanuc: "G65 P9603 H3. D3. B3. E1. X5.1",
              okuma: "CALL O9603 PH=3. PD=3. PB=3. PE=1. PX=5.1 " },
            { tag: "ball nose mill 20221 inch", unit: 1,
              tool: { toolID: 20221, radius: 0.25, wearToleranceL: inchWear, hCode: 7 },
              fanuc: "G65 P9603 H7. D* B1. E1. S0.000787402",
              okuma: "CALL O9603 PH=7. PB=1. PE=1. PS=0.000787402 " },
            { tag: "torus mill 20423 inch", unit: 1,
              tool: { toolID: 20423, radius: 0.375, cornerRadius: 0.03125, wearToleranceL: 0.00078, wearToleranceR: 0.00078,
                      numberCuttingEdges: 3, breakageToleranceR: 0.004, hCode: 21, dCode: 21 },
              fanuc: "G65 P9603 H21. D21. B1. Z0.03125 X0.32407 S0.00078 T0.00078 C3. Q0.004",
              okuma: "CALL O9603 PH=21. PD=21. PB=1. PZ=0.03125 PX=0.32407 PS=0.00078 PT=0.00078 PC=3. PQ=0.004" },
            { tag: "engraving mill 20810",
              tool: { toolID: 20810 },
              fanuc: "G65 P9603 H* D* B3. E1. X0.01",
              okuma: "CALL O9603 PB=3. PE=1. PX=0.01 " },
            { tag: "drill 10120",
              tool: { toolID: 10120, wearToleranceL: 0.02, hCode: 2 },
              fanuc: "G65 P9602 H2. D* B1. S0.02",
              okuma: "CALL O9602 PH=2. PB=1. PS=0.02" },
            { tag: "end mill 20131",
              tool: { toolID: 20131, breakageToleranceL: 0.1, hCode: 5, dCode: 5 },
              fanuc: "G65 P9608 H5. D5. M1. Q0.1",
              okuma: "CALL O9608 PH=5. PD=5. PM=1. PQ=0.1 " },
            { tag: "end mill 20132",
              tool: { toolID: 20132, radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1, hCode: 5, dCode: 5 },
              fanuc: "G65 P9605 H5. D5. C4. Q0.1 Z1. V0.",
              okuma: "CALL O9605 PH=5. PD=5. PC=4. PQ=0.1 PZ=1. PV=0." },
            { tag: "step drill 10432 inch", unit: 1,
              tool: { toolID: 10432, radius: 0.25, numberCuttingEdges: 2, breakageToleranceR: 0.004, hCode: 5 },
              fanuc: "G65 P9605 H5. D* C2. Q0.004 Z0.01968 V0.",
              okuma: "CALL O9605 PH=5. PC=2. PQ=0.004 PZ=0.01968 PV=0." },
            { tag: "torus mill 20432",
              tool: { toolID: 20432, radius: 8, cornerRadius: 2, numberCuttingEdges: 3, breakageToleranceR: 0.1, hCode: 11, dCode: 11 },
              fanuc: "G65 P9607 H11. D11. C3. Q0.1 X6. I0. J2. K90. V0. F100.",
              okuma: "CALL O9607 PH=11.  PD=11. PC=3. PQ=0.1 PX=6. PI=0. PJ=2. PK=90. PV=0. PF=100." },
            { tag: "ball nose mill 20232",
              tool: { toolID: 20232, radius: 5, numberCuttingEdges: 2, breakageToleranceR: 0.15, hCode: 11 },
              fanuc: "G65 P9607 H11. D* C2. Q0.15 I20. J5. K90. V0. F100.",
              okuma: "CALL O9607 PH=11. PC=2. PQ=0.15 PI=20. PJ=5. PK=90. PV=0. PF=100." },
            { tag: "reference tool 40100",
              tool: { toolID: 40100, radius: 3, cylinderHeight: 20, hCode: 1, dCode: 1 },
              fanuc: "G65 P9601 H1. D1. Z10. X2.5",
              okuma: "CALL O9601 PH=1. PD=1. PZ=10. PX=2.5" },
            { tag: "reference tool 40200",
              tool: { toolID: 40200, radius: 3, hCode: 1 },
              fanuc: "G65 P9601 H1. D* Z3.5",
              okuma: "CALL O9601 PH=1. PZ=3.5 " },
            { tag: "reference tool 40300",
              tool: { toolID: 40300 },
              fanuc: "G65 P9601 H* D* Z7. X6.3",
              okuma: "CALL O9601 PZ=7. PX=6.3" },
            // edge cases of the format
            { tag: "negative radius offset",
              tool: { toolID: 20111, radius: 0.5, cornerRadius: 0.3 },
              fanuc: "G65 P9603 H* D* B3. E1. X-0.3",
              okuma: "CALL O9603 PB=3. PE=1. PX=-0.3 " },
            { tag: "607 whole breakage tolerance",
              tool: { toolID: 20232, radius: 5, numberCuttingEdges: 2, breakageToleranceR: 1 },
              fanuc: "G65 P9607 H* D* C2. Q1. I20. J5. K90. V0. F100.",
              okuma: "CALL O9607 PC=2. PQ=1. PI=20. PJ=5. PK=90. PV=0. PF=100." },
            { tag: "607 torus mill equal radii: X0. and J written",
              tool: { toolID: 20432, radius: 0, cornerRadius: 0, dCode: 11 },
              fanuc: "G65 P9607 H* D11. X0. I0. J0. K90. V0. F100.",
              okuma: "CALL O9607  PD=11. PX=0. PI=0. PJ=0. PK=90. PV=0. PF=100." },
            { tag: "zero length offset is given",
              tool: { toolID: 20412, cornerRadius: 0 },
              fanuc: "G65 P9603 H* D* B3. E2. Z0.",
              okuma: "CALL O9603 PB=3. PE=2. PZ=0. " },
            { tag: "reference tool 40100 with zero cylinder height",
              tool: { toolID: 40100, radius: 3, cylinderHeight: 0 },
              fanuc: "G65 P9601 H* D* Z0. X2.5",
              okuma: "CALL O9601 PZ=0. PX=2.5" },
            { tag: "direct road 20211",
              tool: { toolID: 20211 },
              fanuc: "G65 P9603 H* D* B3. E1.",
              okuma: "CALL O9603 PB=3. PE=1. " },
            { tag: "608 without length tolerance",
              tool: { toolID: 10130 },
              fanuc: "G65 P9608 H* D* M1.",
              okuma: "CALL O9608 PM=1. " },
            { tag: "large whole offset written in full",
              tool: { toolID: 20412, cornerRadius: 1234567, hCode: 1 },
              fanuc: "G65 P9603 H1. D* B3. E2. Z1234567.",
              okuma: "CALL O9603 PH=1. PB=3. PE=2. PZ=1234567. " },
            { tag: "large fractional offset: plain text with its point",
              tool: { toolID: 20412, cornerRadius: 1234567.5, hCode: 1 },
              fanuc: "G65 P9603 H1. D* B3. E2. Z1234570.",
              okuma: "CALL O9603 PH=1. PB=3. PE=2. PZ=1234570. " },
            { tag: "almost whole offset keeps its point",
              tool: { toolID: 20412, cornerRadius: 2.8 - 0.8, hCode: 1 },
              fanuc: "G65 P9603 H1. D* B3. E2. Z2.",
              okuma: "CALL O9603 PH=1. PB=3. PE=2. PZ=2. " },
            { tag: "tiny tolerance without exponent",
              tool: { toolID: 20121, radius: 4, cornerRadius: 4, wearToleranceL: 0.00008, hCode: 1, dCode: 1 },
              fanuc: "G65 P9603 H1. D1. B1. E1. S0.00008",
              okuma: "CALL O9603 PH=1. PD=1. PB=1. PE=1. PS=0.00008 " }
        ];
    }
    function test_fanucAndOkuma(data) {
        compare(call(fanuc, data.tool, data.unit), data.fanuc, "Fanuc");
        compare(call(mazak, data.tool, data.unit), data.fanuc, "Mazak");
        compare(call(mitsubishi, data.tool, data.unit), data.fanuc, "Mitsubishi");
        compare(call(brother, data.tool, data.unit), data.fanuc.replace("G65 P9", "G65 P8"), "Brother");
        compare(call(okuma, data.tool, data.unit), data.okuma, "Okuma");
    }

    function test_brotherDrill() {
        compare(call(brother, { toolID: 10110, hCode: 2 }), "G65 P8602 H2. D* B3.");
        compare(call(okuma, { toolID: 10110, hCode: 2 }), "CALL O9602 PH=2. PB=3. ");
    }

    function test_breakageByLengthLogsRunOutTolerance() {
        testSupport.clearLog();
        call(fanuc, { toolID: 20131, breakageToleranceL: 0.1, hCode: 5, dCode: 5 });
        verify(testSupport.logContains("Test 0"));
        testSupport.clearLog();
        call(okuma, { toolID: 20131, breakageToleranceL: 0.1 });
        call(siemens, { toolID: 20131, breakageToleranceL: 0.1 });
        compare(testSupport.logCount("Test "), 0, "only the G65 family logs the run-out tolerance");
    }

    // ---- Siemens -------------------------------------------------------------------------

    function test_siemens_data() {
        return [
            { tag: "end mill 20113 with cutting edges",
              tool: { toolID: 20113, radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1 },
              text: "VL9903(3, , , 1, 4, , , 4, 0.1)" },
            { tag: "end mill 20113", tool: { toolID: 20113, radius: 5, cornerRadius: 0.5 }, text: "VL9903(3, , , 1, 4)" },
            { tag: "end mill 20111", tool: { toolID: 20111, radius: 6, cornerRadius: 0.4 }, text: "VL9903(3, 1, , , 5.1)" },
            { tag: "end mill 20112",
              tool: { toolID: 20112, radius: 6, cornerRadius: 0.4, numberCuttingEdges: 2, breakageToleranceR: 0.05 },
              text: "VL9903(3, 2, , 0.9, , , , 2, 0.05)" },
            { tag: "end mill 20112 run-out 0",
              tool: { toolID: 20112, radius: 6, cornerRadius: 0.4, numberCuttingEdges: 2 },
              text: "VL9903(3, 2, , 0.9, , , , 2)" },
            { tag: "end mill 20123",
              tool: { toolID: 20123, radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02, numberCuttingEdges: 4, breakageToleranceR: 0.1 },
              text: "VL9903(1, , , 1, 4, 0.02, , 4, 0.1)" },
            { tag: "end mill 20121 equal radii",
              tool: { toolID: 20121, radius: 4, cornerRadius: 4, wearToleranceL: 0.02 }, text: "VL9903(1, 1, , , , 0.02)" },
            { tag: "ball nose mill 20221 inch", unit: 1,
              tool: { toolID: 20221, radius: 0.25, wearToleranceL: inchWear }, text: "VL9903(1, 1, , , , 0.0007874015748031497)" },
            { tag: "ball nose mill 20222",
              tool: { toolID: 20222, radius: 4, wearToleranceR: 0.02 }, text: "VL9903(1, 2, , 4.5, , , 0.02)" },
            { tag: "ball nose mill 20211", tool: { toolID: 20211 }, text: "VL9903(3, 1, ,)" },
            { tag: "torus mill 20423 inch", unit: 1,
              tool: { toolID: 20423, radius: 0.375, cornerRadius: 0.03125, wearToleranceL: 0.00078, wearToleranceR: 0.00078,
                      numberCuttingEdges: 3, breakageToleranceR: 0.004 },
              text: "VL9903(1, , , 0.03125, 0.32406999999999997, 0.00078, 0.00078, 3, 0.004)" },
            { tag: "engraving mill 20810", tool: { toolID: 20810 }, text: "VL9903(3, 1, , , 0.01)" },
            { tag: "engraving mill 20820", tool: { toolID: 20820, wearToleranceL: 0.02 }, text: "VL9903(1, 1, , , 0.01, 0.02)" },
            { tag: "drill 10110", tool: { toolID: 10110 }, text: "VL9902(3)" },
            { tag: "drill 10120", tool: { toolID: 10120, wearToleranceL: 0.02 }, text: "VL9902(1, 0.02)" },
            { tag: "end mill 20131", tool: { toolID: 20131, breakageToleranceL: 0.1 }, text: "VL9908( , 1, 0.1)" },
            { tag: "end mill 20132",
              tool: { toolID: 20132, radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1 },
              text: "VL9905(4, 0.1, 1, 0)" },
            { tag: "step drill 10432 inch", unit: 1,
              tool: { toolID: 10432, numberCuttingEdges: 2, breakageToleranceR: 0.004, cornerRadius: 0 },
              text: "VL9905(2, 0.004, 0.01968, 0)" },
            { tag: "torus mill 20432",
              tool: { toolID: 20432, radius: 8, cornerRadius: 2, numberCuttingEdges: 3, breakageToleranceR: 0.1 },
              text: "VL9907(3, 0.1, 6, 0, 2, 90, 0, 100)" },
            { tag: "ball nose mill 20232",
              tool: { toolID: 20232, radius: 5, numberCuttingEdges: 2, breakageToleranceR: 0.15 },
              text: "VL9907(2, 0.15,  , 20, 5, 90, 0, 100)" },
            { tag: "reference tool 40100", tool: { toolID: 40100, radius: 3, cylinderHeight: 20 }, text: "VL9901( , , 10, 2.5)" },
            { tag: "reference tool 40100 inch", unit: 1,
              tool: { toolID: 40100, radius: 0.125, cylinderHeight: 0.75 }, text: "VL9901( , , 0.375, 0.10532)" },
            { tag: "reference tool 40200", tool: { toolID: 40200, radius: 3 }, text: "VL9901( , , 3.5)" },
            { tag: "reference tool 40300", tool: { toolID: 40300 }, text: "VL9901( , , 7, 6.3)" },
            // edge cases of the format
            { tag: "only the run-out tolerance",
              tool: { toolID: 20112, radius: 0.4, cornerRadius: 0.4, numberCuttingEdges: 0, breakageToleranceR: 0.3 },
              text: "VL9903(3, 2, , 0.9)" },
            { tag: "zero length offset is given", tool: { toolID: 20412, cornerRadius: 0 }, text: "VL9903(3, 2, , 0)" },
            { tag: "zero length offset before radius offset",
              tool: { toolID: 20413, radius: 4, cornerRadius: 0 }, text: "VL9903(3, , , 0, 3.5)" },
            { tag: "zero cylinder height", tool: { toolID: 40100, radius: 3, cylinderHeight: 0 }, text: "VL9901( , , 0, 2.5)" },
            { tag: "zero breakage tolerance still written", tool: { toolID: 10130 }, text: "VL9908( , 1, 0)" },
            { tag: "tiny list value without exponent",
              tool: { toolID: 20121, radius: 4, cornerRadius: 4, wearToleranceL: 1e-7 }, text: "VL9903(1, 1, , , , 0.0000001)" },
            { tag: "argument form without exponent",
              tool: { toolID: 20132, cornerRadius: 1234567, numberCuttingEdges: 1, breakageToleranceR: 0.00008 },
              text: "VL9905(1, 0.00008, 1234570, 0)" },
            { tag: "tool offset numbers take no part",
              tool: { toolID: 20111, radius: 6, cornerRadius: 0.4, hCode: 3, dCode: 4 }, text: "VL9903(3, 1, , , 5.1)" }
        ];
    }
    function test_siemens(data) {
        compare(call(siemens, data.tool, data.unit), data.text);
    }

    // Only the run-out tolerance given, with the page's own value (the tool object's zero rule
    // would clear it without cutting edges).
    function test_siemensOnlyLastListValue() {
        var p = LaserCalls.parameters({ toolID: 20112, radius: 0.4, cornerRadius: 0.4 }, 0);
        p.lOffs = LaserCalls.magicNumber;
        p.breakageToleranceR = 0.3;
        compare(LaserCalls.siemensCall(p), "VL9903(3, 2, , , , , , , 0.3)");
    }

    // ---- no text -------------------------------------------------------------------------

    function test_noCall_data() {
        return [
            { tag: "no control", control: -1, toolID: 20113 },
            { tag: "Heidenhain has no one-line call", control: 2, toolID: 20113 },
            { tag: "control outside the list", control: 7, toolID: 20113 },
            { tag: "identifier in no group, Fanuc", control: fanuc, toolID: 10431 },
            { tag: "identifier 0, Okuma", control: okuma, toolID: 0 },
            { tag: "identifier in no group, Siemens", control: siemens, toolID: 20631 }
        ];
    }
    function test_noCall(data) {
        compare(call(data.control, { toolID: data.toolID, radius: 5, cornerRadius: 0.5 }), "");
    }

    // ---- Heidenhain ----------------------------------------------------------------------

    function test_heidenhain_data() {
        return [
            { tag: "end mill wear 20123",
              tool: { toolID: 20123, radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02, wearToleranceR: 0.02 },
              probe: ["TCH PROBE 584", "Q350=1", "Q351=0", "Q352=0", "Q355=-1", "Q361=3", "Q362=0.01", "Q359=0", "Q360=0"],
              table: ["TOOL T.", "ROFFS=4", "LOFFS=1", "RTOL=0.02", "LTOL=0.02"] },
            { tag: "ball nose mill breakage 20232",
              tool: { toolID: 20232, radius: 4, numberCuttingEdges: 2, breakageToleranceR: 0.1 },
              probe: ["TCH PROBE 587", "Q358=0", "Q363=20", "Q364=90", "Q353=0", "Q354=100", "Q366=2", "Q367=-4",
                      "Q368=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "CUT=2", "RBREAK=0.1", "R2=4"] },
            { tag: "reference tool 40100",
              tool: { toolID: 40100, radius: 3, cylinderHeight: 20 },
              probe: ["TCH PROBE 581", "Q350=0", "Q361=3", "Q362=0.01"],
              table: ["TOOL T.", "DL= 20", "ROFFS=2.5", "LOFFS=10"] },
            { tag: "drill breakage by length 10130",
              tool: { toolID: 10130, breakageToleranceL: 0.1 },
              probe: ["TCH PROBE 586", "Q356=1", "Q357=0", "Q359=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "LBREAK=0.1"] },
            { tag: "end mill breakage by radius 20132",
              tool: { toolID: 20132, radius: 5, cornerRadius: 0.5, numberCuttingEdges: 4, breakageToleranceR: 0.1 },
              probe: ["TCH PROBE 585", "Q353=0", "Q354=100", "Q365=0", "Q368=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "LOFFS=1", "CUT=4", "RBREAK=0.1"] },
            { tag: "inch initial measurement with cutting edges", unit: 1,
              tool: { toolID: 20111, radius: 0.25, cornerRadius: 0.03125, numberCuttingEdges: 3, breakageToleranceR: 0.004 },
              probe: ["TCH PROBE 584", "Q350=3", "Q351=1", "Q352=1", "Q355=-1", "Q361=3", "Q362=0.0004", "Q359=0", "Q360=0"],
              table: ["TOOL T.", "ROFFS=0.19907", "CUT=3", "RBREAK=0.004"] },
            { tag: "inch breakage block carries no Q362", unit: 1,
              tool: { toolID: 20131, breakageToleranceL: 0.004 },
              probe: ["TCH PROBE 586", "Q356=1", "Q357=0", "Q359=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "LBREAK=0.004"] },
            { tag: "reference tool 40300 inch", unit: 1,
              tool: { toolID: 40300, radius: 3 },
              probe: ["TCH PROBE 581", "Q350=0", "Q361=3", "Q362=0.0004"],
              table: ["TOOL T.", "ROFFS=6.3", "LOFFS=7"] },
            { tag: "reference tool 40200 zero cylinder height",
              tool: { toolID: 40200, radius: 3 },
              probe: ["TCH PROBE 581", "Q350=0", "Q361=3", "Q362=0.01"],
              table: ["TOOL T.", "DL= 0", "ROFFS=0", "LOFFS=3.5"] },
            { tag: "drill initial measurement 10110",
              tool: { toolID: 10110 },
              probe: ["TCH PROBE 583", "Q350=3", "Q361=3", "Q362=0.01", "Q359=0"],
              table: ["TOOL T.", "ROFFS=0", "T-ANGLE=0"] },
            { tag: "torus mill breakage 20432",
              tool: { toolID: 20432, radius: 8, cornerRadius: 2 },
              probe: ["TCH PROBE 587", "Q358=6", "Q363=0", "Q364=90", "Q353=0", "Q354=100", "Q366=2", "Q367=-2",
                      "Q368=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "R2=2"] },
            { tag: "torus mill breakage with corner radius 0: Q367 without sign",
              tool: { toolID: 20432, radius: 8, cornerRadius: 0 },
              probe: ["TCH PROBE 587", "Q358=8", "Q363=0", "Q364=90", "Q353=0", "Q354=100", "Q366=2", "Q367=0",
                      "Q368=0", "Q375=0", "Q376=50"],
              table: ["TOOL T.", "R2=0"] },
            { tag: "engraving mill breakage 20830",
              tool: { toolID: 20830, wearToleranceL: 0.02 },
              probe: ["TCH PROBE 584", "Q350=1", "Q351=1", "Q352=0", "Q355=-1", "Q361=3", "Q362=0.01", "Q359=0", "Q360=0"],
              table: ["TOOL T.", "ROFFS=0.01", "LTOL=0.02"] },
            { tag: "identifier in no group",
              tool: { toolID: 0 },
              probe: ["TCH PROBE 584", "Q350=3", "Q351=0", "Q352=0", "Q355=-1", "Q361=3", "Q362=0.01", "Q359=0", "Q360=0"],
              table: ["TOOL T."] }
        ];
    }
    function test_heidenhain(data) {
        var p = LaserCalls.parameters(data.tool, data.unit || 0);
        compare(LaserCalls.heidenhainProbeRows(p), data.probe);
        compare(LaserCalls.heidenhainToolTableRows(p), data.table);
    }

    function test_heidenhainTexts() {
        var p = LaserCalls.parameters({ toolID: 20123, radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02,
                                        wearToleranceR: 0.02 }, 0);
        var probe = LaserCalls.heidenhainProbeRows(p);
        var table = LaserCalls.heidenhainToolTableRows(p);
        compare(CallText.heidenhainStoredText(probe, table),
                "G584 Q350=1 Q351=0 Q352=0 Q355=-1 Q361=3 Q362=0.01 Q359=0 Q360=0\n"
                + "TOOL T. ROFFS=4 LOFFS=1 RTOL=0.02 LTOL=0.02");
        compare(CallText.heidenhainShareText(probe, table),
                "TCH PROBE 584 ~\nQ350=1 ~\nQ351=0 ~\nQ352=0 ~\nQ355=-1 ~\nQ361=3 ~\nQ362=0.01 ~\nQ359=0 ~\nQ360=0"
                + "\n\n"
                + "TOOL T. ~\nROFFS=4 ~\nLOFFS=1 ~\nRTOL=0.02 ~\nLTOL=0.02");
        compare(CallText.heidenhainShareBlock([]), "");
        compare(CallText.heidenhainShareBlock(["TOOL T."]), "TOOL T.");
    }

    function test_heidenhainLogsBranch() {
        testSupport.clearLog();
        LaserCalls.heidenhainProbeRows(LaserCalls.parameters({ toolID: 20232 }, 0));
        verify(testSupport.logContains("Heidenhain: breakage detection 587"));
        LaserCalls.heidenhainProbeRows(LaserCalls.parameters({ toolID: 10130 }, 0));
        compare(testSupport.logCount("Heidenhain: breakage detection"), 2);
        LaserCalls.heidenhainProbeRows(LaserCalls.parameters({ toolID: 20113 }, 0));
        verify(testSupport.logContains("Heidenhain: initial or wear measurement or calibration tools"));
    }
}
