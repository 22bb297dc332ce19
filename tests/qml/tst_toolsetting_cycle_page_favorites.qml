import QtQuick 2.15
import QtTest 1.2

// The one-dimensional tool-setting cycle page and favorites in the real main window: a call stored
// as a favorite and removed again, the Heidenhain lists and their stored text, and the page opened
// on the favorites stack as a stored favorite is reopened.
ToolSettingCyclePageCase {
    name: "ToolSettingCyclePageFavorites"

    function rows(model) {
        var texts = []
        for (var i = 0; i < model.count; ++i)
            texts.push(model.get(i).text)
        return texts
    }

    // Walks the road as a user does: control, series, tool, measurement, the form, Done.
    function walkToTorusWearCall(control, tickOffsets) {
        var form = flow.openRoad(control, 0, 20400, 20)
        flow.type(form, "textFieldRadius", "20")
        flow.type(form, "textFieldCornerRadius", "2")
        if (tickOffsets)
            flow.field(form, "checkBoxHD").checked = true
        flow.type(form, "textFieldH", "3")
        flow.type(form, "textFieldD", "4")
        flow.done(form)
        page = flow.cyclePage()
        verify(page, "Done opens the cycle page")
        compare(flow.topPage(), page)
        compare(myApp.currentStepNr, 6)
        return page
    }

    function test_roadToStoredFavoriteAndBack() {
        flow.start()
        walkToTorusWearCall(fanuc)
        compare(callText(), "G65 P9915 H3. D4. B1. Q0.02 R18.")
        compare(child("headerLabel").text, "Macro call for \nWear measurement, Torus mill")
        verify(!child("paneInfo").visible, "no tool-offset entry while H and D came with the tool")
        var star = child("buttonAddFavorites")
        verify(star.visible)
        verify(!star.favorite)

        var stored = storeUnderOfferedName(star)
        var row = stored.row
        compare(favoritesModel.getProductID(row), 1)
        compare(favoritesModel.getProduct(row), "Ostrel/Ferrin")
        compare(favoritesModel.getContentID(row), 20420)
        compare(favoritesModel.getContentName(row), "Torus mill")
        compare(favoritesModel.getControl(row), "Fanuc")
        compare(favoritesModel.getControlIndex(row), fanuc)
        compare(favoritesModel.getRadius(row), 20)
        compare(favoritesModel.getCornerRadius(row), 2)
        compare(favoritesModel.getWearToleranceR(row), 0)
        compare(favoritesModel.getWearToleranceL(row), 0.02)
        compare(favoritesModel.getNumberCuttingEdges(row), 0)
        compare(favoritesModel.getBreakageToleranceR(row), 0)
        compare(favoritesModel.getBreakageToleranceL(row), 0)
        compare(favoritesModel.getCylinderHeight(row), 0)
        compare(favoritesModel.getTCTolerance(row), 0)
        compare(favoritesModel.getAxialPosRadius(row), 0)
        compare(favoritesModel.getHCode(row), 3)
        compare(favoritesModel.getDCode(row), 4)
        compare(favoritesModel.getCycleCall(row), "G65 P9915 H3. D4. B1. Q0.02 R18.")
        verify(favoritesModel.isFavorite(row))
        verify(star.favorite, "the star is lit after storing")
        compare(flow.popup("popupSuccessful").messageLabel.text, "Favorite saved")

        // Leaving the page clears the tool's numbers and keeps what identifies the tool.
        flow.host.goBack()
        flow.waitStack()
        compare(toolZProbe.getRadius(), 0)
        compare(toolZProbe.getHCode(), 0)
        compare(toolZProbe.getNr(), 20400)
        compare(toolZProbe.getMeasurementNr(), 20)

        // The same values under another control are another call.
        walkToTorusWearCall(okuma, true)
        compare(callText(), "CALL O9915 PH=3. PD=4. PB=1. PQ=0.02 PR=18. ")
        checkStarHoldsToTheControl(stored, fanuc)
    }

    function test_heidenhainListsAndStoredText() {
        openFromWorkflow(heidenhain, Object.assign({}, torusWear, { hCode: 0, dCode: 0 }))
        verify(!child("cyclePane").visible)
        verify(child("paneHeidenhain").visible)
        verify(child("paneToolTable").visible)
        verify(!child("paneInfo").visible)
        compare(rows(page.modelHeidenhain), ["TCH PROBE 562", "Q350=1", "Q361=3", "Q362=0.01"])
        compare(rows(page.modelToolTable), ["TOOL T.", "ROFFS=18", "LTOL=0.02"])
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        insert.nameField.text = "Torus wear"
        confirmAndWaitClosed(insert)
        var row = favoriteRow("Torus wear")
        verify(row >= 0)
        compare(favoritesModel.getControl(row), "Heidenhain")
        compare(favoritesModel.getCycleCall(row), "G562 Q350=1 Q361=3 Q362=0.01\nTOOL T. ROFFS=18 LTOL=0.02")
        // the call text under the lists is never touched
        compare(callText(), "You haven't selected a default control in settings!")
    }

    function test_heidenhainInch() {
        openFromWorkflow(heidenhain, { nr: 40600, name: "TC-Compare measurement", tcTolerance: 0.00787 },
                         { indexOfMeasurement: 1 })
        compare(rows(page.modelHeidenhain), ["TCH PROBE 561", "Q350=1", "Q361=3", "Q362=0.0004", "Q352=0"])
        compare(rows(page.modelToolTable), ["TOOL T.", "ROFFS=0", "LTOL=0.00787"])
        compare(child("headerLabel").text, "Macro call for \nTC-Compare measurement")
    }

    // ---- favorite mode -------------------------------------------------------------------

    function test_favoriteMode() {
        toolZProbe.setDefaults()
        toolZProbe.setRadius(9)
        testSupport.clearLog()
        openFromFavorite({ controlIndex: okuma, toolID: 20630, radius: 25, cornerRadius: 5,
                           breakageToleranceL: 0.5, hCode: 11, dCode: 12 })
        compare(callText(), "CALL O9915 PH=11. PD=12. PB=2. PQ=0.5 PR=20. ")
        verify(!child("buttonAddFavorites").visible, "no star on a favorite")
        verify(!child("paneInfo").visible)
        verify(testSupport.logContains("ZProbe Favorite init"))
        compare(testSupport.logCount("Init done from ZProbeCyclePage"), 1, "shown by the favorites alone, not by init()")
        verify(testSupport.logContains("Tool ID: 20630"))

        // A control change regenerates through favoriteInit().
        testSupport.clearLog()
        child("controlComboBox").currentIndex = fagor
        compare(callText(), "#PCALL 19915.nc H11. D12. B2. Q0.5 R20.")
        verify(testSupport.logContains("ZProbe Favorite init"))
        verify(testSupport.logContains("Control: 1"))

        // The full-screen view opens on the favorites stack.
        compare(showFavoriteCallFullScreen(), "#PCALL 19915.nc H11. D12. B2. Q0.5 R20.")

        // Leaving a favorite leaves the tool object alone.
        leaveFavorite("ZProbeCyclePage")
        compare(toolZProbe.getRadius(), 9)
    }

    function test_favoriteWithoutOffsets_data() {
        return [
            { tag: "Fanuc: the entry is offered", control: fanuc, text: "G65 P9914 H* D* B0.", rows: true },
            { tag: "Okuma: stored without numbers", control: okuma, text: "CALL O9914 PB=0.", rows: false }
        ]
    }
    function test_favoriteWithoutOffsets(data) {
        openFromFavorite({ controlIndex: data.control, toolID: 40400 })
        compare(callText(), data.text)
        compare(child("headerLabel").text, "Macro call for \nCalibrate")
        verify(child("paneInputHD").visible)
        compare(child("textFieldH").visible, data.rows)
        compare(child("textFieldH").placeholderText, "*")
        compare(child("textFieldD").placeholderText, "*")
        if (!data.rows)
            return
        child("textFieldH").text = "4"
        compare(callText(), "G65 P9914 H4. D4. B0.")
    }

    // The radius offset and the Heidenhain cycle follow the values a favorite assigns.
    function test_favoriteHeidenhainFollowsAssignedValues() {
        openFromFavorite({ controlIndex: heidenhain, toolID: 40500, radius: 25, cornerRadius: 5, tcTolerance: 0.1 })
        compare(page.cycleNrHeidenhain, 561)
        compare(rows(page.modelHeidenhain), ["TCH PROBE 561", "Q350=0", "Q361=3", "Q362=0.01", "Q352=0"])
        compare(rows(page.modelToolTable), ["TOOL T.", "ROFFS=20", "LTOL=0.1"])
        child("controlComboBox").currentIndex = siemens
        compare(callText(), "VZ9914(1)")
    }

    // An identifier without a macro writes no call, and the warning left on the page is not shared.
    function test_identifierWithoutMacroIsNotShared() {
        openFromFavorite({ controlIndex: fanuc, toolID: 20111, radius: 5, hCode: 3, dCode: 3 })
        compare(callText(), "You haven't selected a default control in settings!")
        checkShareRefused("There is no macro call for this tool.")
    }}
