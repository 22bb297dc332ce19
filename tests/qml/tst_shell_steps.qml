import QtQuick 2.15
import QtTest 1.2

// The bottom bar with the step indicator, the title it shows, and the step maxima the window keeps
// per product while another destination is shown.
TestCase {
    id: testCase
    name: "ShellSteps"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    function init() {
        app.start(true)
    }

    function cleanup() {
        app.stop()
    }

    function bar() {
        return app.find("loaderBottomBar")
    }

    // Waits until the step bar's fill has ended its slide (a loaded machine may take longer than
    // the slide's own time) and answers the bar.
    function restingFill() {
        var progress = app.find("stepProgress")
        var slides = [findChild(progress, "progressAnimationCurrent"), findChild(progress, "progressAnimationMax")]
        tryVerify(function () { return !slides[0].running && !slides[1].running }, 5000, "the fill comes to rest")
        return progress
    }

    function test_barOnlyOnProducts() {
        for (var row = 0; row < 10; ++row) {
            app.open(row)
            compare(bar().visible, row >= 1 && row <= 3, "row " + row)
        }
        app.open(app.window.indexRaylance)
        app.window.hideBottomBar = true
        verify(!bar().visible)
        app.window.hideBottomBar = false
        verify(bar().visible)
        compare(bar().height, 48)
    }

    function test_titles() {
        compare(app.window.currentTitle, "tarnwick")
        app.open(app.window.indexSettings)
        compare(app.window.currentTitle, "Settings")
        app.open(9)
        compare(app.window.currentTitle, "About")
        var laser = app.open(app.window.indexRaylance)
        compare(app.window.currentTitle, "Control selection")
        compare(app.find("stepLabel").text, "Step 1: Control selection")
        // The title follows the top of the product's stack.
        app.find("loaderLaserMachineInputPage").active = true
        compare(app.window.currentTitle, "Add machine")
        laser.goBack()
        compare(app.window.currentTitle, "Control selection")
        verify(app.find("backButton").visible)
    }

    function test_progress_data() {
        return [
            { tag: "1 of 5", current: 1, max: 5, share: 0.2 },
            { tag: "2 of 5", current: 2, max: 5, share: 0.4 },
            { tag: "no road known", current: 2, max: 0, share: 0 },
            { tag: "beyond the road", current: 6, max: 5, share: 1 }
        ]
    }

    function test_progress(data) {
        app.open(app.window.indexRaylance)
        myApp.setCurrentStepNr(data.current)
        myApp.setMaxStepNr(data.max)
        compare(restingFill().value, data.share, "the fill rests at the share")
        compare(app.find("stepLabel").text, "Step " + data.current + ": Control selection")
    }

    function test_maxChangeAloneMovesTheFillAndLogs() {
        app.open(app.window.indexRaylance)
        myApp.setCurrentStepNr(2)
        myApp.setMaxStepNr(4)
        var progress = restingFill()
        compare(progress.value, 0.5)
        testSupport.clearLog()
        myApp.setMaxStepNr(5)
        verify(testSupport.logContains("maxStepNrChanged to 5"))
        // moving, not jumping: the fill starts from where it stood and slides to the new share
        compare(progress.value, 0.5, "the fill jumped")
        verify(findChild(progress, "progressAnimationMax").running, "the fill slides")
        compare(restingFill().value, 0.4)
    }

    // A host sets the step and then the maximum in one go: the fill ends at the new share.
    function test_stepAndMaximumTogether() {
        app.open(app.window.indexRaylance)
        compare(restingFill().value, 0.2)
        myApp.setCurrentStepNr(2)
        myApp.setMaxStepNr(4)
        compare(restingFill().value, 0.5)
    }

    function test_productsKeepTheirMaximum() {
        app.open(app.window.indexRaylance)
        compare(myApp.maxStepNr, 5, "the laser's own default at first show")
        myApp.setMaxStepNr(3)   // a shorter road chosen on a laser page
        app.open(app.window.indexToolSettingProbe)
        compare(myApp.maxStepNr, 6)
        app.open(app.window.indexSettings)
        app.open(app.window.indexRaylance)
        compare(myApp.maxStepNr, 3, "the laser's maximum comes back")
        compare(myApp.currentStepNr, 1)
        app.open(app.window.indexToolSettingProbe)
        compare(myApp.maxStepNr, 6)
        compare(app.window.arrayOfMaxStepNumbers[app.window.indexRaylance], 3)
    }

    function test_productLeftWithoutMaximumGetsItsDefault() {
        app.open(app.window.indexTouchProbe)
        myApp.setMaxStepNr(0)
        app.open(0)
        app.open(app.window.indexTouchProbe)
        compare(myApp.maxStepNr, 5)
    }

    // The drawer entries, the step label and the titles follow a change of language at once.
    function test_languageSwitch() {
        app.open(app.window.indexRaylance)
        myApp.changeLanguage(1)
        try {
            compare(app.window.navigationModel[4].name, "Favoriten")
            compare(app.window.navigationModel[1].titleName, "Raylance")
            compare(app.find("stepLabel").text.indexOf("Schritt 1: "), 0)
            app.openDrawer()
            tryVerify(function () {
                var entry = app.find("drawerButton9")
                return entry && findChild(entry, "nameLabel").text === "Über diese App"
            })
            app.window.closeNavigationBar()
            app.open(app.window.indexSettings)
            compare(app.window.currentTitle, "Einstellungen")
            compare(app.window.measurementUnitModel[1].name, "Zoll")
        } finally {
            myApp.changeLanguage(0)
        }
        compare(app.window.currentTitle, "Settings")
    }
}
