import QtQuick 2.15
import QtTest 1.2

// The one-dimensional input form in the real main window: which rows a road shows, and what Done
// stores in toolZProbe and hands to the cycle page, also with a default control.
TestCase {
    id: testCase
    name: "ToolSettingForms"
    when: windowShown

    ToolSettingWorkflow { id: flow; test: testCase }

    readonly property var rowNames: ["inputRadius", "inputCornerRadius", "inputWearToleranceLPane",
                                     "inputBreakageToleranceLPane", "inputTemperatureCompensation"]

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        testSupport.clearLog()
    }

    function shownRows(form) {
        return rowNames.filter(function (name) { return flow.field(form, name).visible })
    }

    // Road, control and unit; what is typed; the rows shown; what Done stores.
    function test_done_data() {
        return [
            { tag: "end mill initial, decimal comma", control: 2, unit: 0, tool: 20100, m: 10,
              typed: { textFieldRadius: "12,5", textFieldH: "5" }, rows: ["inputRadius"],
              header: "End mill, Initial measurement",
              stored: { radius: 12.5, h: 5, d: 5 }, flag: false },
            { tag: "torus wear, defaults in mm", control: 2, unit: 0, tool: 20400, m: 20,
              typed: { textFieldRadius: "20", textFieldD: "3" }, rows: ["inputRadius", "inputCornerRadius", "inputWearToleranceLPane"],
              header: "Torus mill, Wear measurement",
              stored: { radius: 20, cornerRadius: 0, wearToleranceL: 0.02, h: 3, d: 3 },
              texts: { textFieldWearToleranceL: "0.02", textFieldH: "3" }, flag: false },
            { tag: "facing mill breakage, inch", control: 0, unit: 1, tool: 20600, m: 30,
              typed: { textFieldRadius: "2", textFieldCornerRadius: "0.5", textFieldH: "4", textFieldD: "6" },
              rows: ["inputRadius", "inputCornerRadius", "inputBreakageToleranceLPane"],
              stored: { radius: 2, cornerRadius: 0.5, breakageToleranceL: 0.0196, h: 4, d: 6 },
              texts: { textFieldBreakageToleranceL: "0.0196" }, flag: false },
            { tag: "drill wear, inch default", control: 4, unit: 1, tool: 10100, m: 20,
              typed: { textFieldH: "1" }, rows: ["inputWearToleranceLPane"],
              stored: { wearToleranceL: 0.00078, h: 1, d: 1 }, texts: { textFieldWearToleranceL: "0.00078" }, flag: false },
            { tag: "tap breakage, Siemens keeps the tool's codes", control: 7, unit: 0, tool: 10200, m: 30,
              typed: { textFieldBreakageToleranceL: "0.3" }, rows: ["inputBreakageToleranceLPane"],
              stored: { breakageToleranceL: 0.3, h: 55, d: 66 }, flag: false },
            { tag: "engraving breakage, Heidenhain, mm default", control: 3, unit: 0, tool: 20800, m: 30,
              typed: {}, rows: ["inputBreakageToleranceLPane"], stored: { breakageToleranceL: 0.5, h: 55, d: 66 }, flag: false },
            { tag: "TC compare, inch, Heidenhain", control: 3, unit: 1, tool: 40600,
              typed: {}, rows: ["inputTemperatureCompensation"], header: "TC-Compare measurement",
              stored: { tcTolerance: 0.00787, h: 55, d: 66 }, flag: false },
            { tag: "TC compare, Okuma without offsets", control: 6, unit: 0, tool: 40600,
              typed: {}, rows: ["inputTemperatureCompensation"], stored: { tcTolerance: 0.2, h: 0, d: 0 }, flag: true },
            { tag: "Okuma, ticked, H only", control: 6, unit: 0, tool: 10100, m: 20, tick: true,
              typed: { textFieldH: "12" }, rows: ["inputWearToleranceLPane"],
              stored: { wearToleranceL: 0.02, h: 12, d: 12 }, flag: true },
            { tag: "Okuma, ticked, both", control: 6, unit: 0, tool: 10100, m: 20, tick: true,
              typed: { textFieldH: "3", textFieldD: "4" }, rows: ["inputWearToleranceLPane"],
              stored: { h: 3, d: 4 }, flag: false },
            { tag: "Okuma, typed then unticked: not counted", control: 6, unit: 0, tool: 10100, m: 20, tick: true, untick: true,
              typed: { textFieldH: "3", textFieldD: "4" }, rows: ["inputWearToleranceLPane"],
              stored: { h: 0, d: 0 }, flag: true }
        ]
    }

    function test_done(data) {
        var form = flow.openInputRoad(data.control, data.unit, data.tool, data.m)
        compare(form.titleName, "Input")
        if (data.header)
            compare(flow.field(form, "headerLine").text, data.header)
        compare(shownRows(form), data.rows)
        var box = flow.field(form, "checkBoxHD")
        compare(box.visible, data.control === 6)
        compare(flow.field(form, "textFieldH").visible, data.control !== 3 && data.control !== 7 && data.control !== 6)
        if (data.tick)
            box.checked = true
        for (var name in data.typed)
            compare(flow.type(form, name, data.typed[name]), data.typed[name])
        if (data.untick)
            box.checked = false

        toolZProbe.setHCode(55)
        toolZProbe.setDCode(66)
        var cycleLoader = flow.loader("loaderZProbeCyclePage")
        cycleLoader.noOptionalHDParams = !data.flag   // Done writes the flag either way
        flow.done(form)
        verify(flow.cyclePage(), "Done opens the cycle page")
        compare(flow.topPage(), flow.cyclePage())
        var s = data.stored
        var getters = { radius: "getRadius", cornerRadius: "getCornerRadius", wearToleranceL: "getWearToleranceL",
                        breakageToleranceL: "getBreakageToleranceL", tcTolerance: "getTCTolerance",
                        h: "getHCode", d: "getDCode" }
        for (var key in s)
            compare(toolZProbe[getters[key]](), s[key], key)
        compare(cycleLoader.noOptionalHDParams, data.flag)
        compare(flow.cyclePage().noOptionalHDParams, data.flag)
        compare(testSupport.logContains("No H-D-Params are set"), data.flag)
        for (var field in (data.texts || {}))
            compare(flow.field(form, field).text, data.texts[field], field)
    }

    // With a default control the form takes it from the settings, unshifted.
    function test_defaultControl() {
        flow.reset()
        flow.useDefaultControl(6, 1)
        flow.chooseSeries(flow.series1D)
        flow.tapTool(10200)
        flow.tapMeasurement(20)
        var form = flow.inputPage()
        compare(form.controlIndex, 6)
        verify(flow.field(form, "checkBoxHD").visible)
        compare(flow.field(form, "textFieldWearToleranceL").placeholderText, "0.00078")
        compare(myApp.currentStepNr, 4)
    }
}
