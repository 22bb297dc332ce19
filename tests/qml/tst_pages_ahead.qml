import QtQuick 2.15
import QtTest 1.2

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

            flow.host.goBack()
            flow.waitStack()
            flow.host.goBack()
            flow.waitStack()
            verify(!flow.page("loaderLaserCyclePage") && !flow.page("loaderLaserInputInitialMeasurementPage"))
        }
    }
}
