import QtQuick 2.15
import QtTest 1.2

// The workpiece tasks of the touch-probe task chooser through the real main window and host:
// what a task tap stores and opens and the step count. The other tabs' tasks and the chooser
// itself are in tst_touchprobe_tasks.qml.
TestCase {
    id: testCase
    name: "TouchProbeTasksWorkpiece"
    when: windowShown

    TouchProbeWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function init() {
        flow.reset()
    }

    // Every workpiece task: the number and name it stores, the measurement selection it opens and
    // the step count, without and with a default control (the control choice is then left out).
    function test_task_roads_data() {
        var measurement = "loaderTouchProbeMeasurementSelectionPage"
        return [
            { tag: "50100", nr: 50100, name: "Single point", to: measurement, steps: [5, 4] },
            { tag: "50200", nr: 50200, name: "Corner in 2 axes", to: measurement, steps: [5, 4] },
            { tag: "50300", nr: 50300, name: "Corner in 3 axes", to: measurement, steps: [5, 4] },
            { tag: "50400", nr: 50400, name: "Inside diameter", to: measurement, steps: [5, 4] },
            { tag: "50500", nr: 50500, name: "Inside diameter 3 measuring points", to: measurement, steps: [5, 4] },
            { tag: "50600", nr: 50600, name: "Inside diameter with obstacle", to: measurement, steps: [5, 4] },
            { tag: "50700", nr: 50700, name: "Outside diameter", to: measurement, steps: [5, 4] },
            { tag: "50800", nr: 50800, name: "Outside diameter 3 measuring points", to: measurement, steps: [5, 4] },
            { tag: "50900", nr: 50900, name: "Inside width", to: measurement, steps: [5, 4] },
            { tag: "51000", nr: 51000, name: "Inside width with obstacle", to: measurement, steps: [5, 4] },
            { tag: "51100", nr: 51100, name: "Outside width", to: measurement, steps: [5, 4] }
        ]
    }

    function test_task_roads(data) {
        flow.checkTaskRoad(data)
    }
}
