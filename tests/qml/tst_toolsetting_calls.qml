import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/CallText.js" as CallText
import "qrc:/qml/ToolSettingCalls.js" as Calls

// Call texts of the one-dimensional tool-setting probes: tool data in, exact call text out.
TestCase {
    name: "ToolSettingCalls"

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int heidenhain: 3
    readonly property int mazak: 4
    readonly property int mitsubishi: 5
    readonly property int okuma: 6
    readonly property int siemens: 7

    // The values of the cycle page for a tool record, its radius offset derived as the page does.
    function params(tool, unit) {
        var t = {}
        for (var key in tool)
            t[key] = tool[key]
        t.rOffs = Calls.radiusOffset1D(t.toolID, t.radius || 0, t.cornerRadius || 0)
        t.measuringMode = toolZProbe.getMeasuringMode(t.toolID)
        return Calls.parameters(t, unit || 0)
    }

    function call(control, tool) {
        return Calls.callText1D(control, params(tool))
    }

    // ---- radius offset -------------------------------------------------------------------

    function test_radiusOffset_data() {
        return [
            { tag: "end mill radius 9", id: 20110, r: 9, c: 0, offs: 0 },
            { tag: "end mill radius 9.5", id: 20110, r: 9.5, c: 0, offs: 9.5 },
            { tag: "end mill ignores the corner radius", id: 20120, r: 12, c: 5, offs: 12 },
            { tag: "torus wear difference 8", id: 20420, r: 20, c: 12, offs: 0 },
            { tag: "torus wear difference 20", id: 20420, r: 25, c: 5, offs: 20 },
            { tag: "drill wear", id: 10120, r: 10, c: 0, offs: 10 },
            { tag: "inch keeps the threshold 9", id: 20110, r: 5, c: 0, offs: 0 },
            { tag: "written 9 counts as 9", id: 20410, r: 16.1, c: 7.1, offs: 0 },
            { tag: "just above 9", id: 20410, r: 16.2, c: 7.1, offs: 16.2 - 7.1 }
        ]
    }
    function test_radiusOffset(data) {
        compare(Calls.radiusOffset1D(data.id, data.r, data.c), data.offs)
    }

    // ---- one-line calls ------------------------------------------------------------------

    function test_call_data() {
        return [
            { tag: "Brother drill initial: two blanks before B0.", control: brother,
              tool: { toolID: 10110, hCode: 5, dCode: 5 }, text: "G65 P8915 H5. D5.  B0." },
            { tag: "Fagor drill initial, no H", control: fagor,
              tool: { toolID: 10110, hCode: 0, dCode: 3 }, text: "#PCALL 19915.nc H* D3. B0." },
            { tag: "Okuma drill initial without offsets", control: okuma,
              tool: { toolID: 10110 }, text: "CALL O9915 PB=0." },
            { tag: "Mitsubishi tap breakage, no D", control: mitsubishi,
              tool: { toolID: 10230, hCode: 12, dCode: 0, breakageToleranceL: 0.5 }, text: "G65 P9915 H12. D* B2. Q0.5" },
            { tag: "Okuma drill wear", control: okuma,
              tool: { toolID: 10120, hCode: 7, dCode: 7, wearToleranceL: 0.02 }, text: "CALL O9915 PH=7. PD=7. PB=1. PQ=0.02" },
            { tag: "Brother torus initial", control: brother,
              tool: { toolID: 20410, hCode: 1, dCode: 1, radius: 25, cornerRadius: 5 }, text: "G65 P8915 H1. D1. B0. R20." },
            { tag: "Brother torus initial, offset written 9", control: brother,
              tool: { toolID: 20410, hCode: 1, dCode: 1, radius: 16.1, cornerRadius: 7.1 }, text: "G65 P8915 H1. D1. B0. R0." },
            { tag: "Fanuc end mill wear", control: fanuc,
              tool: { toolID: 20120, hCode: 3, dCode: 4, wearToleranceL: 0.02, radius: 20 },
              text: "G65 P9915 H3. D4. B1. Q0.02 R20." },
            { tag: "Fanuc facing mill wear, whole tolerance", control: fanuc,
              tool: { toolID: 20620, hCode: 10, dCode: 11, wearToleranceL: 1, radius: 50, cornerRadius: 10 },
              text: "G65 P9915 H10. D11. B1. Q1. R40." },
            { tag: "Fagor ball nose wear", control: fagor,
              tool: { toolID: 20220, hCode: 1, dCode: 2, wearToleranceL: 0.0197, radius: 6.35 },
              text: "#PCALL 19915.nc H1. D2. B1. Q0.0197 R0." },
            { tag: "Fanuc six significant digits", control: fanuc,
              tool: { toolID: 20130, hCode: 1, dCode: 1, breakageToleranceL: 1.23456789, radius: 12.3456789 },
              text: "G65 P9915 H1. D1. B2. Q1.23457 R12.3457" },
            { tag: "Okuma end mill breakage ends with a blank", control: okuma,
              tool: { toolID: 20130, breakageToleranceL: 0.5, radius: 5 }, text: "CALL O9915 PB=2. PQ=0.5 PR=0. " },
            { tag: "Mazak TC reference without offsets", control: mazak,
              tool: { toolID: 40500 }, text: "G65 P9914 H* D* B1." },
            { tag: "Okuma calibrate with H only", control: okuma,
              tool: { toolID: 40400, hCode: 4 }, text: "CALL O9914 PH=4. PB=0." },
            { tag: "Fagor TC compare", control: fagor,
              tool: { toolID: 40600, hCode: 2, dCode: 2, tcTolerance: 0.2 }, text: "#PCALL 19914.nc H2. D2. B2. U0.2" },
            { tag: "Okuma TC compare, whole tolerance", control: okuma,
              tool: { toolID: 40600, tcTolerance: 1 }, text: "CALL O9914 PB=2. PU=1." },
            { tag: "Siemens drill initial", control: siemens, tool: { toolID: 10110, hCode: 5 }, text: "VZ9915(0)" },
            { tag: "Siemens drill breakage", control: siemens,
              tool: { toolID: 10130, breakageToleranceL: 0.5 }, text: "VZ9915(2, 0.5)" },
            { tag: "Siemens end mill wear", control: siemens,
              tool: { toolID: 20120, wearToleranceL: 0.02, radius: 20 }, text: "VZ9915(1, 0.02, 20)" },
            { tag: "Siemens facing mill initial: blank value", control: siemens,
              tool: { toolID: 20610, radius: 30, cornerRadius: 5 }, text: "VZ9915(0,  , 25)" },
            { tag: "Siemens calibrate", control: siemens, tool: { toolID: 40400 }, text: "VZ9914(0)" },
            { tag: "Siemens TC reference", control: siemens, tool: { toolID: 40500 }, text: "VZ9914(1)" },
            { tag: "Siemens TC compare", control: siemens,
              tool: { toolID: 40600, tcTolerance: 0.2 }, text: "VZ9914(2, 0.2)" },
            { tag: "Mitsubishi engraving breakage, tiny tolerance without exponent", control: mitsubishi,
              tool: { toolID: 20830, hCode: 2, breakageToleranceL: 0.00005 }, text: "G65 P9915 H2. D* B2. Q0.00005" },
            { tag: "Siemens tiny tolerance without exponent", control: siemens,
              tool: { toolID: 20820, wearToleranceL: 0.00008 }, text: "VZ9915(1, 0.00008)" },
            { tag: "Brother wear tolerance 2.8-0.8 carries its point", control: brother,
              tool: { toolID: 20420, hCode: 1, dCode: 1, wearToleranceL: 2.8 - 0.8, radius: 30, cornerRadius: 5 },
              text: "G65 P8915 H1. D1. B1. Q2. R25." },
            { tag: "large offset written in full", control: fanuc,
              tool: { toolID: 20110, hCode: 1, dCode: 1, radius: 1234567 }, text: "G65 P9915 H1. D1. B0. R1234567." },
            { tag: "Fagor H 999", control: fagor,
              tool: { toolID: 10220, hCode: 999, dCode: 999, wearToleranceL: 0.02 },
              text: "#PCALL 19915.nc H999. D999. B1. Q0.02" }
        ]
    }
    function test_call(data) {
        compare(call(data.control, data.tool), data.text)
    }

    // Outside the table of calls: no control, Heidenhain, an identifier of no group.
    function test_noCall_data() {
        return [
            { tag: "no control", control: -1, id: 10110 },
            { tag: "index past the list", control: 8, id: 10110 },
            { tag: "Heidenhain has lists instead", control: heidenhain, id: 10110 },
            { tag: "3D identifier, Fanuc", control: fanuc, id: 20111 },
            { tag: "3D identifier, Fagor", control: fagor, id: 20111 },
            { tag: "3D identifier, Okuma", control: okuma, id: 20111 },
            { tag: "3D identifier, Siemens", control: siemens, id: 20111 },
            { tag: "no tool", control: brother, id: 0 }
        ]
    }
    function test_noCall(data) {
        compare(call(data.control, { toolID: data.id, hCode: 1, dCode: 1 }), "")
    }

    // Fanuc to Brother changes only the digit after "G65 P", for every group.
    function test_brotherDigit_data() {
        return [10110, 10130, 20210, 20420, 40400, 40600].map(function (id) {
            return { tag: String(id), id: id }
        })
    }
    function test_brotherDigit(data) {
        var tool = { toolID: data.id, hCode: 3, dCode: 4, radius: 20, cornerRadius: 2, wearToleranceL: 0.02,
                     breakageToleranceL: 0.5, tcTolerance: 0.2 }
        var fanucText = call(fanuc, tool)
        verify(fanucText.indexOf("G65 P9") === 0, fanucText)
        compare(call(brother, tool), "G65 P8" + fanucText.slice(6))
        compare(call(mazak, tool), fanucText)
        compare(call(mitsubishi, tool), fanucText)
    }

    function test_families() {
        compare([0, 1, 2, 3, 4, 5, 6, 7, -1].map(Calls.callFamily),
                ["g65", "fagor", "g65", "heidenhain", "g65", "g65", "okuma", "siemens", ""])
        compare(Calls.g65CycleNumber(brother), 8)
        compare(Calls.g65CycleNumber(mitsubishi), 9)
    }

    // ---- Heidenhain ----------------------------------------------------------------------

    function test_heidenhain_data() {
        return [
            { tag: "torus wear, mm", unit: 0,
              tool: { toolID: 20420, radius: 20, cornerRadius: 2, wearToleranceL: 0.02 },
              probe: ["TCH PROBE 562", "Q350=1", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=18", "LTOL=0.02"] },
            { tag: "TC compare, inch", unit: 1, tool: { toolID: 40600, tcTolerance: 0.00787 },
              probe: ["TCH PROBE 561", "Q350=1", "Q361=3", "Q362=0.0004", "Q352=0"],
              table: ["TOOL T.", "ROFFS=0", "LTOL=0.00787"] },
            { tag: "calibrate, mm", unit: 0, tool: { toolID: 40400 },
              probe: ["TCH PROBE 561", "Q350=0", "Q361=3", "Q362=0.01", "Q352=0"], table: ["TOOL T.", "ROFFS=0", "LTOL=0"] },
            { tag: "TC reference", unit: 0, tool: { toolID: 40500, tcTolerance: 0.3 },
              probe: ["TCH PROBE 561", "Q350=0", "Q361=3", "Q362=0.01", "Q352=0"], table: ["TOOL T.", "ROFFS=0", "LTOL=0.3"] },
            { tag: "drill breakage", unit: 0, tool: { toolID: 10130, breakageToleranceL: 0.5, radius: 3 },
              probe: ["TCH PROBE 562", "Q350=2", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=0", "LBREAK=0.5"] },
            { tag: "end mill initial", unit: 0, tool: { toolID: 20110, radius: 12 },
              probe: ["TCH PROBE 562", "Q350=0", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=12", "LTOL=0"] },
            { tag: "six significant digits", unit: 0, tool: { toolID: 20110, radius: 12.345678 },
              probe: ["TCH PROBE 562", "Q350=0", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=12.3457", "LTOL=0"] },
            { tag: "no exponent", unit: 0, tool: { toolID: 20120, radius: 1234567, wearToleranceL: 0.00005 },
              probe: ["TCH PROBE 562", "Q350=1", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=1234570", "LTOL=0.00005"] },
            { tag: "identifier of no group", unit: 0, tool: { toolID: 20111, radius: 20 },
              probe: ["TCH PROBE 562", "Q350=0", "Q361=3", "Q362=0.01"], table: ["TOOL T.", "ROFFS=20", "LTOL=0"] }
        ]
    }
    function test_heidenhain(data) {
        var p = params(data.tool, data.unit)
        compare(Calls.heidenhainProbeRows1D(p), data.probe)
        compare(Calls.heidenhainToolTableRows1D(p), data.table)
    }

    // The lists as they are shared and stored.
    function test_heidenhainTexts() {
        var p = params({ toolID: 20420, radius: 20, cornerRadius: 2, wearToleranceL: 0.02 }, 0)
        var probe = Calls.heidenhainProbeRows1D(p)
        var table = Calls.heidenhainToolTableRows1D(p)
        compare(CallText.heidenhainShareText(probe, table),
                "TCH PROBE 562 ~\nQ350=1 ~\nQ361=3 ~\nQ362=0.01\n\nTOOL T. ~\nROFFS=18 ~\nLTOL=0.02")
        compare(CallText.heidenhainStoredText(probe, table), "G562 Q350=1 Q361=3 Q362=0.01\nTOOL T. ROFFS=18 LTOL=0.02")
        compare(CallText.heidenhainShareBlock(["TOOL T.", "ROFFS=0", "LTOL=0"]), "TOOL T. ~\nROFFS=0 ~\nLTOL=0")
        compare(CallText.heidenhainShareBlock([]), "")
        compare(CallText.heidenhainStoredText(["TCH PROBE 561"], ["TOOL T."]), "G561\nTOOL T.")
        compare(CallText.heidenhainStoredText(["Q1", "TCH PROBE 2", "TCH PROBE 3"], ["TOOL T."]),
                "Q1 G2 TCH PROBE 3\nTOOL T.")
    }
}
