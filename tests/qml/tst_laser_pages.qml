import QtQuick 2.15
import QtTest 1.2

// Laser tool and measurement pages through the real main window and laser host: the group
// headers, the roads to the forms and to the cycle page, and the step counts of each road.
TestCase {
    id: testCase
    name: "LaserPages"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    function test_tool_page_groups() {
        flow.chooseControl(1)
        var page = flow.toolPage()
        verify(page)
        compare(page.titleName, "Tool selection")
        var drill = findChild(page, "buttonListDrillTools")
        var mill = findChild(page, "buttonListMillTools")
        var reference = findChild(page, "buttonListReferenceTools")
        var panes = ["paneDrillToolsList", "paneMillToolsList", "paneReferenceToolsList"].map(function (n) {
            return findChild(page, n)
        })
        // all closed, no rows shown; lines between closed headers and below the last one
        verify(!drill.isActive && !mill.isActive && !reference.isActive)
        panes.forEach(function (p) { compare(p.visible, false) })
        verify(mill.visibleBorderTop && reference.visibleBorderTop && reference.visibleBorderBottom)

        flow.openGroup(page, "buttonListDrillTools", "paneDrillToolsList")
        compare(mill.visibleBorderTop, false)
        flow.openGroup(page, "buttonListMillTools", "paneMillToolsList")
        verify(!drill.isActive && mill.isActive)
        tryCompare(panes[0], "visible", false)
        compare(mill.visibleBorderTop, true)
        compare(reference.visibleBorderTop, false)
        mouseClick(mill)
        verify(!drill.isActive && !mill.isActive && !reference.isActive)
        tryCompare(panes[1], "visible", false)
        flow.openGroup(page, "buttonListReferenceTools", "paneReferenceToolsList")
        compare(reference.visibleBorderBottom, false)

        // the last row of each list has no divider line
        compare(panes[2].list.count, 3)
        compare(findChild(page, "buttonAddMachine").visible, false)
    }

    // Every road from the tool page: the page it opens, the tool identifier in toolLaser and the
    // step count, without and with a default control.
    function test_roads_data() {
        return [
            { tag: "drill initial", tool: 10100, kind: "initial", to: "loaderLaserCyclePage", id: 10110, steps: [4, 3] },
            { tag: "drill wear", tool: 10100, kind: "wear", to: "loaderLaserInputOtherPage", id: 10120, steps: [5, 4] },
            { tag: "drill breakage", tool: 10100, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10130, steps: [5, 4] },
            { tag: "tap initial", tool: 10200, kind: "initial", to: "loaderLaserCyclePage", id: 10210, steps: [4, 3] },
            { tag: "tap breakage", tool: 10200, kind: "breakage", to: "loaderLaserInputOtherPage", id: 10230, steps: [5, 4] },
            { tag: "engraving initial", tool: 20800, kind: "initial", to: "loaderLaserCyclePage", id: 20810, steps: [4, 3] },
            { tag: "engraving wear", tool: 20800, kind: "wear", to: "loaderLaserInputOtherPage", id: 20820, steps: [5, 4] },
            { tag: "engraving breakage", tool: 20800, kind: "breakage", to: "loaderLaserInputOtherPage", id: 20830, steps: [5, 4] },
            { tag: "ball nose length", tool: 20200, kind: "initial", m: 11, to: "loaderLaserCyclePage", id: 20211, steps: [4, 3] },
            { tag: "ball nose radius", tool: 20200, kind: "initial", m: 12, to: "loaderLaserInputInitialMeasurementPage", id: 20212, steps: [5, 4] },
            { tag: "ball nose wear", tool: 20200, kind: "wear", m: 23, to: "loaderLaserInputWearMeasurementPage", id: 20223, steps: [5, 4] },
            { tag: "end mill L+R", tool: 20100, kind: "initial", m: 13, to: "loaderLaserInputInitialMeasurementPage", id: 20113, steps: [5, 4] },
            { tag: "step drill wear", tool: 10400, kind: "wear", m: 21, to: "loaderLaserInputWearMeasurementPage", id: 10421, steps: [5, 4] },
            { tag: "end mill breakage", tool: 20100, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20100, steps: [5, 4] },
            { tag: "facing mill breakage", tool: 20600, kind: "breakage", to: "loaderLaserInputBreakageDetectionPage", id: 20600, steps: [5, 4] },
            { tag: "KQ type 0", tool: 40100, to: "loaderLaserInputReferenceToolPage", id: 40100, steps: [4, 3] },
            { tag: "KQ type 1", tool: 40200, to: "loaderLaserInputReferenceToolPage", id: 40200, steps: [4, 3] },
            { tag: "KQ type 2", tool: 40300, to: "loaderLaserCyclePage", id: 40300, steps: [3, 2] }
        ]
    }

    function test_roads(data) {
        for (var withDefault = 0; withDefault < 2; ++withDefault) {
            flow.reset()
            if (withDefault)
                flow.useDefaultControl(2)      // Fanuc in the full control list
            else
                flow.chooseControl(1)
            var depthBefore = flow.host.depth
            // an earlier Okuma road may have left the flag set; direct roads clear it
            flow.loader("loaderLaserCyclePage").noOptionalHDParams = true
            flow.tapTool(data.tool)
            if (data.kind !== undefined)
                flow.tapMeasurement(data.kind, data.m)
            verify(flow.page(data.to), data.to)
            compare(flow.topPage(), flow.page(data.to))
            compare(toolLaser.getNr() + toolLaser.getMeasurementNr(), data.id)
            compare(toolLaser.getName(), myApp.getToolName(data.tool))
            compare(myApp.maxStepNr, data.steps[withDefault])
            compare(myApp.currentStepNr, flow.host.depth)
            if (data.to === "loaderLaserCyclePage")
                compare(flow.loader("loaderLaserCyclePage").noOptionalHDParams, false)
        }
    }

    function test_measurement_page_headers() {
        flow.chooseControl(1)
        flow.tapTool(10200)
        var page = flow.measurementPage()
        compare(findChild(page, "toolLine").text, "Tool: Tap")
        compare(findChild(page, "buttonListWearMeasurement").visible, false)
        compare(findChild(page, "buttonListBreakageDetection").visibleBorderTop, true)
        compare(findChild(page, "buttonListInitialMeasurement").sourceImage,
                "qrc:/images/measurements/initial_measurement_10200.png")
        flow.host.goBack()
        flow.waitStack()

        flow.tapTool(20100)
        page = flow.measurementPage()
        var initial = findChild(page, "buttonListInitialMeasurement")
        var wear = findChild(page, "buttonListWearMeasurement")
        var breakage = findChild(page, "buttonListBreakageDetection")
        compare(wear.sourceImage, "qrc:/images/measurements/wear_measurement_20100.png")
        flow.openGroup(page, "buttonListInitialMeasurement", "paneInitialMeasurementList")
        compare(wear.visibleBorderTop, false)
        flow.openGroup(page, "buttonListWearMeasurement", "paneWearMeasurementList")
        verify(!initial.isActive)
        compare(breakage.visibleBorderTop, false)
        verify(breakage.visibleBorderBottom)
    }

    function test_drill_initial_group_stays_closed() {
        flow.chooseControl(1)
        flow.tapTool(10100)
        var page = flow.measurementPage()
        mouseClick(findChild(page, "buttonListInitialMeasurement"))
        flow.waitStack()
        verify(flow.cyclePage())
        flow.host.goBack()
        flow.waitStack()
        compare(findChild(page, "buttonListInitialMeasurement").isActive, false)
        compare(findChild(page, "paneInitialMeasurementList").visible, false)
        // back from a direct road restores the full count
        compare(myApp.maxStepNr, 5)
        compare(toolLaser.getNr(), 10100)
        // back to the tool page zeroes the tool and measurement numbers
        flow.host.goBack()
        flow.waitStack()
        compare(toolLaser.getNr(), 0)
        compare(toolLaser.getMeasurementNr(), 0)
    }

    function test_reference_road_keeps_steps_until_form_popped() {
        flow.chooseControl(2)       // Heidenhain: no tool-offset numbers needed
        flow.tapTool(40100)
        compare(myApp.maxStepNr, 4)
        var form = flow.form("loaderLaserInputReferenceToolPage")
        flow.type(form, "textFieldRadius", "5")
        flow.type(form, "textFieldCylinderHeight", "20")
        flow.done(form)
        verify(flow.cyclePage())
        compare(myApp.currentStepNr, 4)
        flow.host.goBack()
        flow.waitStack()
        compare(myApp.maxStepNr, 4)
        flow.host.goBack()
        flow.waitStack()
        compare(myApp.maxStepNr, 5)
    }

    function test_type2_back_restores_steps() {
        flow.useDefaultControl(7)    // Siemens
        flow.tapTool(40300)
        compare(myApp.maxStepNr, 2)
        compare(myApp.currentStepNr, 2)
        flow.host.goBack()
        flow.waitStack()
        compare(myApp.maxStepNr, 4)
    }

    // A language switch re-translates the pages at once; the tool name chosen before keeps the
    // language of the moment it was chosen.
    function test_language_switch() {
        flow.chooseControl(1)
        flow.tapTool(10100)
        var toolPage = flow.toolPage()
        var page = flow.measurementPage()
        myApp.changeLanguage(1)
        try {
            compare(findChild(toolPage, "buttonListDrillTools").text, "Bohrwerkzeuge")
            compare(toolPage.drillingToolsModel[0].toolName, "Bohrer")
            compare(toolPage.titleName, "Werkzeugauswahl")
            compare(findChild(page, "buttonListInitialMeasurement").text, "Erstmessung")
            compare(findChild(page, "toolLine").text, "Werkzeug: Drill")
            compare(page.wearMeasurementModel[2].measurementName, "Länge + Radius")
            compare(toolLaser.getName(), "Drill")
        } finally {
            myApp.changeLanguage(0)
        }
        compare(findChild(page, "buttonListInitialMeasurement").text, "Initial measurement")
    }
}
