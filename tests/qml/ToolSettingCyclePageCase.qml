import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// Base of the tests of the one-dimensional tool-setting cycle page (tst_toolsetting_cycle_page*.qml):
// the page in the real main window, opened by the host as the workflow does; the control indices,
// a torus mill to measure, and what the tests read off the page. Every test function opens a fresh
// window and closes it afterwards.
TestCase {
    id: testCase
    when: windowShown

    property alias flow: driver

    ToolSettingWorkflow { id: driver; test: testCase }

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int heidenhain: 3
    readonly property int mazak: 4
    readonly property int mitsubishi: 5
    readonly property int okuma: 6
    readonly property int siemens: 7

    // Torus mill, wear measurement.
    readonly property var torusWear: ({ nr: 20400, measurementNr: 20, name: "Torus mill", radius: 20, cornerRadius: 2,
                                        wearToleranceL: 0.02, hCode: 3, dCode: 4 })

    // The page under test.
    property var page: null

    function init() {
        testSupport.setClipboardText("")
    }

    function cleanup() {
        page = null
        flow.stop()
    }

    // Fills the tool object as the forms do and lets the host open the cycle page.
    function openFromWorkflow(control, tool, settingsValues, noOptionalHDParams) {
        flow.start(settingsValues)
        toolZProbe.setControlIndex(control)
        toolZProbe.setNr(tool.nr)
        toolZProbe.setMeasurementNr(tool.measurementNr || 0)
        toolZProbe.setName(tool.name)
        toolZProbe.setDefaults()
        toolZProbe.setRadius(tool.radius || 0)
        toolZProbe.setCornerRadius(tool.cornerRadius || 0)
        toolZProbe.setWearToleranceL(tool.wearToleranceL || 0)
        toolZProbe.setBreakageToleranceL(tool.breakageToleranceL || 0)
        toolZProbe.setTCTolerance(tool.tcTolerance || 0)
        toolZProbe.setHCode(tool.hCode || 0)
        toolZProbe.setDCode(tool.dCode || 0)
        var loader = flow.loader("loaderZProbeCyclePage")
        loader.noOptionalHDParams = noOptionalHDParams === true
        loader.active = true
        waitShown(loader.item)
        page = loader.item
        compare(flow.app.currentPage().getTitleName(), "Macro call", "the host shows the cycle page")
        return page
    }

    // Waits until the page has come to rest on its stack: the stack takes no input while it moves.
    function waitShown(item) {
        tryVerify(function () { return item.StackView.status === StackView.Active && !item.StackView.view.busy },
                  3000, "the page comes to rest on its stack")
    }

    function child(name) {
        var item = flow.app.find(name, page)
        verify(item, name + " exists")
        return item
    }

    function callText() {
        return child("cycleText").text
    }

    function toastText() {
        return flow.find("toastLabel").text
    }
}
