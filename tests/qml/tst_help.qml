import QtQuick 2.15
import QtTest 1.2

// The help page: three sections that open on their own, one line between neighbouring headers in
// every combination, and the shared step texts.
TestCase {
    id: testCase
    name: "HelpPage"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    readonly property var headerNames: ["buttonHelpRaylance", "buttonHelpTouchProbe", "buttonHelpToolSettingProbe"]
    readonly property var paneNames: ["paneTextHelpRaylance", "paneTextHelpTouchProbe", "paneTextHelpToolSettingProbe"]

    function cleanup() {
        app.stop()
        myApp.changeLanguage(0)
    }

    function openHelp() {
        app.start(true)
        var page = app.open(8)
        verify(page)
        compare(page.pageName, "Help")
        return page
    }

    function item(name) {
        var found = app.find(name)
        verify(found, name)
        return found
    }

    // Scrolls the header to the top of the page and taps it.
    function tap(index) {
        var header = item(headerNames[index])
        var flick = app.currentPage().flickable
        flick.contentY = Math.max(0, Math.min(header.mapToItem(flick.contentItem, 0, 0).y,
                                              flick.contentHeight - flick.height))
        mouseClick(header)
    }

    // Whether the section of `index` has come to rest open (`open`) or closed: a closed section
    // takes no room, so what follows starts right below its header.
    function atRest(index, open) {
        var header = item(headerNames[index])
        var pane = item(paneNames[index])
        if (pane.visible !== open)
            return false
        var bottom = open ? pane.y + pane.height : header.y + header.height
        if (open && pane.height !== pane.implicitHeight)
            return false
        return index === 2 || item(headerNames[index + 1]).y === bottom
    }

    function line(header, which) {
        return findChild(item(header), which).visible
    }

    function stepTexts(pane) {
        var texts = []
        var labels = []
        findAll(item(pane), "stepText", texts)
        findAll(item(pane), "stepLabel", labels)
        return { texts: texts.map(function (t) { return t.text }), labels: labels.map(function (l) { return l.text }) }
    }

    function findAll(parentItem, name, out) {
        for (var i = 0; i < parentItem.children.length; ++i) {
            var c = parentItem.children[i]
            if (c.objectName === name)
                out.push(c)
            findAll(c, name, out)
        }
    }

    function test_sectionsStartClosed() {
        openHelp()
        for (var i = 0; i < 3; ++i) {
            verify(!item(headerNames[i]).isActive)
            verify(!item(paneNames[i]).visible)
            verify(atRest(i, false))
        }
        verify(line(headerNames[0], "borderTop"))
    }

    // Every combination of open sections: each section shows exactly while its header is open,
    // and exactly one line separates two neighbouring headers.
    function test_sectionsOpenOnTheirOwn_data() {
        var rows = []
        for (var mask = 0; mask < 8; ++mask)
            rows.push({ tag: "open " + mask.toString(2), open: [!!(mask & 1), !!(mask & 2), !!(mask & 4)] })
        return rows
    }

    function test_sectionsOpenOnTheirOwn(data) {
        openHelp()
        for (var i = 0; i < 3; ++i) {
            if (data.open[i])
                tap(i)
        }
        for (i = 0; i < 3; ++i) {
            compare(item(headerNames[i]).isActive, data.open[i])
            tryVerify(function () { return atRest(i, data.open[i]) }, 3000, paneNames[i] + " comes to rest")
        }
        for (i = 0; i < 2; ++i) {
            var lines = (line(headerNames[i], "borderBottom") ? 1 : 0) + (line(headerNames[i + 1], "borderTop") ? 1 : 0)
            compare(lines, 1, "one line between " + headerNames[i] + " and " + headerNames[i + 1])
        }
    }

    function test_closingOneLeavesTheOthersOpen() {
        openHelp()
        for (var i = 0; i < 3; ++i) {
            tap(i)
            tryVerify(function () { return atRest(i, true) })
        }
        var middle = item(paneNames[1])
        tap(1)
        // It shrinks before it goes away.
        verify(middle.visible)
        tryVerify(function () { return !middle.visible })
        tryVerify(function () { return atRest(0, true) && atRest(1, false) && atRest(2, true) })
    }

    function test_stepsAndSharedTexts() {
        openHelp()
        var laser = stepTexts(paneNames[0])
        var touch = stepTexts(paneNames[1])
        var toolSetting = stepTexts(paneNames[2])
        compare(laser.labels, ["Step 1", "Step 2", "Step 3", "Step 4"])
        compare(touch.labels.length, 4)
        compare(toolSetting.labels, ["Step 1", "Step 2", "Step 3", "Step 4", "Step 5"])
        var first = laser.texts[0]
        var last = laser.texts[3]
        verify(first.indexOf("first step") > 0)
        compare(touch.texts[0], first)
        compare(toolSetting.texts[0], first)
        compare(touch.texts[3], last)
        compare(toolSetting.texts[4], last)
        myApp.changeLanguage(1)
        laser = stepTexts(paneNames[0])
        touch = stepTexts(paneNames[1])
        toolSetting = stepTexts(paneNames[2])
        verify(laser.texts[0].indexOf("Im ersten Schritt") === 0, laser.texts[0])
        compare(touch.texts[0], laser.texts[0])
        compare(toolSetting.texts[0], laser.texts[0])
        verify(toolSetting.texts[4].indexOf("Im letzten Schritt") === 0)
        compare(laser.texts[3], toolSetting.texts[4])
        compare(touch.texts[3], toolSetting.texts[4])
        compare(toolSetting.labels[4], "Schritt 5")
    }

    function test_backLeadsHome() {
        openHelp()
        tap(0)
        app.back()
        compare(app.currentPage(), app.page(0))
        var page = app.open(8)
        verify(!findChild(page, headerNames[0]).isActive, "a new visit starts closed")
    }
}
