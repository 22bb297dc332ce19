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

    // An opened group is brought into view, in landscape too, with its header: the page scrolls on
    // until the group's last row shows above the bottom bar, or, for a group higher than the
    // page, until its header reaches the page's top.
    function test_openedGroupComesIntoView_data() {
        return [
            { tag: "wear measurement", tool: 20100, header: "buttonListWearMeasurement",
              pane: "paneWearMeasurementList", whole: true },
            { tag: "milling tools", tool: 0, header: "buttonListMillTools", pane: "paneMillToolsList", whole: false }
        ]
    }

    function test_openedGroupComesIntoView(data) {
        var win = flow.window
        win.minimumWidth = 0
        win.minimumHeight = 0
        win.maximumWidth = 2000
        win.maximumHeight = 2000
        win.width = 731
        win.height = 411
        try {
            tryVerify(function () { return win.contentItem.width === 731 && win.contentItem.height < 411 })
            flow.chooseControl(1)
            if (data.tool)
                flow.tapTool(data.tool)
            var page = flow.topPage()
            var header = findChild(page, data.header)
            function top(item) { return item.mapToItem(null, 0, 0).y }
            function bottom(item) { return top(item) + item.height }
            var bar = flow.find("loaderBottomBar")
            verify(bar.visible)
            var pane = flow.openGroup(page, data.header, data.pane)
            var last = pane.list.itemAtIndex(pane.list.count - 1)
            verify(last)
            verify(bottom(page) <= top(bar) + 0.5, "the page ends above the bottom bar")
            if (data.whole) {
                tryVerify(function () { return bottom(last) <= top(bar) + 0.5 }, 3000,
                          "the last row ends at " + bottom(last) + ", the bottom bar begins at " + top(bar))
            } else {
                verify(pane.height + header.height > page.height, "a group higher than the page")
                tryVerify(function () { return Math.abs(top(header) - top(page)) < 0.5 }, 3000,
                          "the header at " + top(header) + ", the page's top at " + top(page))
            }
            verify(top(header) >= top(page) - 0.5, "the header stays in view")
        } finally {
            win.width = 410
            win.height = 680
            win.minimumWidth = 410
            win.minimumHeight = 680
            win.maximumWidth = 560
            win.maximumHeight = 840
        }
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
