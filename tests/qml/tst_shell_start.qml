import QtQuick 2.15
import QtTest 1.2

// Start-up: first start on the disclaimer, later starts on home, and what the window holds then.
TestCase {
    id: testCase
    name: "ShellStart"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    function init() {
        testSupport.clearLog()
    }

    function cleanup() {
        app.stop()
    }

    function test_firstStartShowsDisclaimerWithBars() {
        app.start(false)
        verify(testSupport.logContains("Unsupported System-Version - Video unavailable!"))
        verify(testSupport.logContains("Start application"))
        compare(testSupport.logCount("Start application"), 1)
        compare(app.currentPage(), app.find("loaderDisclaimerPage"))
        verify(app.find("DisclaimerPage").visible)
        compare(app.window.initDone, true)
        verify(app.find("loaderTitleBar").visible, "title bar shown with the disclaimer")
        verify(!app.find("loaderBottomBar").visible, "no bottom bar outside the products")
        verify(app.window.navigationBar !== null, "the drawer exists")
        for (var line of ["Init done from TitleBar", "Init done from StatusBar",
                          "Init done from BottomBar", "Init done from Drawer",
                          "Init done from DisclaimerPage"])
            verify(testSupport.logContains(line), line)
        compare(app.destinations().count, 0, "no destination before acceptance")
    }

    function test_drawerAndBackBeforeAcceptanceDoNothing() {
        app.start(false)
        app.window.openNavigationBar()
        wait(400)
        compare(app.window.navigationBar.position, 0, "the drawer stays closed")
        app.window.navigationIndex = app.window.indexSettings
        compare(app.window.navigationIndex, 0)
        app.rootPane.backNavigation()
        compare(app.currentPage(), app.find("loaderDisclaimerPage"))
        verify(!app.find("backButton").visible)
        verify(!app.find("menuButton").visible, "no menu that opens nothing")
    }

    function test_acceptingShowsHomeAndIsKept() {
        app.start(false)
        app.acceptDisclaimer()
        compare(app.settings.disclaimerAccept, true)
        compare(app.window.navigationIndex, 0)
        compare(app.currentPage(), app.page(0))
        compare(app.currentPage().pageName, "HomePage")
        compare(app.destinations().count, 10)
        verify(app.find("menuButton").visible, "the menu comes with the destinations")
        // A second start of the window goes straight home.
        app.stop()
        app.start(true)
        compare(app.currentPage().pageName, "HomePage")
        verify(!app.find("loaderDisclaimerPage").item, "no disclaimer page is made")
    }

    function test_acceptedStartCreatesOnlyImmediateDestinations() {
        app.start(true)
        compare(app.currentPage(), app.page(0))
        verify(app.page(app.window.indexSettings) !== null, "settings exists from the start")
        for (var row of [1, 2, 3, 4, 5, 7, 8, 9])
            verify(!app.loader(row).item && !app.loader(row).madeAhead, "row " + row + " is not made yet")
        verify(testSupport.logContains("Init done from HomePage"))
        verify(testSupport.logContains("Init done from SettingsPage"))
        verify(!testSupport.logContains("Init done from DisclaimerPage"))
    }

    function test_windowGlobals() {
        app.start(true)
        var w = app.window
        compare(w.width, 410)
        compare(w.height, 680)
        compare(w.title, "tarnwick")
        compare(w.controlModel.length, 8)
        compare(w.controlModel[1].name, "Fagor")
        compare(w.controlModelLaser.length, 7)
        compare(w.controlModelLaser[1].name, "Fanuc")
        compare(w.controlModelJX[3].name, "Mazak")
        compare(w.navigationModel.length, 10)
        compare(w.navigationModel[9].name, "About this App")
        compare(w.navigationModel[9].titleName, "About")
        compare(w.navigationModel[0].titleName, "tarnwick")
        compare(w.unitOfMeasurement, "mm")
        app.settings.indexOfMeasurement = 1
        compare(w.unitOfMeasurement, "inch")
        app.settings.indexOfMeasurement = 0
        compare(w.unitOfMeasurement, "mm")
    }

    function test_startRunsOnceAndTheIntroCannotHoldIt() {
        app.start(true)
        var intro = app.find("initialItemPage")
        verify(testSupport.logContains("linux detected"))
        compare(intro.errorMediaPlayer, false)
        var home = app.currentPage()
        // A late stop report of the intro (video end, player error, timer) starts nothing again.
        intro.reportStopped()
        intro.reportStopped()
        app.window.startApplication()
        compare(testSupport.logCount("Start application"), 1)
        compare(app.destinations().count, 10)
        compare(app.currentPage(), home)
        compare(testSupport.logCount("Init done from HomePage"), 1)
    }

    // The window-wide functions make the window's popups at the first message, show it, and give the
    // focus back afterwards.
    function test_messageFunctions_data() {
        return [
            { tag: "toast", call: "showToast", popup: "popupToast", label: "toastLabel" },
            { tag: "error", call: "showError", popup: "popupError", label: "errorLabel" },
            { tag: "success", call: "showSuccessful", popup: "popupSuccessful", label: "label" }
        ]
    }

    function test_messageFunctions(data) {
        app.start(true)
        var text = "Entry missing:\nPlease choose a control\nfrom the box"
        compare(app.find("loaderPopups").status, Loader.Null, "no popups before the first message")
        app.window[data.call](text)
        var popup = app.find(data.popup)
        tryCompare(popup, "opened", true)
        var label = findChild(popup.contentItem, data.label)
        compare(label.text, text)
        app.find("rootPane").focus = false
        tryCompare(popup, "visible", false, 4000)
        verify(app.rootPane.focus, "the root stack has the focus again")
    }

    function test_showInfo() {
        app.start(true)
        app.window.showInfo("Tool offset missing", "Enter H or D")
        var popup = app.popup("popupInfo")
        tryCompare(popup, "opened", true)
        compare(popup.label, "Tool offset missing")
        compare(popup.text, "Enter H or D")
    }
}
