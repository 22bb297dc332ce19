import QtQuick 2.15
import QtTest 1.2
import "PageLog.js" as PageLog

// Pages made ahead: while a page is shown, the host makes the pages its rows and Done can open,
// before the values they show exist. Through the real window and laser host (the three hosts
// share the mechanism): a page made ahead shows the values of its push, and every visit gets a
// page of its own.
TestCase {
    id: testCase
    name: "PagesAhead"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // The page that `loaderName` has made ahead, once it is complete.
    function madeAhead(loaderName) {
        var l = flow.loader(loaderName)
        tryVerify(function () { return l.madeAhead }, 5000, loaderName + " makes its page ahead")
        verify(!l.active && !l.item, "a page made ahead is not the loader's page")
        var page = findChild(l, "pageMaker").item
        verify(!page.visible, "a page made ahead is not seen")
        verify(flow.stack().find(function (p) { return p === page }) === null, "nor on the stack")
        return page
    }

    function test_pushed_page_shows_the_values_of_its_push() {
        flow.reset()
        flow.chooseControl(1)
        flow.tapTool(20100)
        var previous = []
        // the same form for two measurements, then for the second one again
        var visits = [{ m: 11, radius: "5", h: "3", call: "G65 P9603 H3. D3. B3. E1. X4." },
                      { m: 13, radius: "7.5", h: "4", call: "G65 P9603 H4. D4. B3. Z1. X6.5" },
                      { m: 13, radius: "2", h: "5", call: "G65 P9603 H5. D5. B3. Z1. X1." }]
        for (var i = 0; i < visits.length; ++i) {
            var visit = visits[i]
            var form = madeAhead("loaderLaserInputInitialMeasurementPage")
            var cycle = madeAhead("loaderLaserCyclePage")
            verify(previous.indexOf(form) < 0 && previous.indexOf(cycle) < 0, "a page shown before comes back")
            previous.push(form, cycle)
            // A favorite stored while the cycle page waits: the name it proposes counts it.
            verify(database.insertIntoFavoriteTable(0, "Raylance", 20111, "End mill", "Fanuc", 1, 9, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 0, 0, "call", "Stored", true))
            var favorites = Number(testSupport.runSql("SELECT COUNT(*) FROM FavoriteTable")[0])

            flow.tapMeasurement("initial", visit.m)
            compare(flow.topPage(), form, "the push takes the page made ahead")
            compare(form.headerText, "%1, %2".arg(myApp.getToolName(20100)).arg(myApp.getMeasurementName(20100 + visit.m)))

            flow.type(form, "textFieldRadius", visit.radius)
            flow.type(form, "textFieldCornerRadius", "0.5")
            flow.type(form, "textFieldH", visit.h)
            flow.done(form)
            compare(flow.topPage(), cycle, "Done takes the cycle page made ahead")
            compare(cycle.toolID, 20100 + visit.m)
            compare(cycle.radius, Number(visit.radius))
            compare(cycle.hCode, Number(visit.h))
            compare(flow.field(cycle, "cycleText").text, visit.call)
            compare(cycle.popupInsertFavorite.nameField.placeholderText, "Favorite " + (favorites + 1))

            flow.host.goBack()
            flow.waitStack()
            flow.host.goBack()
            flow.waitStack()
            verify(!flow.page("loaderLaserCyclePage") && !flow.page("loaderLaserInputInitialMeasurementPage"))
        }
        testSupport.runSql("DELETE FROM FavoriteTable")
        favoritesModel.updateModel()
    }

    // A page made ahead and dropped unseen leaves the value objects alone: they hold the values of
    // the page that is shown (a page that was pushed still clears them when it is left).
    // The destinations made afresh at each visit (contact, help, about) are made while the drawer
    // is open: the entry tapped shows the page made ahead, and only then runs its init(); the others
    // are dropped unseen when the drawer has closed; a page left is destroyed, and the next visit
    // gets a page of its own.
    function test_drawerMakesTheFreshDestinationsAhead() {
        var app = flow.app
        var fresh = [app.window.indexSettings + 1, app.window.indexSettings + 2, app.window.indexSettings + 3]
        var help = fresh[1]
        var shown = []
        var inits = testSupport.logCount("Init done from Help")
        var cleanups = testSupport.logCount("Cleanup done from Help")
        for (var visit = 1; visit <= 2; ++visit) {
            app.window.navigationIndex = app.window.indexHomePage
            app.waitIdle()
            app.openDrawer()
            var made = {}
            for (var i = 0; i < fresh.length; ++i) {
                var l = app.loader(fresh[i])
                tryVerify(function () { return l.madeAhead }, 5000, "row " + fresh[i] + " is made ahead")
                verify(!l.active && !l.item, "a page made ahead is not the loader's page")
                made[fresh[i]] = findChild(l, "pageMaker").item
                verify(shown.indexOf(made[fresh[i]]) < 0, "a page shown before comes back")
            }
            compare(testSupport.logCount("Init done from Help"), inits + visit - 1, "a page made ahead runs no init()")
            app.clickDrawerEntry(help)
            compare(app.currentPage(), made[help], "the entry takes the page made ahead")
            compare(app.page(help), made[help])
            compare(testSupport.logCount("Init done from Help"), inits + visit)
            tryVerify(function () { return !app.window.navigationBar.drawer.visible }, 3000, "the drawer has closed")
            for (i = 0; i < fresh.length; ++i) {
                if (fresh[i] !== help)
                    verify(!app.loader(fresh[i]).madeAhead, "row " + fresh[i] + " is dropped with the closed drawer")
            }
            shown.push(made[help])
        }
        app.back()
        compare(app.page(help), null, "the page left is destroyed")
        compare(testSupport.logCount("Cleanup done from Help"), cleanups + 2)
    }

    // The drawer opened and closed again, over and over: the pages it makes ahead are dropped
    // while they are still being made. Such a page is completed and then destroyed whole
    // (the framework crashed destroying the contact form's combo box half made).
    function test_drawerClosedWhilePagesAreBeingMade() {
        var app = flow.app
        var row = app.window.indexSettings + 1
        app.window.navigationIndex = app.window.indexHomePage
        app.waitIdle()
        for (var i = 0; i < 40; ++i) {
            var drawer = app.window.navigationBar
            app.window.openNavigationBar()
            // closed again when it is open a little further each time, up to wide open
            var share = (i % 8 + 1) / 8
            tryVerify(function () { return drawer.position >= share }, 3000, "the drawer opens")
            app.window.closeNavigationBar()
            tryVerify(function () { return !app.window.navigationBar.drawer.visible }, 3000, "the drawer has closed")
            verify(!app.loader(row).madeAhead && !app.loader(row).item, "the contact form made ahead is dropped")
        }
        app.clickDrawerEntry(row)
        compare(app.currentPage().pageName, app.pageNames[row], "the destination still opens")
        app.window.navigationIndex = app.window.indexRaylance
        app.waitIdle()
    }

    function test_droppedPageLeavesTheValues_data() {
        return [
            { tag: "laser tool choice", row: 1, loader: "loaderLaserToolSelectionPage", object: toolLaser },
            { tag: "laser measurement choice", row: 1, loader: "loaderLaserMeasurementSelectionPage", object: toolLaser },
            { tag: "laser cycle page", row: 1, loader: "loaderLaserCyclePage", object: toolLaser },
            { tag: "1D tool choice", row: 3, loader: "loaderZProbeToolSelectionPage", object: toolZProbe },
            { tag: "1D measurement choice", row: 3, loader: "loaderZProbeMeasurementSelectionPage", object: toolZProbe },
            { tag: "3D measurement choice", row: 3, loader: "loaderZProbe3DMeasurementSelectionPage", object: toolZProbe },
            { tag: "1D cycle page", row: 3, loader: "loaderZProbeCyclePage", object: toolZProbe },
            { tag: "3D cycle page", row: 3, loader: "loaderZProbe3DCyclePage", object: toolZProbe },
            { tag: "touch-probe cycle page", row: 2, loader: "loaderTouchProbeCyclePage", object: workpieceMeasurement }
        ]
    }

    function test_droppedPageLeavesTheValues(data) {
        flow.app.open(data.row)
        var l = flow.find(data.loader)
        verify(l, data.loader)
        l.makeAhead()
        tryVerify(function () { return l.madeAhead }, 5000, data.loader + " makes its page ahead")
        var tool = data.object !== workpieceMeasurement
        if (tool) {
            data.object.setNr(20100)
            data.object.setMeasurementNr(13)
            data.object.setRadius(5)
        } else {
            data.object.setNr(50400)
            data.object.setWpWidth(50)
        }
        l.drop()
        compare(findChild(l, "pageMaker").item, null, "the page made ahead is gone")
        if (tool) {
            compare(data.object.getNr() + data.object.getMeasurementNr(), 20113)
            compare(data.object.getRadius(), 5)
        } else {
            compare(data.object.getNr(), 50400)
            compare(data.object.getWpWidth(), 50)
        }
        flow.app.open(1)
    }

    // Only a page that was shown logs its clean-up: a page made ahead and dropped unseen
    // logs no "Cleanup done from", and neither do the pages it holds (the lists of the touch-probe
    // task chooser, the first page of the favorites, machines and about destinations).
    function test_droppedPageLogsNoCleanup_data() {
        var hosts = [
            { row: 1, loaders: ["loaderLaserToolSelectionPage", "loaderLaserMeasurementSelectionPage",
                                "loaderLaserInputInitialMeasurementPage", "loaderLaserInputWearMeasurementPage",
                                "loaderLaserInputBreakageDetectionPage", "loaderLaserInputReferenceToolPage",
                                "loaderLaserInputOtherPage", "loaderLaserCyclePage"] },
            { row: 2, loaders: ["loaderTouchProbeViews", "loaderTouchProbeMeasurementSelectionPage",
                                "loaderTouchProbeInputReferencingPage", "loaderTouchProbeInputMeasuringPage",
                                "loaderTouchProbeInputCalibrationPage", "loaderTouchProbeInputAuxilaryFunctionsPage",
                                "loaderTouchProbeCyclePage"] },
            { row: 3, loaders: ["loaderZProbeProductSelectionPage", "loaderZProbeToolSelectionPage",
                                "loaderZProbeMeasurementSelectionPage", "loaderZProbe3DMeasurementSelectionPage",
                                "loaderZProbeInputPage", "loaderZProbe3DInputPage", "loaderZProbeCyclePage",
                                "loaderZProbe3DCyclePage"] }
        ]
        var rows = []
        hosts.forEach(function (host) {
            host.loaders.forEach(function (name) { rows.push({ tag: name, row: host.row, loader: name }) })
        })
        ;[["favorites", 4], ["machines", 5], ["contact", 7], ["help", 8], ["about", 9]].forEach(function (d) {
            rows.push({ tag: "destination " + d[0], destination: d[1] })
        })
        return rows
    }

    function test_droppedPageLogsNoCleanup(data) {
        var l
        if (data.destination !== undefined) {
            flow.app.open(flow.app.window.indexHomePage)
            l = flow.app.loader(data.destination)
        } else {
            flow.app.open(data.row)
            l = flow.find(data.loader)
        }
        verify(l && !l.active, "a loader whose page is not shown")
        testSupport.clearLog()
        l.makeAhead()
        tryVerify(function () { return l.madeAhead }, 5000, "the page is made ahead")
        l.drop()
        compare(findChild(l, "pageMaker").item, null, "the page made ahead is gone")
        compare(PageLog.unpairedCleanups(testSupport.logLines()), [], "pages cleaned up that were never shown")
        flow.app.open(1)
    }
}
