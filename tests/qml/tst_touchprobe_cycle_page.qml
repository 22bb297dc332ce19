import QtQuick 2.15
import QtTest 1.2

// The touch-probe cycle page in the real main window: opened by the touch-probe host after a
// form has written the task into `workpieceMeasurement`, or on the favorites stack as a stored
// favorite is reopened.
CyclePageTestCase {
    id: testCase
    name: "TouchProbeCyclePage"

    flow: driver
    TouchProbeWorkflow { id: driver; test: testCase }

    valueObject: workpieceMeasurement
    cycleLoader: "loaderTouchProbeCyclePage"
    callLoader: "loaderTouchProbeCycleCallPage"
    favoriteUrl: "qrc:/qml/TouchProbeCyclePage.qml"
    // the page is also opened under other languages
    hostTitle: ""
    okuma: 5

    readonly property int brother: 0
    readonly property int fanuc: 2
    readonly property int siemens: 6
    readonly property url failingPageUrl: Qt.resolvedUrl("FailingDatabaseTouchProbeCyclePage.qml")

    // Inside diameter, measured absolutely, with tolerance and work offset G55.
    readonly property var bore: ({ nr: 50400, name: "Inside diameter", dimensionAbsolute: true, wpWidth: 50,
                                   positionTolerance: 0.05, numberWCS: "55" })
    readonly property string boreFanuc: "G65 P9700 A1. S50. T0.05 W55. "

    function resetValues() {
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setNr(0)
        workpieceMeasurement.setName("")
        workpieceMeasurement.setControlIndex(-1)
    }

    // Writes the task into the value object as a form's Done does; missing values are "not given".
    function writeValues(control, task) {
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setControlIndex(control)
        workpieceMeasurement.setNr(task.nr)
        workpieceMeasurement.setName(task.name || "")
        workpieceMeasurement.setDimensionAbsolute(task.dimensionAbsolute === true)
        workpieceMeasurement.setReferencing(task.isReferencing === true)
        var reals = { TouchingPositionX: task.touchingPositionX, TouchingPositionY: task.touchingPositionY,
                      TouchingPositionZ: task.touchingPositionZ, NominalPosX: task.nominalPosX,
                      NominalPosY: task.nominalPosY, NominalPosZ: task.nominalPosZ,
                      PositionTolerance: task.positionTolerance, WpWidth: task.wpWidth,
                      MeasuringPosZ: task.measuringPosZ, SafetyDistance: task.safetyDistance }
        for (var key in reals)
            if (reals[key] !== undefined)
                workpieceMeasurement["set" + key](reals[key])
        workpieceMeasurement.setToolNumber(task.toolNumber || 0)
        workpieceMeasurement.setNumberWCS(task.numberWCS || "")
        workpieceMeasurement.setMeasuringDirection(task.measuringDirection || "")
    }

    // The failing-database stand-in replaces the page when `pageUrl` is given.
    function prepareLoader(loader, pageUrl) {
        if (pageUrl)
            loader.source = pageUrl
    }

    // Back from the cycle page: the host frees its loader, which destroys the page.
    function leavePage() {
        var loader = flow.loader(cycleLoader)
        app.currentPage().goBack()
        tryVerify(function () { return !loader.active }, 3000, "the cycle page is freed")
        page = null
    }

    // Opens the page on the favorites stack and hands it a stored row as the favorites list does.
    function openFromFavorite(row) {
        pushOnFavorites(favoriteUrl)
        var v = row.values
        page.controlIndex = row.controlIndex
        page.isFavorite = true
        page.workpieceMeasurementNr = v.nr
        page.dimensionAbsolute = v.dimensionAbsolute === true
        page.touchingPositionX = v.touchingPositionX === undefined ? 9999999 : v.touchingPositionX
        page.touchingPositionY = 9999999
        page.touchingPositionZ = 9999999
        page.positionTolerance = v.positionTolerance || 0
        page.nominalPosX = v.nominalPosX === undefined ? 9999999 : v.nominalPosX
        page.nominalPosY = 9999999
        page.nominalPosZ = 9999999
        page.toolNumber = v.toolNumber || 0
        page.wpWidth = v.wpWidth || 0
        page.numberWCS = v.numberWCS || ""
        page.firstAngle = 9999999
        page.secondAngle = 9999999
        page.thirdAngle = 9999999
        page.measuringPosZ = 9999999
        page.safetyDistance = 0
        page.measuringDirection = ""
        page.valueComponentAvailable = 0
        page.isReferencing = v.isReferencing === true
        page.favoriteInit()
        return page
    }

    // The result table as "variable | meaning" lines.
    function resultLines() {
        var lines = []
        var model = page.modelResultTable
        for (var i = 0; i < model.count; ++i)
            lines.push(model.get(i).result + " | " + model.get(i).description)
        return lines
    }

    // ---- workflow mode -------------------------------------------------------------------

    // Walks to the component check as a user does: control, task, the form, Done.
    function walkToComponentCheck(control) {
        var form = flow.openRoad(control, 0, 51500)
        flow.type(form, "textFieldPosX", "100")
        flow.type(form, "textFieldPosY", "50")
        mouseClick(flow.field(form, "buttonStopOnTarget"))
        flow.done(form)
        page = flow.cyclePage()
        verify(page, "the form's Done opens the cycle page")
        compare(flow.topPage(), page)
        return page
    }

    function test_roadToStoredFavoriteAndBack() {
        flow.start()
        testSupport.clearLog()
        walkToComponentCheck(fanuc)
        compare(callText(), "G65 P9703 A1. X100. Y50. T-1.")
        compare(child("headerLabel").text, "Macro call for \nCheck of availability of components")
        compare(page.titleName, "Macro call")
        verify(testSupport.logContains("Init done from TouchProbeCyclePage"))
        verify(testSupport.logContains("WorkpieceMeasurement ID: 51500"))
        verify(testSupport.logContains("Control: 2"))
        compare(resultLines(), ["#[#111+8]=1 | Component available", "#[#111+8]=-1 | Component not available"])
        verify(child("paneResultTable").visible)
        var star = child("buttonAddFavorites")
        verify(star.visible)
        verify(!star.favorite)

        var rowsBefore = favoritesModel.rowCount()
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(star, insert)
        compare(insert.title, "Enter a name:")
        compare(page.popupTextField.placeholderText, "Favorite " + (rowsBefore + 1))
        page.popupTextField.text = "Check X100 Y50"
        confirmAndWaitClosed(insert)
        compare(windowChild("popupSuccessful").messageLabel.text, "Favorite saved")
        verify(star.favorite, "the star is lit after storing")
        compare(favoritesModel.rowCount(), rowsBefore + 1, "the favorites model was refreshed")

        // every column of the stored row
        var row = favoriteRow("Check X100 Y50")
        verify(row >= 0, "the row is stored under the typed name")
        compare(favoritesModel.getProductID(row), 3)
        compare(favoritesModel.getProduct(row), "Touch Probes")
        compare(favoritesModel.getContentID(row), 51500)
        compare(favoritesModel.getContentName(row), "Check of availability of components")
        compare(favoritesModel.getControl(row), "Fanuc")
        compare(favoritesModel.getControlIndex(row), fanuc)
        compare(favoritesModel.isDimensionAbsolute(row), true)
        compare(favoritesModel.getTouchingPositionX(row), 100)
        compare(favoritesModel.getTouchingPositionY(row), 50)
        compare(favoritesModel.getTouchingPositionZ(row), 9999999)
        compare(favoritesModel.getPositionTolerance(row), 0)
        compare(favoritesModel.getNominalPosX(row), 9999999)
        compare(favoritesModel.getNominalPosY(row), 9999999)
        compare(favoritesModel.getNominalPosZ(row), 9999999)
        compare(favoritesModel.getToolNumber(row), 0)
        compare(favoritesModel.getWpWidth(row), 0)
        compare(favoritesModel.getNumberWCS(row), "")
        compare(favoritesModel.getFirstTouchingAngle(row), 9999999)
        compare(favoritesModel.getSecondTouchingAngle(row), 9999999)
        compare(favoritesModel.getThirdTouchingAngle(row), 9999999)
        compare(favoritesModel.getMeasuringPosZ(row), 9999999)
        compare(favoritesModel.getSafetyDistance(row), 0)
        compare(favoritesModel.getMeasuringDirection(row), "")
        compare(favoritesModel.getValueComponentAvailable(row), -1)
        compare(favoritesModel.isReferencing(row), false)
        compare(favoritesModel.getCycleCall(row), "G65 P9703 A1. X100. Y50. T-1.")
        compare(favoritesModel.getFavoriteName(row), "Check X100 Y50")
        verify(favoritesModel.isFavorite(row))

        // Leaving the page empties the task values and keeps task, name and control.
        var loader = flow.loader("loaderTouchProbeCyclePage")
        flow.host.goBack()
        tryVerify(function () { return !loader.active }, 3000, "the cycle page is freed")
        flow.waitStack()
        verify(testSupport.logContains("Cleanup done from TouchProbeCyclePage"))
        compare(workpieceMeasurement.getTouchingPositionX(), 9999999)
        compare(workpieceMeasurement.getValueComponentAvailable(), 0)
        compare(workpieceMeasurement.getNr(), 51500)
        compare(workpieceMeasurement.getName(), "Check of availability of components")
        compare(workpieceMeasurement.getControlIndex(), fanuc)

        // The same task under another control is another call.
        walkToComponentCheck(siemens)
        compare(callText(), "VP9703(1, , 100, 50, , , , -1)")
        compare(resultLines()[0], "VP_RES_JX3[08]=1 | Component available")
        checkStarHoldsToTheControl({ name: "Check X100 Y50", rowsBefore: rowsBefore }, fanuc)
        clickAndWaitOpened(child("buttonAddFavorites"), child("popupInsertFavorite"))
    }

    // A measurement: its header, table and share.
    function test_measurementCall() {
        openFromWorkflow(fanuc, bore)
        compare(callText(), boreFanuc)
        compare(child("headerLabel").text, "Macro call for measurement\nInside diameter")
        compare(resultLines(), ["#[#111+6] | Diameter of the bore", "#[#111+7] | Deviation from the set diameter",
                                "#[#111+0] | X-position of the centre point in the active WCS",
                                "#[#111+3] | Deviation from the transferred position or from the set value (parameter I) in X",
                                "#[#111+1] | Y-position of the centre point in the active WCS",
                                "#[#111+4] | Deviation from the transferred position or from the set value (parameter J) in Y"])
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), boreFanuc)
        compare(toastText(), "Copied to clipboard")

        // the page's texts follow the language; the call never does
        myApp.changeLanguage(1)
        try {
            compare(child("headerLabel").text, "Makroaufruf für Messung\nInside diameter")
            compare(child("resultHeading").text, "Ergebnis:")
            compare(callText(), boreFanuc)
        } finally {
            myApp.changeLanguage(0)
        }
    }

    // An empty name field stores the offered default name.
    function test_defaultFavoriteName() {
        openFromWorkflow(okuma, { nr: 51300, name: "Calibration in Z-axis", measuringPosZ: 10.5 })
        compare(callText(), "CALL O9700 PC=1. PZ=10.5")
        compare(child("headerLabel").text, "Macro call for \nCalibration in Z-axis")
        compare(resultLines(), ["VC[VC110+5] | Calibration value Z-axis"])
        var defaultName = "Favorite " + (favoritesModel.rowCount() + 1)
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), insert)
        confirmAndWaitClosed(insert)
        var row = favoriteRow(defaultName)
        verify(row >= 0, "stored under " + defaultName)
        compare(favoritesModel.getCycleCall(row), "CALL O9700 PC=1. PZ=10.5")
        compare(favoritesModel.getControl(row), "Okuma")
    }

    function test_failedInsertAndRemove() {
        openFromWorkflow(fanuc, bore, undefined, failingPageUrl)
        verify(child("buttonAddFavorites").favorite, "the search found the task")
        var rowsBefore = favoritesModel.rowCount()

        var remove = child("popupRemoveFavorite")
        clickAndWaitOpened(child("buttonAddFavorites"), remove)
        confirmAndWaitClosed(remove)
        compare(page.removeCalls, 1)
        compare(windowChild("popupError").messageLabel.text, "DataBase remove error")
        verify(child("buttonAddFavorites").favorite, "a failed delete leaves the star lit")

        page.buttonAddFavorites.favorite = false
        var insert = child("popupInsertFavorite")
        insert.open()
        tryVerify(function () { return insert.opened })
        insert.nameField.text = "Bore"
        mouseClick(insert.confirmButton)
        compare(page.insertCalls, 1)
        compare(windowChild("popupError").messageLabel.text, "DataBase insert error")
        verify(insert.opened, "a failed insert keeps the popup open")
        compare(insert.nameField.text, "Bore")
        verify(!child("buttonAddFavorites").favorite, "a failed insert leaves the star out")
        compare(favoritesModel.rowCount(), rowsBefore)
    }

    // Without a control the page keeps its warning and neither shares nor stores it.
    function test_noControlRefusesShareAndStar() {
        openFromWorkflow(-1, bore)
        var text = child("cycleText")
        compare(text.text, "You haven't selected a default control in settings!")
        compare(text.color, app.window.warningColor)
        compare(page.modelResultTable.count, 0)
        checkShareRefused("Please select a control first!")
        mouseClick(child("buttonAddFavorites"))
        verify(!child("popupInsertFavorite").visible && !child("popupRemoveFavorite").visible, "no popup")

        // choosing a control in the box writes the call
        child("controlComboBox").currentIndex = fanuc
        compare(text.text, boreFanuc)
        compare(text.color, app.window.primaryColor)
    }

    // A control switch rebuilds call and table; a work offset never reaches the other kind of control.
    function test_controlSwitch() {
        openFromWorkflow(okuma, { nr: 50100, dimensionAbsolute: true, touchingPositionX: 10, numberWCS: "123" })
        compare(callText(), "CALL O9700 PA=1. PX=10. PW=123. ")
        compare(resultLines()[0], "VC[VC111+0] | X-position of the edge in the active WCS")
        var box = child("controlComboBox")
        box.currentIndex = fanuc
        compare(page.controlIndex, fanuc)
        compare(callText(), "G65 P9700 A1. X10. W**. ")
        compare(page.numberWCS, "**")
        compare(resultLines()[0], "#[#111+0] | X-position of the edge in the active WCS")
        box.currentIndex = siemens
        compare(callText(), "VP9700(1, , , 10, , , **)")
        box.currentIndex = okuma
        compare(callText(), "CALL O9700 PA=1. PX=10. PW=123. ")
        leavePage()

        openFromWorkflow(fanuc, { nr: 50100, dimensionAbsolute: true, touchingPositionX: 10, numberWCS: "54" })
        compare(callText(), "G65 P9700 A1. X10. W54. ")
        child("controlComboBox").currentIndex = okuma
        compare(callText(), "CALL O9700 PA=1. PX=10. PW=**. ")
        child("controlComboBox").currentIndex = brother
        compare(callText(), "G65 P8700 A1. X10. W54. ")
        compare(page.cycleNr, 8)
    }

    function test_defaultControl_data() {
        return [
            { tag: "Siemens", defaultControl: 7, controlIndex: siemens, text: "VP9700(1, , 50, , , , 55, , 0.05)" },
            { tag: "Brother", defaultControl: 0, controlIndex: brother, text: "G65 P8700 A1. S50. T0.05 W55. " },
            { tag: "Heidenhain has no touch-probe call", defaultControl: 3, controlIndex: -1,
              text: "You haven't selected a default control in settings!" }
        ]
    }
    function test_defaultControl(data) {
        openFromWorkflow(okuma, bore, { enableDefaultControl: true, defaultControl: data.defaultControl })
        compare(page.controlIndex, data.controlIndex)
        compare(callText(), data.text)
    }

    function test_fullScreenCall() {
        openFromWorkflow(fanuc, bore)
        var callPage = openFullScreenCall()
        compare(callPage.text, boreFanuc)
        closeFullScreenCall()
    }

    // A work offset or protected move has no results.
    function test_resultPaneHidden_data() {
        return [
            { tag: "work offset", task: { nr: 50400, isReferencing: true, wpWidth: 50, numberWCS: "54" },
              text: "G65 P9700 S50. W54. ", header: "Macro call for work offset\n" },
            { tag: "protected move", task: { nr: 51400, dimensionAbsolute: true, touchingPositionX: 100 },
              text: "G65 P9703 A1. X100. ", header: "Macro call for \n" }
        ]
    }
    function test_resultPaneHidden(data) {
        openFromWorkflow(fanuc, data.task)
        compare(callText(), data.text)
        compare(child("headerLabel").text, data.header)
        compare(page.modelResultTable.count, 0)
        verify(!child("paneResultTable").visible)
    }

    // Scrolled to its end, the result table stops clear of the round share and star buttons, by
    // the margin the buttons keep from the window's edge.
    function test_resultsEndAboveTheRoundButtons_data() {
        return [
            { tag: "360x640 German", w: 360, h: 640, language: 1 },
            { tag: "411x731 Japanese", w: 411, h: 731, language: 6 },
            { tag: "landscape Hungarian", w: 731, h: 411, language: 5 }
        ]
    }
    function test_resultsEndAboveTheRoundButtons(data) {
        myApp.changeLanguage(data.language)
        try {
            openFromWorkflow(fanuc, bore)
            var win = app.window
            win.minimumWidth = 0
            win.minimumHeight = 0
            win.width = data.w
            win.height = data.h
            tryVerify(function () { return page.width === data.w }, 3000)
            var flick = page.flickable
            tryVerify(function () { return !isPolishScheduled(page.paneResultTable.contentItem.children[0]) })
            flick.flick(0, -20000)
            tryVerify(function () { return !flick.moving }, 5000, "the page comes to rest at its end")
            var rows = page.paneResultTable.contentItem.children[0]
            var lastLine = rows.mapToItem(null, 0, rows.height).y
            var buttons = [child("buttonShare"), child("buttonAddFavorites")]
            for (var i = 0; i < buttons.length; ++i) {
                var top = buttons[i].mapToItem(null, 0, 0).y
                verify(lastLine <= top - buttons[i].anchors.margins,
                       "the results end at " + lastLine + ", " + buttons[i].objectName + " begins at " + top)
            }
        } finally {
            myApp.changeLanguage(0)
        }
    }

    // ---- favorite mode -------------------------------------------------------------------

    function test_favoriteMode() {
        workpieceMeasurement.setNr(50100)
        workpieceMeasurement.setName("Single point")
        testSupport.clearLog()
        openFromFavorite({ controlIndex: okuma, values: { nr: 50400, dimensionAbsolute: true, wpWidth: 40,
                                                          numberWCS: "123", nominalPosX: 0 } })
        compare(callText(), "CALL O9700 PA=1. PS=40. PW=123. PI=0. ")
        compare(child("headerLabel").text, "Macro call for measurement\nInside diameter",
                "the favorite's own task name")
        verify(!child("buttonAddFavorites").visible, "no star on a favorite")
        compare(testSupport.logCount("Init done from TouchProbeCyclePage"), 1, "shown by the favorites alone, not by init()")
        verify(testSupport.logContains("WorkpieceMeasurement ID: 50400"))
        compare(resultLines()[0], "VC[VC111+6] | Diameter of the bore")

        // A control change rebuilds through favoriteInit(); the Okuma number does not follow.
        testSupport.clearLog()
        child("controlComboBox").currentIndex = fanuc
        compare(callText(), "G65 P9700 A1. S40. W**. I0. ")
        verify(testSupport.logContains("Control: 2"))
        child("controlComboBox").currentIndex = okuma
        compare(callText(), "CALL O9700 PA=1. PS=40. PW=123. PI=0. ")

        // The full-screen view opens on the favorites stack.
        compare(showFavoriteCallFullScreen(), "CALL O9700 PA=1. PS=40. PW=123. PI=0. ")

        // Leaving a favorite empties the task values as well.
        workpieceMeasurement.setWpWidth(12)
        leaveFavorite("TouchProbeCyclePage")
        compare(workpieceMeasurement.getWpWidth(), 0)
        compare(workpieceMeasurement.getNr(), 50100)
    }
}
