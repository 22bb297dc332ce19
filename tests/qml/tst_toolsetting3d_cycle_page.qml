import QtQuick 2.15
import QtTest 1.2

// The three-dimensional tool-setting cycle page in the real main window: opened by the
// tool-setting host as the workflow does, or on the favorites stack as a stored favorite is
// reopened.
ToolSettingCyclePageCase {
    name: "ToolSetting3DCyclePage"

    cycleLoader: "loaderZProbe3DCyclePage"
    favoriteUrl: "qrc:/qml/ZProbe3DCyclePage.qml"
    toolValues: ({ radius: "setRadius", cornerRadius: "setCornerRadius", wearToleranceL: "setWearToleranceL",
                   wearToleranceR: "setWearToleranceR", breakageToleranceL: "setBreakageToleranceL",
                   breakageToleranceR: "setBreakageToleranceR", tcTolerance: "setTCTolerance",
                   axialPosRadius: "setAxialPosRadius", hCode: "setHCode", dCode: "setDCode" })

    // End mill, wear measurement of length and radius.
    readonly property var endMill: ({ nr: 20100, measurementNr: 23, name: "End mill", radius: 5, cornerRadius: 0.5,
                                      wearToleranceL: 0.02, wearToleranceR: 0.02, hCode: 12, dCode: 32 })

    // ---- workflow mode -------------------------------------------------------------------

    function test_callOfTheToolObject_data() {
        return [
            { tag: "Fanuc", control: fanuc, text: "G65 P9913 H12. D32. B1. Z0.5 R4.5 Q0.02 W0.02" },
            { tag: "Brother", control: brother, text: "G65 P8913 H12. D32. B1. Z0.5 R4.5 Q0.02 W0.02" },
            { tag: "Okuma", control: okuma, text: "CALL O9913 PH=12. PD=32. PB=1. PZ=0.5 PR=4.5 PQ=0.02 PW=0.02" },
            { tag: "Siemens", control: siemens, text: "VZ9913(1, 0.02, 0.02, 0.5, 4.5)" }
        ]
    }
    function test_callOfTheToolObject(data) {
        openFromWorkflow(data.control, endMill)
        compare(callText(), data.text)
        compare(child("headerLabel").text, "Macro call for \nWear measurement L+R, End mill")
        verify(!child("paneInfo").visible, "no tool-offset entry while H and D came with the tool")
        compare(page.cycleNrHeidenhain, 563)
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), data.text)
        compare(toastText(), "Copied to clipboard")
    }

    // Heidenhain shares and stores both lists; it needs no H.
    function test_heidenhainListsShareAndStore() {
        openFromWorkflow(heidenhain, Object.assign({}, endMill, { hCode: 0, dCode: 0 }))
        verify(!child("paneInfo").visible, "no tool-offset entry for Heidenhain")
        verify(!child("cyclePane").visible)
        verify(child("paneHeidenhain").visible)
        compare(page.modelHeidenhain.count, 5)
        compare(page.modelToolTable.get(1).text, "ROFFS=4.5")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "TCH PROBE 563 ~\nQ350=1 ~\nQ351=0 ~\nQ361=3 ~\nQ362=0.01\n\n"
                + "TOOL T. ~\nROFFS=4.5 ~\nLOFFS=0.5 ~\nRTOL=0.02 ~\nLTOL=0.02")

        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        insert.nameField.text = "3D wear end mill"
        confirmAndWaitClosed(insert)
        var row = favoriteRow("3D wear end mill")
        verify(row >= 0)
        compare(favoritesModel.getControl(row), "Heidenhain")
        compare(favoritesModel.getCycleCall(row),
                "G563 Q350=1 Q351=0 Q361=3 Q362=0.01\nTOOL T. ROFFS=4.5 LOFFS=0.5 RTOL=0.02 LTOL=0.02")
        verify(database.searchContent(2, 20123, 5, 0.5, 0.02, 0.02, 0, 0, 0, 0, 0, 0, 0, 0))
        verify(database.removeFavoriteRecord(database.getFavoriteID()))
        favoritesModel.updateModel()
    }

    // Star, stored row, dark star under another control, removal.
    function test_favoriteStoredAndRemoved() {
        var tool = { nr: 40600, name: "TC-Compare measurement", tcTolerance: 0.1, axialPosRadius: 12.5,
                     hCode: 4, dCode: 4 }
        openFromWorkflow(fanuc, tool)
        compare(callText(), "G65 P9911 H4. D4. B2. U0.1 Z12.5")
        compare(child("headerLabel").text, "Macro call for \nTC-Compare measurement")
        var star = child("buttonAddFavorites")
        verify(star.visible)
        verify(!star.favorite)

        var stored = storeUnderOfferedName(star)
        var row = stored.row
        compare(favoritesModel.getProductID(row), 2)
        compare(favoritesModel.getProduct(row), "Halvik/Dunmore")
        compare(favoritesModel.getContentID(row), 40600)
        compare(favoritesModel.getContentName(row), "TC-Compare measurement")
        compare(favoritesModel.getControl(row), "Fanuc")
        compare(favoritesModel.getControlIndex(row), fanuc)
        compare(favoritesModel.getTCTolerance(row), 0.1)
        compare(favoritesModel.getAxialPosRadius(row), 12.5)
        compare(favoritesModel.getHCode(row), 4)
        compare(favoritesModel.getDCode(row), 4)
        compare(favoritesModel.getCycleCall(row), "G65 P9911 H4. D4. B2. U0.1 Z12.5")
        verify(star.favorite, "the star is lit after storing")

        // Leaving the page clears the tool's values and keeps what identifies the tool.
        app.page(app.window.indexToolSettingProbe).goBack()
        tryVerify(function () { return toolZProbe.getTCTolerance() === 0 }, 3000, "the page's cleanup ran")
        compare(toolZProbe.getHCode(), 0)
        compare(toolZProbe.getNr(), 40600)

        // The same values under another control are another call.
        app.stop()
        openFromWorkflow(siemens, tool)
        compare(callText(), "VZ9911(2, 0.1, 12.5)")
        checkStarHoldsToTheControl(stored, fanuc)
    }

    // A failed insert says so, keeps the popup open with the typed name and leaves the star off:
    // once the popup is closed, the next tap offers the insert again.
    function test_failedInsertLeavesTheStarOff() {
        openFromWorkflow(fanuc, endMill)
        var stack = findChild(app.page(app.window.indexToolSettingProbe), "navPane")
        page = stack.push(Qt.resolvedUrl("FailingDatabase3DCyclePage.qml"))
        waitShown(page)
        page.init()
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        insert.nameField.text = "Wear end mill"
        mouseClick(insert.confirmButton)
        compare(page.insertCalls, 1)
        compare(app.find("errorLabel").text, "DataBase insert error")
        verify(insert.opened, "the popup stays open")
        compare(insert.nameField.text, "Wear end mill")
        verify(!child("buttonAddFavorites").favorite)
        mouseClick(insert.cancelButton)
        tryVerify(function () { return !insert.visible })
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
    }

    function test_shareRefusals_data() {
        return [
            { tag: "Fanuc with H*", control: fanuc, hCode: 0,
              toast: "Please enter a correct value into the 'tool offset number length' field" },
            { tag: "no control", control: -1, hCode: 12, toast: "Please select a control first!" }
        ]
    }
    function test_shareRefusals(data) {
        var tool = { nr: 10100, measurementNr: 10, name: "Drill", hCode: data.hCode, dCode: data.hCode }
        openFromWorkflow(data.control, tool)
        checkShareRefused(data.toast)
    }

    // The short roads arrive without numbers: they are typed on the page (1 to 999); H fills D
    // only while D is empty.
    function test_toolOffsetEntry() {
        openFromWorkflow(mitsubishi, { nr: 10100, measurementNr: 10, name: "Drill" })
        compare(callText(), "G65 P9912 H* D*  B0.")
        verify(child("paneInputHD").visible)
        verify(child("warnIcon").visible)
        compare(child("labelInfo").text, "Please enter your tool offset numbers:")
        var h = child("textFieldH")
        var d = child("textFieldD")
        app.window.requestActivate()
        tryVerify(function () { return app.window.active })
        mouseClick(h)
        verify(h.activeFocus)
        keyClick(Qt.Key_0)   // no leading zero
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_4)   // no fourth digit
        compare(h.text, "123")
        compare(callText(), "G65 P9912 H123. D123.  B0.")
        compare(d.placeholderText, "123")
        verify(!child("warnIcon").visible)
        d.text = "5"
        h.text = "7"
        compare(callText(), "G65 P9912 H7. D5.  B0.", "a typed D stays when H changes")
        h.text = ""
        compare(callText(), "G65 P9912 H* D5.  B0.")
        // the D* of a call with H is shared as written
        h.text = "7"
        d.text = ""
        compare(callText(), "G65 P9912 H7. D7.  B0.")
    }

    function test_okumaOffsets_data() {
        return [
            { tag: "left out on the form", flag: true, rows: false },
            { tag: "not decided", flag: false, rows: true }
        ]
    }
    function test_okumaOffsets(data) {
        openFromWorkflow(okuma, { nr: 20800, measurementNr: 10, name: "Engraving mill" }, undefined, data.flag)
        compare(page.noOptionalHDParams, data.flag)
        compare(callText(), "CALL O9912 PB=0.")
        verify(child("paneInfo").visible)
        compare(child("rowInfo").visible, data.rows)
        verify(!child("warnIcon").visible)
        compare(child("labelInfo").text, "Optional, you can enter your tool offset numbers:")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "CALL O9912 PB=0.")
    }

    function test_noControl() {
        openFromWorkflow(-1, endMill)
        compare(callText(), "You haven't selected a default control in settings!")
        compare(child("cycleText").color, app.window.warningColor)
        mouseClick(child("buttonAddFavorites"))
        compare(toastText(), "Please select a control first!")
        verify(!child("popupInsertFavorite").visible)
        child("controlComboBox").currentIndex = fanuc
        compare(callText(), "G65 P9913 H12. D32. B1. Z0.5 R4.5 Q0.02 W0.02")
        compare(page.cycleNr, 9)
    }

    // The default control indexes the full list, as this page does: no shift; a default machine
    // alone is enough.
    function test_defaultControl_data() {
        return [
            { tag: "default control Siemens", values: { enableDefaultControl: true, defaultControl: 7 },
              controlIndex: 7, text: "VZ9913(1, 0.02, 0.02, 0.5, 4.5)" },
            { tag: "default machine on Fagor", values: { enableDefaultMachine: true, defaultControl: 1 },
              machine: ["Fagor", 1], controlIndex: 1, text: "#PCALL 19913.nc H12. D32. B1. Z0.5 R4.5 Q0.02 W0.02" }
        ]
    }
    function test_defaultControl(data) {
        app.clearMachines()
        if (data.machine)
            app.addMachine("Mill", data.machine[0], data.machine[1])
        openFromWorkflow(fanuc, endMill, data.values)
        compare(page.controlIndex, data.controlIndex)
        compare(callText(), data.text)
    }

    function test_initLogsAndFullScreen() {
        testSupport.clearLog()
        openFromWorkflow(fanuc, { nr: 40500, name: "TC-Reference measurement", axialPosRadius: 25, hCode: 3,
                                  dCode: 3 })
        verify(testSupport.logContains("Init done from ZProbe3DCyclePage"))
        verify(testSupport.logContains("Tool ID: 40500"))
        verify(testSupport.logContains("Control: 2"))
        verify(testSupport.logContains("AxialPosRadius: 25"))
        compare(callText(), "G65 P9911 H3. D3. B1. Z25. ")
        var callPage = openFullScreenCall()
        compare(callPage.text, "G65 P9911 H3. D3. B1. Z25. ")
        closeFullScreenCall()
    }

    // The page's texts follow a language switch; the call itself is never translated.
    function test_textsFollowTheLanguage() {
        openFromWorkflow(fanuc, Object.assign({}, endMill, { hCode: 0, dCode: 0 }))
        myApp.changeLanguage(1)
        compare(page.titleName, "Makroaufruf")
        compare(child("headerLabel").text, "Makroaufruf für \nVerschleißmessung L+R, Schaftfräser")
        mouseClick(child("buttonShare"))
        compare(toastText(), "Bitte geben Sie einen gültigen Wert in das Feld 'Korrekturnummer Länge' ein")
        compare(callText(), "G65 P9913 H* D* B1. Z0.5 R4.5 Q0.02 W0.02")
        myApp.changeLanguage(0)
        compare(page.titleName, "Macro call")
    }

    // ---- favorite mode -------------------------------------------------------------------

    function test_favoriteMode() {
        toolZProbe.setDefaults()
        toolZProbe.setRadius(9)
        testSupport.clearLog()
        openFromFavorite({ controlIndex: okuma, toolID: 20134, radius: 5, cornerRadius: 2, breakageToleranceL: 0.5,
                           breakageToleranceR: 0.1 })
        compare(callText(), "CALL O9913 PB=2. PZ=2. PR=3. PQ=0.5 PW=0.1")
        verify(!page.hdAvailable)
        verify(page.noOptionalHDParams, "an Okuma favorite without numbers offers no entry rows")
        verify(!child("rowInfo").visible)
        verify(!child("buttonAddFavorites").visible, "no star on a favorite")
        verify(testSupport.logContains("ZProbe3D Favorite init"))
        compare(testSupport.logCount("Init done from ZProbe3DCyclePage"), 1, "shown by the favorites alone, not by init()")
        compare(child("textFieldH").placeholderText, "*")

        // A control change regenerates through favoriteInit().
        testSupport.clearLog()
        child("controlComboBox").currentIndex = fanuc
        compare(callText(), "G65 P9913 H* D* B2. Z2. R3. Q0.5 W0.1")
        verify(testSupport.logContains("ZProbe3D Favorite init"))
        child("controlComboBox").currentIndex = heidenhain
        compare(page.modelHeidenhain.get(0).text, "TCH PROBE 563")
        compare(page.modelToolTable.get(3).text, "RBREAK=0.1")

        // The full-screen view opens on the favorites stack.
        child("controlComboBox").currentIndex = siemens
        compare(showFavoriteCallFullScreen(), "VZ9913(2, 0.5, 0.1, 2, 3)")

        // Leaving a favorite leaves the tool object alone.
        leaveFavorite("ZProbe3DCyclePage")
        compare(toolZProbe.getRadius(), 9)
    }

    function test_favoriteWithOneNumber() {
        openFromFavorite({ controlIndex: fanuc, toolID: 20211, radius: 4, hCode: 3 })
        verify(page.hdAvailable)
        verify(!child("paneInfo").visible)
        compare(callText(), "G65 P9912 H3. D* B0. R0.")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "G65 P9912 H3. D* B0. R0.")
    }

    // An identifier without a macro writes no call, and the warning left on the page is not shared.
    function test_identifierWithoutMacro() {
        openFromFavorite({ controlIndex: fanuc, toolID: 20131, radius: 5, hCode: 3, dCode: 3 })
        compare(callText(), "You haven't selected a default control in settings!")
        checkShareRefused("There is no macro call for this tool.")
    }
}
