import QtQuick 2.15
import QtTest 1.2

// Every page can be reached by the names of its objects and properties from outside, as a UI test
// or a tester finds them: also the objects that shared components (popups, selection lists, form
// rows, headers) make for the page. Each row opens one page through the workflow drivers and looks
// its names up on that page.
TestCase {
    id: testCase
    name: "ObjectNames"
    when: windowShown

    LaserWorkflow { id: laser; test: testCase }
    WorkpieceFormsDriver { id: touchProbe; test: testCase }
    ToolSettingWorkflow { id: toolSetting; test: testCase }
    FavoriteRows { id: stored; test: testCase }

    property var flow: null

    readonly property var favoritePopupNames: ["popupPane", "contentColumn", "popupTextField", "popupButtonCancel",
        "popupButtonOk", "popupRemovePane", "contentColumnPopupRemove", "colorOverlayAspectRatio"]
    readonly property var axisEntries: ({ singleAxisPosX: 0, singleAxisPosY: 1, singleAxisPosZ: 2,
                                          twoAxesPosXY: 0, twoAxesPosXZ: 1, twoAxesPosYZ: 2 })
    // Texts each pattern property must take whole and texts it must refuse.
    readonly property var patternSamples: ({
        patternPositiveOnly: { takes: ["0007,123456789", "12.5", "3"], refuses: ["-1", "12345", ",5", "1e3"] },
        patternOkuma: { takes: ["1", "999"], refuses: ["0", "1000", "07"] },
        patternEmail: { takes: ["jo.doe@example.com"], refuses: ["a@b", "jo doe@example.com"] }
    })

    // The product's driver runs the window: a row of another product stops the one before.
    function use(driver) {
        if (flow !== driver) {
            if (flow)
                flow.stop()
            flow = driver
            flow.start()
        }
        return flow
    }

    function cleanupTestCase() {
        if (flow)
            flow.stop()
        stored.clear()
    }

    function openLoader(name) {
        var l = flow.loader(name)
        l.active = true
        flow.waitStack()
        compare(flow.topPage(), l.item)
        return l.item
    }

    function laserCyclePage() {
        use(laser).reset()
        laser.chooseControl(1)
        toolLaser.setNr(20100)
        toolLaser.setMeasurementNr(13)
        toolLaser.setName("End mill")
        return openLoader("loaderLaserCyclePage")
    }

    function toolSettingCyclePage(loaderName, measurementNr) {
        use(toolSetting).reset()
        toolSetting.chooseControl(2)
        toolZProbe.setNr(20100)
        toolZProbe.setMeasurementNr(measurementNr)
        toolZProbe.setName("End mill")
        toolZProbe.setDefaults()
        return openLoader(loaderName)
    }

    function toolPage(series) {
        use(toolSetting).reset()
        toolSetting.chooseControl(2)
        if (series === undefined)
            return toolSetting.productPage()
        toolSetting.chooseSeries(series)
        return toolSetting.toolPage()
    }

    // A destination of the window by its navigation row (favorites 4, contact 7, help 8).
    function destination(row) {
        return use(touchProbe).app.open(row)
    }

    // A row of the favorites list, swiped part of the way so that the icon behind it is made.
    function favoriteRow() {
        stored.clear()
        stored.addTool(2, { name: "Halvik end mill" })
        destination(4)
        var row = null
        tryVerify(function () { row = flow.find("favoritesListView").itemAtIndex(0); return row !== null })
        row.swipe.position = -0.5
        return row
    }

    function test_names_data() {
        return [
            { tag: "laser cycle page", open: laserCyclePage, names: favoritePopupNames },
            { tag: "touch-probe measurement kind", names: ["listMeasurements"],
              open: function () { return use(touchProbe).openRoad(2, 0, 50400) } },
            { tag: "measuring form, corner in two axes", values: axisEntries,
              open: function () { return use(touchProbe).openForm(touchProbe.measuring, 50200) },
              names: ["columnInputPane", "inputTwoAxesNominalPos", "columnCheckExtended",
                      "columnInputExtendedMeasuringFunctions"],
              patterns: ["patternPositiveOnly", "patternOkuma"],
              lists: { modelWCS: ["None", "G54", "G55", "G56", "G57", "G58", "G59", "Extended"] } },
            { tag: "measuring form, shaft with angles", names: ["inputTouchingAngles"],
              open: function () { return use(touchProbe).openForm(touchProbe.measuring, 50800) } },
            { tag: "work-offset form, corner in three axes", values: axisEntries,
              open: function () { return use(touchProbe).openForm(touchProbe.referencing, 50300) },
              names: ["columnInputPane", "inputThreeAxesNominalPosXYZ", "columnCheckExtended",
                      "columnInputExtendedMeasuringFunctions"],
              patterns: ["patternPositiveOnly", "patternOkuma"],
              lists: { modelWCS: ["G54", "G55", "G56", "G57", "G58", "G59", "Extended"] } },
            { tag: "calibration form", names: ["columnInputPane"], patterns: ["patternPositiveOnly"],
              open: function () { return use(touchProbe).openForm("loaderTouchProbeInputCalibrationPage", 51200) } },
            { tag: "touch-probe cycle page", names: favoritePopupNames,
              open: function () { return use(touchProbe).openForm("loaderTouchProbeCyclePage", 50100) } },
            { tag: "tool-setting series", open: function () { return toolPage() },
              names: ["listProducts", "itemDelegateProducts", "productsDataColumn"] },
            { tag: "tool-setting tools", open: function () { return toolPage(toolSetting.series1D) },
              names: ["listDrillTools", "itemDelegateDrillTools", "drillToolsDataColumn",
                      "listMillTools", "itemDelegateMillTools", "millToolsDataColumn",
                      "listReferenceTools", "itemDelegateReferenceTools", "referenceToolsDataColumn"] },
            { tag: "three-dimensional measurements",
              open: function () { toolPage(toolSetting.series3D); toolSetting.tapTool(20100); return toolSetting.topPage() },
              names: ["listInitialMeasurement", "itemDelegateInitialMeasurement",
                      "listWearMeasurement", "itemDelegateWearMeasurement",
                      "listBreakageDetection", "itemDelegateBreakageDetection"] },
            { tag: "one-dimensional cycle page", names: favoritePopupNames.concat(["colorOverlayWarn"]),
              open: function () { return toolSettingCyclePage("loaderZProbeCyclePage", 20) } },
            { tag: "three-dimensional cycle page", names: favoritePopupNames.concat(["colorOverlayWarn"]),
              open: function () { return toolSettingCyclePage("loaderZProbe3DCyclePage", 23) } },
            { tag: "favorite row", open: favoriteRow, names: ["imageItem"], values: { productNr: 2 } },
            { tag: "contact page", open: function () { return destination(7) },
              names: ["imageContact"], patterns: ["patternEmail"] },
            { tag: "help page", open: function () { return destination(8) },
              names: ["imageHelp", "labelInstructions"] }
        ]
    }

    function test_names(data) {
        var page = data.open()
        verify(page, "the page is open")
        var names = data.names || []
        for (var i = 0; i < names.length; ++i)
            verify(flow.find(names[i], page), names[i])
        var values = data.values || {}
        for (var key in values)
            compare(page[key], values[key], key)
        var lists = data.lists || {}
        for (var list in lists)
            compare(page[list], lists[list], list)
        var patterns = data.patterns || []
        for (var p = 0; p < patterns.length; ++p) {
            var pattern = page[patterns[p]]
            verify(pattern && typeof pattern.test === "function", patterns[p])
            var samples = patternSamples[patterns[p]]
            for (var t = 0; t < samples.takes.length; ++t)
                verify(pattern.test(samples.takes[t]), patterns[p] + " takes " + samples.takes[t])
            for (var r = 0; r < samples.refuses.length; ++r)
                verify(!pattern.test(samples.refuses[r]), patterns[p] + " refuses " + samples.refuses[r])
        }
    }
}
