import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// The one-dimensional tool-setting cycle page in the real main window: opened by the host as the
// workflow does, or on the favorites stack as a stored favorite is reopened.
TestCase {
    id: testCase
    name: "ToolSettingCyclePage"
    when: windowShown

    ToolSettingWorkflow { id: flow; test: testCase }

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

    // Opens the page on the favorites stack and hands it a stored row as the favorites list does.
    function openFromFavorite(row) {
        flow.app.start(true)
        flow.app.open(flow.app.window.indexFavorites)
        var stack = flow.find("favoritesNavPane")
        page = stack.push("qrc:/qml/ZProbeCyclePage.qml")
        waitShown(page)
        page.controlIndex = row.controlIndex
        page.isFavorite = true
        page.toolID = row.toolID
        page.radius = row.radius || 0
        page.cornerRadius = row.cornerRadius || 0
        page.wearToleranceL = row.wearToleranceL || 0
        page.breakageToleranceL = row.breakageToleranceL || 0
        page.tcTolerance = row.tcTolerance || 0
        page.hCode = row.hCode || 0
        page.dCode = row.dCode || 0
        if (page.hCode === 0 && page.dCode === 0) {
            page.hdAvailable = false
            if (page.controlIndex === okuma)
                page.noOptionalHDParams = true
        } else {
            page.hdAvailable = true
        }
        page.favoriteInit()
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

    function favoriteRow(name) {
        for (var i = 0; i < favoritesModel.rowCount(); ++i)
            if (favoritesModel.getFavoriteName(i) === name)
                return i
        return -1
    }

    function clickAndWaitOpened(button, popup) {
        mouseClick(button)
        tryVerify(function () { return popup.opened }, 2000, popup.objectName + " opens")
    }

    function rows(model) {
        var texts = []
        for (var i = 0; i < model.count; ++i)
            texts.push(model.get(i).text)
        return texts
    }

    // ---- workflow mode -------------------------------------------------------------------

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

        var rowsBefore = favoritesModel.rowCount()
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(star, insert)
        var defaultName = "Favorite " + (rowsBefore + 1)
        compare(insert.nameField.placeholderText, defaultName)
        mouseClick(insert.confirmButton)
        tryVerify(function () { return !insert.visible }, 2000, "the name popup closes")

        compare(favoritesModel.rowCount(), rowsBefore + 1, "the favorites model was refreshed")
        var row = favoriteRow(defaultName)
        verify(row >= 0, "the row is stored under the default name")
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
        compare(flow.find("popupSuccessful").messageLabel.text, "Favorite saved")

        // Leaving the page clears the tool's numbers and keeps what identifies the tool.
        flow.host.goBack()
        flow.waitStack()
        compare(toolZProbe.getRadius(), 0)
        compare(toolZProbe.getHCode(), 0)
        compare(toolZProbe.getNr(), 20400)
        compare(toolZProbe.getMeasurementNr(), 20)

        // The same values under another control light the star when the page comes again.
        walkToTorusWearCall(okuma, true)
        compare(callText(), "CALL O9915 PH=3. PD=4. PB=1. PQ=0.02 PR=18. ")
        star = child("buttonAddFavorites")
        verify(star.favorite, "an equal favorite lights the star")
        var remove = child("popupRemoveFavorite")
        clickAndWaitOpened(star, remove)
        mouseClick(remove.confirmButton)
        tryVerify(function () { return !remove.visible }, 2000, "the remove popup closes")
        compare(favoriteRow(defaultName), -1, "the row is gone")
        compare(favoritesModel.rowCount(), rowsBefore)
        verify(!star.favorite)
        compare(flow.find("popupSuccessful").messageLabel.text, "Favorite removed")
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
        mouseClick(insert.confirmButton)
        tryVerify(function () { return !insert.visible })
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

    function test_shareCopiesTheCall_data() {
        return [
            { tag: "Fanuc", control: fanuc, tool: torusWear, text: "G65 P9915 H3. D4. B1. Q0.02 R18." },
            { tag: "Fagor with D*", control: fagor, tool: Object.assign({}, torusWear, { dCode: 0 }),
              text: "#PCALL 19915.nc H3. D* B1. Q0.02 R18." },
            { tag: "Okuma without offsets", control: okuma, tool: Object.assign({}, torusWear, { hCode: 0, dCode: 0 }),
              text: "CALL O9915 PB=1. PQ=0.02 PR=18. " },
            { tag: "Siemens without offsets", control: siemens, tool: Object.assign({}, torusWear, { hCode: 0, dCode: 0 }),
              text: "VZ9915(1, 0.02, 18)" },
            { tag: "Heidenhain", control: heidenhain, tool: Object.assign({}, torusWear, { hCode: 0, dCode: 0 }),
              text: "TCH PROBE 562 ~\nQ350=1 ~\nQ361=3 ~\nQ362=0.01\n\nTOOL T. ~\nROFFS=18 ~\nLTOL=0.02" }
        ]
    }
    function test_shareCopiesTheCall(data) {
        openFromWorkflow(data.control, data.tool)
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), data.text)
        compare(toastText(), "Copied to clipboard")
    }

    function test_shareRefusals_data() {
        var lengthToast = "Please enter a correct value into the 'tool offset number length' field"
        return [
            { tag: "Brother without H", control: brother, hCode: 0, toast: lengthToast },
            { tag: "Fagor without H", control: fagor, hCode: 0, toast: lengthToast },
            { tag: "Fanuc without H", control: fanuc, hCode: 0, toast: lengthToast },
            { tag: "Mazak without H", control: mazak, hCode: 0, toast: lengthToast },
            { tag: "Mitsubishi without H", control: mitsubishi, hCode: 0, toast: lengthToast },
            { tag: "no control", control: -1, hCode: 3, toast: "Please select a control first!" }
        ]
    }
    function test_shareRefusals(data) {
        openFromWorkflow(data.control, Object.assign({}, torusWear, { hCode: data.hCode, dCode: data.hCode }))
        testSupport.setClipboardText("untouched")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "untouched")
        compare(toastText(), data.toast)
    }

    function test_noControlShowsWarningAndRefusesStar() {
        openFromWorkflow(-1, torusWear)
        compare(callText(), "You haven't selected a default control in settings!")
        compare(child("cycleText").color, flow.window.warningColor)
        compare(child("controlComboBox").displayText, "")
        var rowsBefore = favoritesModel.rowCount()
        mouseClick(child("buttonAddFavorites"))
        compare(toastText(), "Please select a control first!")
        verify(!child("popupInsertFavorite").visible)
        compare(favoritesModel.rowCount(), rowsBefore)

        // Choosing a control writes the call.
        child("controlComboBox").currentIndex = mitsubishi
        compare(callText(), "G65 P9915 H3. D4. B1. Q0.02 R18.")
        compare(child("cycleText").color, flow.window.primaryColor)
    }

    function test_controlBoxSwitchesSyntax() {
        openFromWorkflow(fanuc, torusWear)
        var box = child("controlComboBox")
        compare(box.count, 8)
        box.currentIndex = brother
        compare(callText(), "G65 P8915 H3. D4. B1. Q0.02 R18.", "only the digit after G65 P changes")
        compare(page.cycleNr, 8)
        box.currentIndex = heidenhain
        verify(!child("cyclePane").visible)
        verify(child("paneHeidenhain").visible)
        box.currentIndex = siemens
        verify(child("cyclePane").visible)
        verify(!child("paneHeidenhain").visible)
        compare(callText(), "VZ9915(1, 0.02, 18)")
    }

    // The tool-offset entry and its note, by control and by what the form handed on.
    function test_offsetEntry_data() {
        var please = "Please enter your tool offset numbers:"
        var optional = "Optional, you can enter your tool offset numbers:"
        return [
            { tag: "Fanuc without numbers", control: fanuc, h: 0, d: 0, panes: true, rows: true, icon: true, note: please },
            { tag: "Mitsubishi without numbers", control: mitsubishi, h: 0, d: 0, panes: true, rows: true, icon: true, note: please },
            { tag: "Fagor with H only", control: fagor, h: 5, d: 0, panes: true, rows: true, icon: false, note: "Tool offset numbers:" },
            { tag: "Fanuc with both", control: fanuc, h: 5, d: 6, panes: false },
            { tag: "Heidenhain", control: heidenhain, h: 0, d: 0, panes: false },
            { tag: "Siemens", control: siemens, h: 0, d: 0, panes: false },
            { tag: "Okuma offered", control: okuma, h: 0, d: 0, panes: true, rows: true, icon: false, note: optional },
            { tag: "Okuma left out on the form", control: okuma, h: 0, d: 0, noOptional: true, panes: true, rows: false }
        ]
    }
    function test_offsetEntry(data) {
        openFromWorkflow(data.control, Object.assign({}, torusWear, { hCode: data.h, dCode: data.d }),
                         undefined, data.noOptional)
        compare(child("paneInfo").visible, data.panes)
        compare(child("paneInputHD").visible, data.panes)
        if (!data.panes)
            return
        compare(child("rowInfo").visible, data.rows)
        compare(child("textFieldH").visible, data.rows)
        if (!data.rows)
            return
        compare(child("warnIcon").visible, data.icon)
        compare(child("labelInfo").text, data.note)
    }

    // Missing numbers are typed on the page (1 to 999); D follows H only while D is empty.
    function test_toolOffsetFields() {
        openFromWorkflow(fanuc, Object.assign({}, torusWear, { hCode: 0, dCode: 0 }))
        var h = child("textFieldH")
        var d = child("textFieldD")
        compare(callText(), "G65 P9915 H* D* B1. Q0.02 R18.")
        flow.type(page, "textFieldH", "0")
        compare(h.text, "", "no leading zero")
        flow.type(page, "textFieldH", "1234")
        compare(h.text, "123", "at most 999")
        flow.type(page, "textFieldH", "12")
        compare(callText(), "G65 P9915 H12. D12. B1. Q0.02 R18.")
        compare([page.hCode, page.dCode], [12, 12])
        verify(!child("warnIcon").visible)
        compare(child("labelInfo").text, "Tool offset numbers:")
        compare(d.placeholderText, "12")
        flow.type(page, "textFieldD", "7")
        compare(callText(), "G65 P9915 H12. D7. B1. Q0.02 R18.")
        flow.type(page, "textFieldH", "13")
        compare(callText(), "G65 P9915 H13. D7. B1. Q0.02 R18.", "the D shown is the D of the call")
        d.clear()
        compare(callText(), "G65 P9915 H13. D13. B1. Q0.02 R18.", "an empty D follows H again")
        h.clear()
        compare(callText(), "G65 P9915 H* D* B1. Q0.02 R18.")
        compare(child("labelInfo").text, "Please enter your tool offset numbers:")
        verify(child("paneInputHD").visible, "typing does not hide the entry")
    }

    function test_defaultControl_data() {
        return [
            { tag: "default control Siemens", settings: { enableDefaultControl: true, defaultControl: 7 },
              controlIndex: 7, text: "VZ9915(1, 0.02, 18)" },
            { tag: "default machine with Brother", settings: { enableDefaultMachine: true, defaultControl: 0 },
              machine: ["Brother", 0], controlIndex: 0, text: "G65 P8915 H3. D4. B1. Q0.02 R18." },
            { tag: "no default: the tool's control", settings: { defaultControl: 7 },
              controlIndex: 4, text: "G65 P9915 H3. D4. B1. Q0.02 R18." }
        ]
    }
    function test_defaultControl(data) {
        flow.app.clearMachines()
        if (data.machine)
            flow.app.addMachine("Mill", data.machine[0], data.machine[1])
        openFromWorkflow(mazak, torusWear, data.settings)
        compare(page.controlIndex, data.controlIndex)
        compare(callText(), data.text)
        // the page keeps its control when the settings change afterwards
        flow.settings.defaultControl = 1
        compare(page.controlIndex, data.controlIndex)
    }

    function test_fullScreenCall() {
        openFromWorkflow(fanuc, torusWear)
        mouseClick(child("cycleRect"))
        var loader = flow.find("loaderZProbeCycleCallPage")
        verify(loader.active)
        waitShown(loader.item)
        compare(loader.item.text, "G65 P9915 H3. D4. B1. Q0.02 R18.")
        verify(flow.window.hideBottomBar)
        compare(myApp.currentStepNr, flow.host.depth - 1, "the full-screen view is not a step")
        mouseClick(loader.item)
        tryVerify(function () { return !loader.active }, 3000, "a tap closes the full-screen view")
        verify(!flow.window.hideBottomBar)
    }

    function test_initLogs() {
        testSupport.clearLog()
        openFromWorkflow(fanuc, torusWear)
        verify(testSupport.logContains("Init done from ZProbeCyclePage"))
        verify(testSupport.logContains("Tool ID: 20420"))
        verify(testSupport.logContains("Control: 2"))
        verify(testSupport.logContains("H: 3"))
        verify(testSupport.logContains("D: 4"))
        verify(testSupport.logContains("R: 20 EdgeR: 2 WearL: 0.02 BreakL: 0"))
    }

    // The page's texts follow a language switch; the call itself is never translated.
    function test_textsFollowTheLanguage() {
        openFromWorkflow(fanuc, Object.assign({}, torusWear, { hCode: 0, dCode: 0 }))
        myApp.changeLanguage(1)
        compare(page.titleName, "Makroaufruf")
        compare(child("labelInfo").text, "Bitte geben Sie Ihre Werkzeugkorrekturnummern ein:")
        compare(callText(), "G65 P9915 H* D* B1. Q0.02 R18.")
        myApp.changeLanguage(0)
        compare(page.titleName, "Macro call")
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
        verify(!testSupport.logContains("Init done from ZProbeCyclePage"))
        verify(testSupport.logContains("Tool ID: 20630"))

        // A control change regenerates through favoriteInit().
        testSupport.clearLog()
        child("controlComboBox").currentIndex = fagor
        compare(callText(), "#PCALL 19915.nc H11. D12. B2. Q0.5 R20.")
        verify(testSupport.logContains("ZProbe Favorite init"))
        verify(testSupport.logContains("Control: 1"))

        // The full-screen view opens on the favorites stack.
        mouseClick(child("cycleRect"))
        var callPage = flow.find("loaderFavoriteCycleCallPage").item
        compare(callPage.text, "#PCALL 19915.nc H11. D12. B2. Q0.5 R20.")
        waitShown(callPage)
        mouseClick(callPage)
        waitShown(page)

        // Leaving a favorite leaves the tool object alone.
        flow.find("favoritesNavPane").pop()
        tryVerify(function () { return testSupport.logContains("Cleanup done from ZProbeCyclePage") }, 3000,
                  "the page is destroyed")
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
        testSupport.setClipboardText("untouched")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "untouched")
        compare(toastText(), "There is no macro call for this tool.")
    }
}
