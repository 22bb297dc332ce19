import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// The three-dimensional input form in the real main window: which rows each road shows, what
// Done writes into toolZProbe and hands to the cycle page, and what it refuses.
TestCase {
    id: testCase
    name: "ToolSetting3DForm"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    readonly property int fanuc: 2
    readonly property int heidenhain: 3
    readonly property int okuma: 6
    readonly property int siemens: 7

    property var host: null
    property var form: null

    readonly property var rowNames: ["inputRadius", "inputCornerRadius", "inputWearToleranceLPane",
        "inputWearToleranceRPane", "inputBreakageToleranceLPane", "inputBreakageToleranceRPane",
        "inputTemperatureCompensation", "inputAxialPosRadius"]

    function cleanup() {
        form = null
        host = null
        app.stop()
        toolZProbe.setNr(0)
        toolZProbe.setMeasurementNr(0)
        toolZProbe.setControlIndex(-1)
        toolZProbe.setDefaults()
    }

    // Opens the form as the measurement page does, for a tool, measurement and control.
    function openForm(control, toolNr, measurementNr, settingsValues, hostFlag) {
        app.start(true, settingsValues)
        host = app.open(app.window.indexToolSettingProbe)
        toolZProbe.setDefaults()
        toolZProbe.setControlIndex(control)
        toolZProbe.setNr(toolNr)
        toolZProbe.setMeasurementNr(measurementNr)
        toolZProbe.setName(myApp.getToolName(toolNr))
        app.find("loaderZProbe3DCyclePage").noOptionalHDParams = hostFlag === true
        var loader = app.find("loaderZProbe3DInputPage")
        loader.active = true
        form = loader.item
        waitShown(form)
        return form
    }

    function waitShown(item) {
        tryVerify(function () { return item.StackView.status === StackView.Active && !item.StackView.view.busy },
                  3000, "the page comes to rest on its stack")
    }

    function field(name) {
        var item = findChild(form, name)
        verify(item, name)
        return item
    }

    function shownRows() {
        var shown = []
        for (var i = 0; i < rowNames.length; ++i)
            if (field(rowNames[i]).visible)
                shown.push(rowNames[i])
        return shown
    }

    // Presses Done and returns the cycle page it opened.
    function done() {
        verify(field("buttonDone").enabled, "Done is enabled")
        mouseClick(field("buttonDone"))
        var loader = app.find("loaderZProbe3DCyclePage")
        tryVerify(function () { return loader.active && loader.item }, 3000, "Done opens the cycle page")
        waitShown(loader.item)
        return loader.item
    }

    function test_rowsOfEachRoad_data() {
        var R = "inputRadius", C = "inputCornerRadius", WL = "inputWearToleranceLPane",
            WR = "inputWearToleranceRPane", BL = "inputBreakageToleranceLPane", BR = "inputBreakageToleranceRPane",
            TC = "inputTemperatureCompensation", AX = "inputAxialPosRadius"
        return [
            { tag: "drill wear", tool: 10100, m: 20, rows: [WL], radius: false },
            { tag: "tap breakage", tool: 10200, m: 30, rows: [BL], radius: false },
            { tag: "engraving mill wear", tool: 20800, m: 20, rows: [WL], radius: false },
            { tag: "end mill initial L", tool: 20100, m: 11, rows: [R, C], radius: true },
            { tag: "torus mill initial L+R", tool: 20400, m: 13, rows: [R, C], radius: true },
            { tag: "facing mill wear L", tool: 20600, m: 21, rows: [R, C, WL], radius: true },
            { tag: "end mill wear L+R", tool: 20100, m: 23, rows: [R, C, WL, WR], radius: true },
            { tag: "torus mill breakage L", tool: 20400, m: 33, rows: [R, C, BL], radius: true },
            { tag: "facing mill breakage L+R", tool: 20600, m: 34, rows: [R, C, BL, BR], radius: true },
            { tag: "ball nose initial L+R", tool: 20200, m: 13, rows: [R], radius: true },
            { tag: "ball nose wear L", tool: 20200, m: 21, rows: [WL], radius: false },
            { tag: "ball nose wear L+R", tool: 20200, m: 23, rows: [R, WL, WR], radius: true },
            { tag: "ball nose breakage L", tool: 20200, m: 33, rows: [BL], radius: false },
            { tag: "ball nose breakage L+R", tool: 20200, m: 34, rows: [R, BL, BR], radius: true },
            { tag: "calibrate", tool: 40400, m: 0, rows: [AX], radius: false },
            { tag: "TC reference", tool: 40500, m: 0, rows: [AX], radius: false },
            { tag: "TC compare", tool: 40600, m: 0, rows: [TC, AX], radius: false }
        ]
    }
    function test_rowsOfEachRoad(data) {
        openForm(siemens, data.tool, data.m)
        compare(shownRows(), data.rows)
        compare(field("buttonDone").enabled, !data.radius, "an empty radius keeps Done dimmed")
        var header = findChild(form, "headerLine").text
        compare(header, data.m === 0 ? myApp.getToolName(data.tool)
                                     : myApp.getToolName(data.tool) + ", " + myApp.getMeasurementName(data.tool + data.m))
    }

    // Placeholders by unit; empty fields take them at Done.
    function test_defaults_data() {
        return [
            { tag: "metric, wear", unit: 0, tool: 20100, m: 23,
              fields: { textFieldWearToleranceL: "0.02", textFieldWearToleranceR: "0.02" } },
            { tag: "inch, wear", unit: 1, tool: 20100, m: 23,
              fields: { textFieldWearToleranceL: "0.00078", textFieldWearToleranceR: "0.00078" } },
            { tag: "metric, breakage", unit: 0, tool: 20600, m: 34,
              fields: { textFieldBreakageToleranceL: "0.5", textFieldBreakageToleranceR: "0.1" } },
            { tag: "inch, breakage", unit: 1, tool: 20600, m: 34,
              fields: { textFieldBreakageToleranceL: "0.0197", textFieldBreakageToleranceR: "0.004" } },
            { tag: "metric, TC compare", unit: 0, tool: 40600, m: 0,
              fields: { textFieldTemperatureCompensation: "0.1", textFieldAxialPosRadius: "0" } },
            { tag: "inch, TC compare", unit: 1, tool: 40600, m: 0,
              fields: { textFieldTemperatureCompensation: "0.004", textFieldAxialPosRadius: "0" } }
        ]
    }
    function test_defaults(data) {
        openForm(siemens, data.tool, data.m, { indexOfMeasurement: data.unit })
        var unitText = data.unit > 0 ? "inch" : "mm"
        verify(findChild(form, "inputRadius").label.indexOf("[" + unitText + "]") > 0, "the unit in the labels")
        for (var name in data.fields)
            compare(field(name).placeholderText, data.fields[name], name)
        field("textFieldRadius").text = "5"
        field("textFieldCornerRadius").text = "1"
        done()
        for (var n in data.fields)
            compare(field(n).text, data.fields[n], n + " holds its default after Done")
    }

    function test_doneWritesTheTool() {
        openForm(fanuc, 20400, 23)
        field("textFieldRadius").text = "5"
        field("textFieldCornerRadius").text = "1"
        verify(!field("buttonDone").enabled, "Fanuc needs H or D")
        field("textFieldH").text = "3"
        var cycle = done()
        compare(field("textFieldWearToleranceL").text, "0.02")
        compare(field("textFieldWearToleranceR").text, "0.02")
        compare(toolZProbe.getRadius(), 5)
        compare(toolZProbe.getCornerRadius(), 1)
        compare(toolZProbe.getWearToleranceL(), 0.02)
        compare(toolZProbe.getWearToleranceR(), 0.02)
        compare(toolZProbe.getHCode(), 3)
        compare(toolZProbe.getDCode(), 3)
        compare(app.find("loaderZProbe3DCyclePage").noOptionalHDParams, false)
        compare(cycle.cycleText.text, "G65 P9913 H3. D3. B1. Z1. R4. Q0.02 W0.02")
    }

    // Okuma with the optional box left unticked: defaults written, no numbers, the flag handed on.
    function test_okumaWithoutNumbers() {
        testSupport.clearLog()
        openForm(okuma, 40600, 0)
        verify(field("toolOffsets").checkHDPane.visible)
        var cycle = done()
        compare(field("textFieldTemperatureCompensation").text, "0.1")
        compare(field("textFieldAxialPosRadius").text, "0")
        compare(toolZProbe.getTCTolerance(), 0.1)
        compare(toolZProbe.getAxialPosRadius(), 0)
        compare(toolZProbe.getHCode(), 0)
        compare(toolZProbe.getDCode(), 0)
        verify(app.find("loaderZProbe3DCyclePage").noOptionalHDParams)
        verify(cycle.noOptionalHDParams)
        verify(testSupport.logContains("No H-D-Params are set"))
        compare(cycle.cycleText.text, "CALL O9911 PB=2. PU=0.1 PZ=0.")
    }

    // Numbers typed while the optional entry was open count only while it is ticked.
    function test_okumaNumbersOnlyWhileTicked() {
        openForm(okuma, 20800, 30)
        field("checkBoxHD").checked = true
        field("textFieldH").text = "12"
        field("checkBoxHD").checked = false
        var cycle = done()
        compare(toolZProbe.getHCode(), 0)
        compare(toolZProbe.getDCode(), 0)
        verify(cycle.noOptionalHDParams)
        compare(cycle.cycleText.text, "CALL O9912 PB=2. PQ=0.5")
    }

    // A Done that gives both numbers clears a flag left by an earlier road.
    function test_okumaFlagClearedWithNumbers() {
        openForm(okuma, 10100, 20, undefined, true)
        field("checkBoxHD").checked = true
        field("textFieldH").text = "12"
        field("textFieldD").text = "3"
        var cycle = done()
        compare(app.find("loaderZProbe3DCyclePage").noOptionalHDParams, false)
        compare(cycle.cycleText.text, "CALL O9912 PH=12. PD=3. PB=1. PQ=0.02")
    }

    function test_heidenhainAndSiemensKeepTheCodes_data() {
        return [ { tag: "Heidenhain", control: heidenhain }, { tag: "Siemens", control: siemens } ]
    }
    function test_heidenhainAndSiemensKeepTheCodes(data) {
        openForm(data.control, 20200, 33)
        toolZProbe.setHCode(7)
        verify(!field("toolOffsets").checkHDPane.visible)
        tryCompare(field("toolOffsets").inputHDPane, "height", 0)
        verify(field("buttonDone").enabled)
        done()
        compare(toolZProbe.getHCode(), 7)
        compare(toolZProbe.getBreakageToleranceL(), 0.5)
    }

    // A radius typed with a comma is read as a decimal number; the fields refuse what cannot
    // become a number.
    function test_fieldsAndComma() {
        openForm(siemens, 20100, 13)
        var radius = field("textFieldRadius")
        app.window.requestActivate()
        tryVerify(function () { return app.window.active })
        mouseClick(radius)
        keyClick(Qt.Key_Minus)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_Comma)
        keyClick(Qt.Key_5)
        compare(radius.text, "12,5")
        field("textFieldCornerRadius").text = "0.5"
        var cycle = done()
        compare(toolZProbe.getRadius(), 12.5)
        compare(cycle.cycleText.text, "VZ9913(0,  ,  , 0.5, 12)")
    }
}
