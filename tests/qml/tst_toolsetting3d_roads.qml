import QtQuick 2.15
import QtTest 1.2

// The three-dimensional tool-setting roads through the real main window and host: what the
// measurement page stores and opens, the roads of the initial measurements with the step counts of
// the short roads and their restores, and a road from the tool to the call through the form. The
// wear and breakage roads are in tst_toolsetting3d_roads_wear.qml.
TestCase {
    id: testCase
    name: "ToolSetting3DRoads"
    when: windowShown

    ToolSettingWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    // The roads of the initial measurements, each without and with a default control.
    function test_roads_data() {
        return [
            { tag: "drill initial", tool: 10100, group: "initial", to: "loaderZProbe3DCyclePage", id: 10110, steps: [5, 4] },
            { tag: "tap initial", tool: 10200, group: "initial", to: "loaderZProbe3DCyclePage", id: 10210, steps: [5, 4] },
            { tag: "engraving initial", tool: 20800, group: "initial", to: "loaderZProbe3DCyclePage", id: 20810, steps: [5, 4] },
            { tag: "ball nose initial L", tool: 20200, group: "initial", row: 0, to: "loaderZProbe3DCyclePage", id: 20211,
              steps: [5, 4] },
            { tag: "ball nose initial L+R", tool: 20200, group: "initial", row: 1, to: "loaderZProbe3DInputPage",
              id: 20213, steps: [6, 5] }
        ]
    }
    function test_roads(data) {
        flow.checkRoad3D(data)
    }

    readonly property int fanucIndex: 2

    function test_measurementPage() {
        var pageItem = flow.openMeasurementPage3D(fanucIndex, false, 20100)
        compare(pageItem.titleName, "Measurement selection")
        compare(findChild(pageItem, "toolLine").text, "Halvik/Dunmore Tool: End mill")
        compare(String(findChild(pageItem, "buttonListWearMeasurement").sourceImage),
                "qrc:/images/measurements/probe_wear_measurement_20100.png")
        // one list open at a time
        flow.tapHeader3D("buttonListInitialMeasurement")
        var initial = findChild(pageItem, "paneInitialMeasurementList")
        tryVerify(function () { return initial.visible && initial.height === initial.implicitHeight })
        compare(initial.model.map(function (r) { return r.measurementName }), ["Length", "Length + Radius"])
        flow.tapHeader3D("buttonListWearMeasurement")
        var wear = findChild(pageItem, "paneWearMeasurementList")
        tryVerify(function () { return wear.visible && !initial.visible }, 3000, "wear opens, initial closes")
        flow.tapHeader3D("buttonListWearMeasurement")
        tryVerify(function () { return !wear.visible }, 3000, "a second tap closes it")

        // The header is the series' own name in every language.
        myApp.changeLanguage(1)
        compare(findChild(pageItem, "toolLine").text.indexOf("Halvik/Dunmore Tool: "), 0)
        compare(pageItem.titleName, "Messungsauswahl")
        myApp.changeLanguage(0)

        // Back to the tool page clears the tool and measurement numbers.
        flow.host.goBack()
        flow.waitStack()
        compare(toolZProbe.getNr(), 0)
        compare(toolZProbe.getMeasurementNr(), 0)
    }

    // Tool to call through the form: the call shows what was typed; the form stays below.
    function test_roadThroughTheForm() {
        flow.openMeasurementPage3D(fanucIndex, false, 20100)
        flow.tapRow(flow.openGroup(flow.measurementPage3D(), "buttonListWearMeasurement", "paneWearMeasurementList"), 1)
        var form = flow.page("loaderZProbe3DInputPage")
        verify(form)
        compare(form.titleName, "Input")
        flow.type(form, "textFieldRadius", "5")
        flow.type(form, "textFieldCornerRadius", "0,5")
        flow.type(form, "textFieldH", "12")
        flow.done(form)
        var cycle = flow.page("loaderZProbe3DCyclePage")
        verify(cycle)
        compare(myApp.currentStepNr, 6)
        compare(myApp.maxStepNr, 6)
        compare(cycle.cycleText.text, "G65 P9913 H12. D12. B1. Z0.5 R4.5 Q0.02 W0.02")
        compare(cycle.headerText, "Macro call for \nWear measurement L+R, End mill")
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), form, "the form with its texts is below")
        compare(findChild(form, "textFieldWearToleranceL").text, "0.02")
    }

    // Reference tools: the tool page shortens the road through the form; the cycle page keeps the
    // lowered count when popped (the form is below), the form restores the full count.
    function test_referenceToolRoad() {
        flow.chooseControl(6)
        flow.chooseSeries(flow.series3D)
        flow.tapTool(40500)
        var form = flow.page("loaderZProbe3DInputPage")
        verify(form)
        compare(findChild(form, "headerLine").text, "TC-Reference measurement")
        compare(myApp.maxStepNr, 5)
        flow.type(form, "textFieldAxialPosRadius", "25")
        flow.done(form)
        var cycle = flow.page("loaderZProbe3DCyclePage")
        compare(cycle.cycleText.text, "CALL O9911 PB=1. PZ=25. ")
        compare(cycle.headerText, "Macro call for \nTC-Reference measurement")
        compare(myApp.currentStepNr, 5)
        flow.host.goBack()
        flow.waitStack()
        compare(myApp.maxStepNr, 5)
        flow.host.goBack()
        flow.waitStack()
        compare(myApp.maxStepNr, 6)
    }
}
