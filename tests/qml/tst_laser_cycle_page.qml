import QtQuick 2.15
import QtTest 1.2

// The laser cycle page in the real main window: opened by the laser host as the workflow does,
// or on the favorites stack as a stored favorite is reopened.
CyclePageTestCase {
    id: testCase
    name: "LaserCyclePage"

    flow: driver
    LaserWorkflow { id: driver; test: testCase }

    valueObject: toolLaser
    cycleLoader: "loaderLaserCyclePage"
    callLoader: "loaderLaserCycleCallPage"
    favoriteUrl: "qrc:/qml/LaserCyclePage.qml"
    toolValues: ({ radius: "setRadius", cornerRadius: "setCornerRadius", numberCuttingEdges: "setNumberCuttingEdges",
                   wearToleranceL: "setWearToleranceL", wearToleranceR: "setWearToleranceR",
                   breakageToleranceL: "setBreakageToleranceL", breakageToleranceR: "setBreakageToleranceR",
                   cylinderHeight: "setCylinderHeight", hCode: "setHCode", dCode: "setDCode" })
    okuma: 5

    readonly property int fanuc: 1
    readonly property int heidenhain: 2
    readonly property int siemens: 6

    // End mill, initial measurement of length and radius, with single-cutting-edge monitoring.
    readonly property var endMill: ({ nr: 20100, measurementNr: 13, name: "End mill", radius: 5, cornerRadius: 0.5,
                                      numberCuttingEdges: 4, breakageToleranceR: 0.1, hCode: 12, dCode: 32 })

    // ---- workflow mode -------------------------------------------------------------------

    // Walks the laser road as a user does: control, tool, measurement, the form with its tool
    // offsets, Done; the cycle page then shows the call of the values typed.
    function walkToEndMillCall(control, offsetsOptional) {
        flow.reset()
        flow.chooseControl(control)
        flow.tapTool(20100)
        flow.tapMeasurement("initial", 13)
        var form = flow.form("loaderLaserInputInitialMeasurementPage")
        flow.type(form, "textFieldRadius", "5")
        flow.type(form, "textFieldCornerRadius", "0.5")
        flow.field(form, "checkBoxCuttingEdgeMonitoring").checked = true
        flow.type(form, "textFieldNumberCuttingEdges", "4")
        flow.type(form, "textFieldBreakageToleranceR", "0.1")
        if (offsetsOptional)
            flow.field(form, "checkBoxHD").checked = true
        flow.type(form, "textFieldH", "12")
        flow.type(form, "textFieldD", "32")
        flow.done(form)
        page = flow.cyclePage()
        verify(page, "the form's Done opens the cycle page")
        compare(flow.topPage(), page)
        return page
    }

    function test_roadToStoredFavoriteAndBack() {
        flow.start()
        walkToEndMillCall(fanuc)
        compare(callText(), "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")
        compare(child("headerLabel").text, "Macro call for \nInitial measurement L+R, End mill")
        verify(!child("paneInfo").visible, "no tool offset entry while H and D came with the tool")
        var star = child("buttonAddFavorites")
        verify(star.visible)
        verify(!star.favorite)

        var stored = storeUnderOfferedName(star)
        var row = stored.row
        compare(favoritesModel.getProductID(row), 0)
        compare(favoritesModel.getProduct(row), "Raylance")
        compare(favoritesModel.getContentID(row), 20113)
        compare(favoritesModel.getContentName(row), "End mill")
        compare(favoritesModel.getControl(row), "Fanuc")
        compare(favoritesModel.getControlIndex(row), fanuc)
        compare(favoritesModel.getRadius(row), 5)
        compare(favoritesModel.getCornerRadius(row), 0.5)
        compare(favoritesModel.getNumberCuttingEdges(row), 4)
        compare(favoritesModel.getBreakageToleranceR(row), 0.1)
        compare(favoritesModel.getBreakageToleranceL(row), 0)
        compare(favoritesModel.getHCode(row), 12)
        compare(favoritesModel.getDCode(row), 32)
        compare(favoritesModel.getCycleCall(row), "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")
        verify(favoritesModel.isFavorite(row))
        verify(star.favorite, "the star is lit after storing")
        compare(windowChild("popupSuccessful").messageLabel.text, "Favorite saved")

        // Leaving the page clears the tool's numbers and keeps what identifies the tool.
        flow.host.goBack()
        flow.waitStack()
        compare(toolLaser.getRadius(), 0)
        compare(toolLaser.getHCode(), 0)
        compare(toolLaser.getNr(), 20100)
        compare(toolLaser.getMeasurementNr(), 13)

        // The same values under another control are another call.
        walkToEndMillCall(okuma, true)
        compare(callText(), "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1")
        checkStarHoldsToTheControl(stored, fanuc)
    }

    function test_cancelChangesNothing() {
        openFromWorkflow(fanuc, endMill)
        var rows = favoritesModel.rowCount()
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        mouseClick(insert.cancelButton)
        tryVerify(function () { return !insert.visible })
        compare(favoritesModel.rowCount(), rows)
        verify(!child("buttonAddFavorites").favorite)
    }

    function test_typedFavoriteNameAndHeidenhainStoredText() {
        var tool = { nr: 20100, measurementNr: 23, name: "End mill", radius: 5, cornerRadius: 0.5,
                     wearToleranceL: 0.02, wearToleranceR: 0.02 }
        openFromWorkflow(heidenhain, tool)
        verify(!child("cyclePane").visible)
        verify(child("paneHeidenhain").visible)
        verify(child("paneToolTable").visible)
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        insert.nameField.text = "Wear end mill"
        confirmAndWaitClosed(insert)
        var row = favoriteRow("Wear end mill")
        verify(row >= 0)
        compare(favoritesModel.getControl(row), "Heidenhain")
        compare(favoritesModel.getCycleCall(row),
                "G584 Q350=1 Q351=0 Q352=0 Q355=-1 Q361=3 Q362=0.01 Q359=0 Q360=0\n"
                + "TOOL T. ROFFS=4 LOFFS=1 RTOL=0.02 LTOL=0.02")
    }

    function test_shareCopiesTheCall_data() {
        return [
            { tag: "Fanuc", control: fanuc, text: "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1" },
            { tag: "Okuma", control: okuma, text: "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1" },
            { tag: "Siemens", control: siemens, text: "VL9903(3, , , 1, 4, , , 4, 0.1)" },
            { tag: "Heidenhain", control: heidenhain,
              text: "TCH PROBE 584 ~\nQ350=3 ~\nQ351=0 ~\nQ352=1 ~\nQ355=-1 ~\nQ361=3 ~\nQ362=0.01 ~\nQ359=0 ~\nQ360=0"
                    + "\n\nTOOL T. ~\nROFFS=4 ~\nLOFFS=1 ~\nCUT=4 ~\nRBREAK=0.1" }
        ]
    }
    function test_shareCopiesTheCall(data) {
        openFromWorkflow(data.control, endMill)
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), data.text)
        compare(toastText(), "Copied to clipboard")
    }

    function test_shareRefusals_data() {
        return [
            { tag: "Fanuc without H", control: fanuc, hCode: 0,
              toast: "Please enter a correct value into the 'tool offset number length' field" },
            { tag: "no control", control: -1, hCode: 12, toast: "Please select a control first!" }
        ]
    }
    function test_shareRefusals(data) {
        var tool = Object.assign({}, endMill, { hCode: data.hCode, dCode: data.hCode })
        openFromWorkflow(data.control, tool)
        checkShareRefused(data.toast)
    }

    function test_noControlShowsWarningAndRefusesStar() {
        openFromWorkflow(-1, endMill)
        compare(callText(), "You haven't selected a default control in settings!")
        compare(child("cycleText").color, app.window.warningColor)
        compare(child("controlComboBox").displayText, "")
        var rows = favoritesModel.rowCount()
        mouseClick(child("buttonAddFavorites"))
        compare(toastText(), "Please select a control first!")
        verify(!child("popupInsertFavorite").visible)
        compare(favoritesModel.rowCount(), rows)

        // Choosing a control writes the call.
        child("controlComboBox").currentIndex = fanuc
        compare(callText(), "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")
        compare(child("cycleText").color, app.window.primaryColor)
    }

    function test_okumaWithoutOffsetsSharesWithoutToast() {
        var tool = Object.assign({}, endMill, { hCode: 0, dCode: 0 })
        openFromWorkflow(okuma, tool, undefined, true)
        compare(callText(), "CALL O9603 PB=3. PZ=1. PX=4. PC=4. PQ=0.1")
        verify(child("paneInfo").visible)
        verify(!child("rowInfo").visible, "the optional entry is hidden")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "CALL O9603 PB=3. PZ=1. PX=4. PC=4. PQ=0.1")
    }

    // Missing tool offset numbers are typed on the page; D follows H only while D is empty.
    function test_toolOffsetFields() {
        var tool = Object.assign({}, endMill, { hCode: 0, dCode: 0 })
        openFromWorkflow(fanuc, tool)
        var h = child("textFieldH")
        var d = child("textFieldD")
        verify(child("paneInfo").visible)
        verify(child("paneInputHD").visible)
        verify(child("warnIcon").visible)
        compare(child("labelInfo").text, "Please enter your tool offset numbers:")
        compare(callText(), "G65 P9603 H* D* B3. Z1. X4. C4. Q0.1")

        app.window.requestActivate()
        tryVerify(function () { return app.window.active })
        mouseClick(h)
        verify(h.activeFocus)
        keyClick(Qt.Key_0)   // no leading zero
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        compare(h.text, "12")
        compare(callText(), "G65 P9603 H12. D12. B3. Z1. X4. C4. Q0.1")
        verify(!child("warnIcon").visible)
        compare(child("labelInfo").text, "Tool offset numbers:")
        compare(d.placeholderText, "12")

        d.text = "5"
        compare(callText(), "G65 P9603 H12. D5. B3. Z1. X4. C4. Q0.1")
        h.text = "13"
        compare(callText(), "G65 P9603 H13. D5. B3. Z1. X4. C4. Q0.1", "a typed D is kept when H changes")
        d.text = ""
        compare(callText(), "G65 P9603 H13. D13. B3. Z1. X4. C4. Q0.1", "an empty D follows H again")
        h.text = ""
        compare(callText(), "G65 P9603 H* D* B3. Z1. X4. C4. Q0.1")
    }

    // The page's texts follow a language switch; the call itself is never translated.
    function test_textsFollowTheLanguage() {
        var tool = Object.assign({}, endMill, { hCode: 0, dCode: 0 })
        openFromWorkflow(fanuc, tool)
        myApp.changeLanguage(1)
        compare(page.titleName, "Makroaufruf")
        compare(child("headerLabel").text.split("\n")[0], "Makroaufruf für ")
        compare(child("labelInfo").text, "Bitte geben Sie Ihre Werkzeugkorrekturnummern ein:")
        compare(callText(), "G65 P9603 H* D* B3. Z1. X4. C4. Q0.1")
        myApp.changeLanguage(0)
        compare(page.titleName, "Macro call")
    }

    function test_controlBoxSwitchesSyntax() {
        openFromWorkflow(fanuc, endMill)
        var box = child("controlComboBox")
        box.currentIndex = 0
        compare(callText(), "G65 P8603 H12. D32. B3. Z1. X4. C4. Q0.1")
        box.currentIndex = okuma
        compare(callText(), "CALL O9603 PH=12. PD=32. PB=3. PZ=1. PX=4. PC=4. PQ=0.1")
        box.currentIndex = heidenhain
        verify(!child("cyclePane").visible)
        verify(child("paneHeidenhain").visible)
        box.currentIndex = siemens
        verify(child("cyclePane").visible)
        compare(callText(), "VL9903(3, , , 1, 4, , , 4, 0.1)")
    }

    function test_defaultControl_data() {
        return [
            { tag: "Siemens", defaultControl: 7, controlIndex: 6, text: "VL9903(3, , , 1, 4, , , 4, 0.1)" },
            { tag: "Brother", defaultControl: 0, controlIndex: 0, text: "G65 P8603 H12. D32. B3. Z1. X4. C4. Q0.1" },
            { tag: "Mazak", defaultControl: 4, controlIndex: 3, text: "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1" }
        ]
    }
    function test_defaultControl(data) {
        openFromWorkflow(fanuc, endMill, { enableDefaultControl: true, defaultControl: data.defaultControl })
        compare(page.controlIndex, data.controlIndex)
        compare(callText(), data.text)
    }

    function test_fullScreenCall() {
        openFromWorkflow(fanuc, endMill)
        var callPage = openFullScreenCall()
        compare(callPage.text, "G65 P9603 H12. D32. B3. Z1. X4. C4. Q0.1")
        compare(app.currentPage().getTitleName(), callPage.titleName)
        closeFullScreenCall()
    }

    function test_initLogs() {
        testSupport.clearLog()
        openFromWorkflow(fanuc, endMill)
        verify(testSupport.logContains("Init done from CyclePage"))
        verify(testSupport.logContains("Tool ID: 20113"))
        verify(testSupport.logContains("Control: 1"))
        verify(testSupport.logContains("H: 12"))
        verify(testSupport.logContains("D: 32"))
        verify(testSupport.logContains("R: 5 EdgeR: 0.5 WearL: 0 WearR: 0 CUT: 4 BreakR: 0.1 BreakL: 0 LOFFS: 1 ROFFS: 4"))
    }

    // ---- favorite mode -------------------------------------------------------------------

    function test_favoriteMode() {
        toolLaser.setDefaults()
        toolLaser.setRadius(9)
        testSupport.clearLog()
        openFromFavorite({ controlIndex: okuma, toolID: 20432, radius: 8, cornerRadius: 2,
                                      numberCuttingEdges: 3, breakageToleranceR: 0.1, hCode: 11, dCode: 11 })
        compare(callText(), "CALL O9607 PH=11.  PD=11. PC=3. PQ=0.1 PX=6. PI=0. PJ=2. PK=90. PV=0. PF=100.")
        verify(!child("buttonAddFavorites").visible, "no star on a favorite")
        verify(!child("paneInfo").visible)
        compare(testSupport.logCount("Init done from CyclePage"), 1, "shown by the favorites alone, not by init()")
        verify(testSupport.logContains("Tool ID: 20432"))

        // A control change regenerates through favoriteInit().
        testSupport.clearLog()
        child("controlComboBox").currentIndex = fanuc
        compare(callText(), "G65 P9607 H11. D11. C3. Q0.1 X6. I0. J2. K90. V0. F100.")
        verify(testSupport.logContains("Control: 1"))

        // The full-screen view opens on the favorites stack.
        compare(showFavoriteCallFullScreen(), "G65 P9607 H11. D11. C3. Q0.1 X6. I0. J2. K90. V0. F100.")

        // Leaving a favorite leaves the tool object alone.
        leaveFavorite("CyclePage")
        compare(toolLaser.getRadius(), 9)
    }

    // An identifier without a macro writes no call, and the warning left on the page is not shared.
    function test_identifierWithoutMacroIsNotShared() {
        openFromFavorite({ controlIndex: fanuc, toolID: 10431, radius: 5, hCode: 3, dCode: 3 })
        compare(callText(), "You haven't selected a default control in settings!")
        checkShareRefused("There is no macro call for this tool.")
    }

    function test_favoriteWithoutOffsets() {
        openFromFavorite({ controlIndex: fanuc, toolID: 40300 })
        compare(callText(), "G65 P9601 H* D* Z7. X6.3")
        compare(child("headerLabel").text, "Macro call for \nKQ-H** (Type 2)")
        verify(child("paneInputHD").visible)
        compare(child("textFieldH").placeholderText, "*")
        compare(child("textFieldD").placeholderText, "*")
        child("textFieldH").text = "4"
        compare(callText(), "G65 P9601 H4. D4. Z7. X6.3")
    }
}
