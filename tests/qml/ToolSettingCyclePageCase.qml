import QtQuick 2.15
import QtTest 1.2

// Base of the tool-setting cycle-page tests of both series (tst_toolsetting_cycle_page*.qml,
// tst_toolsetting3d_cycle_page.qml): the tool-setting driver, the control indices of the full
// list, and a torus mill to measure. The one-dimensional page is the default; the
// three-dimensional file names its own page and tool values.
CyclePageTestCase {
    id: testCase

    flow: driver
    ToolSettingWorkflow { id: driver; test: testCase }

    valueObject: toolZProbe
    cycleLoader: "loaderZProbeCyclePage"
    callLoader: "loaderZProbeCycleCallPage"
    favoriteUrl: "qrc:/qml/ZProbeCyclePage.qml"
    toolValues: ({ radius: "setRadius", cornerRadius: "setCornerRadius", wearToleranceL: "setWearToleranceL",
                   breakageToleranceL: "setBreakageToleranceL", tcTolerance: "setTCTolerance", hCode: "setHCode",
                   dCode: "setDCode" })
    okuma: 6

    // The tool leaves no trace in the next test.
    function resetValues() {
        toolZProbe.setNr(0)
        toolZProbe.setMeasurementNr(0)
        toolZProbe.setDefaults()
    }

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int heidenhain: 3
    readonly property int mazak: 4
    readonly property int mitsubishi: 5
    readonly property int siemens: 7

    // Torus mill, wear measurement.
    readonly property var torusWear: ({ nr: 20400, measurementNr: 20, name: "Torus mill", radius: 20, cornerRadius: 2,
                                        wearToleranceL: 0.02, hCode: 3, dCode: 4 })
}
