import QtQuick 2.15
import QtTest 1.2

// Touch-probe task chooser and measurement selection through the real main window and host:
// what a calibration or auxiliary task tap stores and opens, the step counts of the three roads,
// the tab titles, the measurement kinds and the page texts after a language switch. The workpiece
// tasks' roads are in tst_touchprobe_tasks_workpiece.qml.
TestCase {
    id: testCase
    name: "TouchProbeTasks"
    when: windowShown

    TouchProbeWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 2

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    // The tasks of the calibration and auxiliary tabs: the number and name each stores, the page it
    // opens and the step count, without and with a default control. The workpiece tasks' roads are
    // in tst_touchprobe_tasks_workpiece.qml.
    function test_task_roads_data() {
        var calibration = "loaderTouchProbeInputCalibrationPage"
        var auxiliary = "loaderTouchProbeInputAuxilaryFunctionsPage"
        return [
            { tag: "51200", nr: 51200, name: "Calibration in axes X and Y", to: calibration, steps: [4, 3] },
            { tag: "51300", nr: 51300, name: "Calibration in Z-axis", to: calibration, steps: [4, 3] },
            { tag: "51400", nr: 51400, name: "Protected move", to: auxiliary, steps: [4, 3] },
            { tag: "51500", nr: 51500, name: "Check of availability of components", to: auxiliary, steps: [4, 3] }
        ]
    }

    function test_task_roads(data) {
        flow.checkTaskRoad(data)
    }

    // The short roads fill the step indicator: the form is the last step but one.
    function test_short_road_steps_data() {
        return [
            { tag: "control choice", fullIndex: -1, form: 3, steps: 4 },
            { tag: "default control", fullIndex: 0, form: 2, steps: 3 }
        ]
    }

    function test_short_road_steps(data) {
        if (data.fullIndex < 0)
            flow.chooseControl(fanuc)
        else
            flow.useDefaultControl(data.fullIndex)
        compare(myApp.currentStepNr, data.form - 1)
        flow.tapTask(51400)
        compare(myApp.currentStepNr, data.form)
        compare(myApp.maxStepNr, data.steps)
        compare(myApp.currentStepNr + 1, myApp.maxStepNr, "the call page will be the last step")
    }

    // The chooser's title follows the tab shown, by tap and by swipe; the host shows it.
    function test_tab_titles() {
        flow.chooseControl(fanuc)
        var chooser = flow.views()
        compare(chooser.titleName, "Task selection")
        var titles = ["Task selection", "Spindle probe calibration", "Auxiliary functions selection"]
        var texts = ["Task", "Calibration", "Auxiliary"]
        for (var tab = 0; tab < 3; ++tab)
            compare(findChild(chooser, "tabButton" + tab).text, texts[tab])
        var order = [2, 0, 1]
        for (var i = 0; i < order.length; ++i) {
            flow.showTab(order[i])
            compare(chooser.titleName, titles[order[i]])
            compare(flow.host.getTitleName(), titles[order[i]])
        }

        // A swipe to the left moves the tab bar along.
        var swipe = findChild(chooser, "swipeView")
        mouseDrag(swipe, swipe.width * 0.8, swipe.height / 2, -swipe.width * 0.6, 0)
        tryCompare(findChild(chooser, "tabBar"), "currentIndex", 2)
        tryCompare(chooser, "titleName", "Auxiliary functions selection")
        compare(flow.listPage(2).promptText, "Please select an auxiliary function")
        compare(flow.listPage(1).promptText, "Please select your calibration")
        compare(flow.listPage(0).promptText, "Please select your task")
    }

    // The tab shown reads as chosen: its text in a colour, not a grey, unlike the other tabs, and
    // with the pointer resting on it no grey block behind it, which would read as pressed or
    // disabled.
    function test_tab_shown_reads_as_chosen() {
        flow.chooseControl(fanuc)
        var chooser = flow.views()
        for (var shown = 0; shown < 3; ++shown) {
            flow.showTab(shown)
            var tab = findChild(chooser, "tabButton" + shown)
            mouseMove(tab, tab.width / 2, tab.height / 2)
            tryVerify(function () { return tab.hovered }, 2000, "the pointer rests on the tab")
            verify(!tab.background.active, "no tint behind the hovered tab")
            // beside the text, below the shadow of the title bar, once the wave of the tap has faded
            var beside = tab.mapToItem(null, 6, tab.height / 2)
            tryVerify(function () {
                // the whole window, whose top left corner is that of the scene
                return Qt.colorEqual(grabImage(flow.window.contentItem.parent).pixel(beside.x, beside.y), "white")
            }, 3000, "tab " + shown + " stands on white")
            var colour = tab.contentItem.color
            var chroma = Math.max(colour.r, colour.g, colour.b) - Math.min(colour.r, colour.g, colour.b)
            verify(chroma > 0.3, "the text of the tab shown is " + colour + ", a grey")
            for (var other = 0; other < 3; ++other) {
                if (other !== shown)
                    verify(!Qt.colorEqual(findChild(chooser, "tabButton" + other).contentItem.color, colour),
                           "tab " + other + " looks like the tab shown")
            }
        }
        mouseMove(flow.window.contentItem, 1, flow.window.contentItem.height - 1)
    }

    // The chooser and its three lists report their making and unmaking.
    function test_init_cleanup_logs() {
        testSupport.clearLog()
        flow.chooseControl(fanuc)
        var names = ["TouchProbeViews", "TouchProbeWorkpieceMeasrementSelectionPage",
                     "TouchProbeCalibrationSelectionPage", "TouchProbeAuxilaryFunctionsSelectionPage"]
        names.forEach(function (n) { compare(testSupport.logCount("Init done from " + n), 1, n) })
        flow.host.goBack()
        flow.waitStack()
        verify(!flow.views())
        names.forEach(function (n) { compare(testSupport.logCount("Cleanup done from " + n), 1, n) })
    }

    // The measurement selection: heading, the two kinds and the forms they open, the foldable group.
    function test_measurement_selection_data() {
        return [
            { tag: "workoffset", kind: "workoffset", opens: "loaderTouchProbeInputReferencingPage" },
            { tag: "measurement", kind: "measurement", opens: "loaderTouchProbeInputMeasuringPage" }
        ]
    }

    function test_measurement_selection(data) {
        flow.chooseControl(fanuc)
        flow.tapTask(50400)
        var pageItem = flow.measurementPage()
        compare(findChild(pageItem, "taskLine").text, "Task: Inside diameter")
        compare(pageItem.titleName, "Measurement selection")
        compare(myApp.currentStepNr, 3)
        flow.tapMeasurementKind(data.kind)
        verify(flow.loader(data.opens).active, data.opens)
        compare(workpieceMeasurement.getNr(), 50400)
        compare(myApp.maxStepNr, 5)
        if (flow.topPage() !== pageItem) {
            flow.host.goBack()
            flow.waitStack()
        } else {
            flow.loader(data.opens).active = false
        }
        compare(flow.topPage(), pageItem)
        testSupport.clearLog()
        flow.host.goBack()
        flow.waitStack()
        verify(testSupport.logContains("Cleanup done from TouchProbeMeasurementSelectionPage"))
        compare(flow.topPage(), flow.views())
    }

    function test_measurement_group_folds() {
        flow.chooseControl(fanuc)
        flow.tapTask(51100)
        var pageItem = flow.measurementPage()
        var header = findChild(pageItem, "buttonListMeasurements")
        var pane = findChild(pageItem, "paneMeasurementsList")
        verify(header.isActive && pane.visible)
        compare(findChild(pageItem, "borderBottom").visible, false)
        mouseClick(header)
        tryVerify(function () { return pane.height === 0 && !pane.visible }, 2000)
        compare(findChild(pageItem, "borderBottom").visible, true)
        mouseClick(header)
        tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight }, 2000)
    }

    // A language switch translates tabs, prompts, lists and the title in the step bar at once and
    // keeps the tab shown; a task name stored before keeps its language.
    function test_language_switch() {
        flow.chooseControl(fanuc)
        flow.tapTask(50400)
        flow.host.goBack()
        flow.waitStack()
        var chooser = flow.views()
        flow.showTab(2)
        myApp.changeLanguage(1)
        try {
            compare(findChild(chooser, "tabButton0").text, "Aufgabe")
            compare(findChild(chooser, "swipeView").currentIndex, 2, "the tab shown stays")
            compare(chooser.titleName, "Auswahl Hilfsfunktionen")
            compare(flow.find("stepLabel").text, "Schritt 2: Auswahl Hilfsfunktionen")
            compare(flow.listPage(0).workpieceMeasurementModel[3].name, "Innendurchmesser")
            compare(flow.listPage(1).promptText, "Bitte wählen Sie Ihre Kalibrierung")
            flow.showTab(0)
            compare(chooser.titleName, "Aufgabenauswahl")
            compare(flow.find("stepLabel").text, "Schritt 2: Aufgabenauswahl")
            compare(workpieceMeasurement.getName(), "Inside diameter")
            flow.loader("loaderTouchProbeMeasurementSelectionPage").active = true
            flow.waitStack()
            var selection = flow.measurementPage()
            compare(selection.titleName, "Messungsauswahl")
            compare(findChild(selection, "taskLine").text, "Aufgabe: Inside diameter")
            compare(selection.measurementModel[0].name, "Nullpunkt")
        } finally {
            myApp.changeLanguage(0)
        }
    }
}
