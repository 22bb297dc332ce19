import QtQuick 2.15
import QtTest 1.2

// The pages of the tool-setting workflow from the series choice to the page a tool and
// measurement open, through the real main window and host: what each page stores in
// toolZProbe, the page it opens and the step count, on the roads of the milling tools.
TestCase {
    id: testCase
    name: "ToolSettingPages"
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

    function test_seriesPage() {
        flow.chooseControl(2)
        var products = flow.productPage()
        compare(products.titleName, "Product selection")
        var header = findChild(products, "buttonListProducts")
        var pane = findChild(products, "paneProductsList")
        verify(header.isActive, "the list starts open")
        verify(!header.visibleBorderBottom)
        tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight })
        compare(pane.list.count, 2)
        mouseClick(header)
        tryVerify(function () { return !pane.visible }, 3000, "a tap closes the list")
        verify(header.visibleBorderBottom)
        mouseClick(header)
        tryVerify(function () { return pane.visible && pane.height === pane.implicitHeight })

        // each series opens the tool page with its product line
        var rows = [["Velt-1D (Ostrel, Ferrin)", "Product: Ostrel/Ferrin", false],
                    ["Velt-3D (Halvik, Dunmore)", "Product: Halvik/Dunmore", true]]
        for (var i = 0; i < rows.length; ++i) {
            compare(pane.model[i].name, rows[i][0])
            flow.chooseSeries(i)
            compare(flow.toolPage().isZProbe3D, rows[i][2])
            compare(findChild(flow.toolPage(), "productLine").text, rows[i][1])
            compare(myApp.currentStepNr, 3)
            flow.host.goBack()
            flow.waitStack()
            verify(!flow.toolPage(), "back destroys the tool page")
            compare(flow.loader("loaderZProbeToolSelectionPage").zProbe3D, false)
        }
    }

    function test_toolGroupsOneOpenAtATime() {
        flow.chooseControl(2)
        flow.chooseSeries(flow.series1D)
        var page = flow.toolPage()
        var drill = findChild(page, "buttonListDrillTools")
        var mill = findChild(page, "buttonListMillTools")
        var reference = findChild(page, "buttonListReferenceTools")
        verify(!drill.isActive && !mill.isActive && !reference.isActive, "all groups start closed")
        var drillPane = flow.openGroup(page, "buttonListDrillTools", "paneDrillToolsList")
        compare(drillPane.list.count, 2)
        var millPane = flow.openGroup(page, "buttonListMillTools", "paneMillToolsList")
        verify(!drill.isActive)
        compare(millPane.list.count, 5)
        tryVerify(function () { return !drillPane.visible })
        mouseClick(mill)
        verify(!drill.isActive && !mill.isActive && !reference.isActive)
        var referencePane = flow.openGroup(page, "buttonListReferenceTools", "paneReferenceToolsList")
        compare(referencePane.list.count, 3)
        compare(referencePane.model.map(function (r) { return r.toolName }),
                ["Calibrate", "TC-Reference measurement", "TC-Compare measurement"])
        verify(!reference.visibleBorderBottom)
    }

    // The roads of the milling tools in the one-dimensional series, each without and with a
    // default control; the drilling and reference tools' roads are in tst_toolsetting_pages_roads.qml.
    function test_roads_data() {
        return [
            { tag: "end mill initial", tool: 20100, m: 10, to: "loaderZProbeInputPage", id: 20110, steps: [6, 5] },
            { tag: "ball nose initial", tool: 20200, m: 10, to: "loaderZProbeCyclePage", id: 20210, steps: [5, 4] },
            { tag: "torus initial", tool: 20400, m: 10, to: "loaderZProbeInputPage", id: 20410, steps: [6, 5] },
            { tag: "facing mill breakage", tool: 20600, m: 30, to: "loaderZProbeInputPage", id: 20630, steps: [6, 5] },
            { tag: "engraving initial", tool: 20800, m: 10, to: "loaderZProbeCyclePage", id: 20810, steps: [5, 4] }
        ]
    }

    function test_roads(data) {
        flow.checkRoad(data)
    }

    // The measurement page: header, the three rows with the tool's pictures; leaving it clears
    // the tool and measurement numbers.
    function test_measurementPage() {
        flow.chooseControl(2)
        flow.chooseSeries(flow.series1D)
        flow.tapTool(20200)
        var page = flow.measurementPage()
        compare(page.titleName, "Measurement selection")
        compare(findChild(page, "toolLine").text, "Ostrel/Ferrin - Tool: Ball nose mill")
        var rows = ["buttonListInitialMeasurement", "buttonListWearMeasurement", "buttonListBreakageDetection"]
        var pictures = ["initial_measurement_20200", "wear_measurement_20200", "breakage_detection_20200"]
        for (var i = 0; i < rows.length; ++i) {
            var row = findChild(page, rows[i])
            verify(row.visible)
            compare(String(row.sourceImage), "qrc:/images/measurements/probe_" + pictures[i] + ".png")
            compare(findChild(row, "picture").status, Image.Ready, "the picture exists")
        }
        flow.tapMeasurement(20)
        verify(!findChild(page, "buttonListWearMeasurement").isActive, "a row never stays open")
        flow.host.goBack()
        flow.waitStack()
        flow.host.goBack()
        flow.waitStack()
        compare(flow.topPage(), flow.toolPage())
        compare(toolZProbe.getNr(), 0)
        compare(toolZProbe.getMeasurementNr(), 0)
    }

    // The product and tool pictures of the series are there.
    function test_pictures() {
        flow.chooseControl(2)
        var products = findChild(flow.productPage(), "paneProductsList")
        flow.chooseSeries(flow.series1D)
        var page = flow.toolPage()
        var panes = ["paneDrillToolsList", "paneMillToolsList", "paneReferenceToolsList"]
        for (var i = 0; i < panes.length; ++i) {
            var model = findChild(page, panes[i]).model
            for (var j = 0; j < model.length; ++j) {
                var image = Qt.createQmlObject("import QtQuick 2.15; Image { }", testCase)
                image.source = model[j].source
                compare(image.status, Image.Ready, model[j].source)
                image.destroy()
            }
        }
        for (var k = 0; k < products.model.length; ++k) {
            var picture = Qt.createQmlObject("import QtQuick 2.15; Image { }", testCase)
            picture.source = products.model[k].source
            compare(picture.status, Image.Ready, products.model[k].source)
            picture.destroy()
        }
    }
}
