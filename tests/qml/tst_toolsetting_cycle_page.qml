import QtQuick 2.15
import QtTest 1.2

// The one-dimensional tool-setting cycle page as the workflow opens it in the real main window: the
// call it shares or refuses to share, the control box, the tool-offset entry, the default control,
// the full-screen call, the log and the page's language.
ToolSettingCyclePageCase {
    name: "ToolSettingCyclePage"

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
        checkShareRefused(data.toast)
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
        var callPage = openFullScreenCall()
        compare(callPage.text, "G65 P9915 H3. D4. B1. Q0.02 R18.")
        compare(myApp.currentStepNr, flow.host.depth - 1, "the full-screen view is not a step")
        closeFullScreenCall()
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
    }}
