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
