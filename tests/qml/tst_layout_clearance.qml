import QtQuick 2.15
import QtTest 1.2

// What floats over the scrolling pages at phone, landscape and tablet sizes: scrolled to its end,
// no text of a page lies under its round buttons or its footer bar, and an error band never hides
// the field it names, wherever the page is scrolled.
TestCase {
    id: testCase
    name: "LayoutClearance"
    when: windowShown

    LaserWorkflow { id: laser; test: testCase }
    WorkpieceFormsDriver { id: probe; test: testCase }
    ToolSettingWorkflow { id: tool; test: testCase }

    // The driver whose window is open.
    property var flow: null

    // In landscape every page is longer than the window.
    readonly property var sizes: [{ tag: "phone", w: 360, h: 640 },
                                  { tag: "landscape", w: 731, h: 411, everyPageScrolls: true },
                                  { tag: "tablet", w: 800, h: 1280 }]

    function cleanup() {
        var popup = flow ? flow.find("popupError") : null
        if (popup)
            popup.close()
    }

    function cleanupTestCase() {
        if (flow)
            flow.stop()
        laser.app.clearMachines()
    }

    // Opens the window of `driver` (when another one is open) at `w` x `h`.
    function use(driver, w, h) {
        if (flow !== driver) {
            if (flow)
                flow.stop()
            flow = driver
            flow.start()
            flow.window.minimumWidth = 0
            flow.window.minimumHeight = 0
            flow.window.maximumWidth = 2000
            flow.window.maximumHeight = 2000
        }
        flow.window.width = w
        flow.window.height = h
        tryVerify(function () { return flow.window.contentItem.width === w })
        if (flow.window.navigationIndex !== flow.hostRow)
            flow.app.open(flow.hostRow)
    }

    function rectOf(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.w - 0.5 && b.x < a.x + a.w - 0.5 && a.y < b.y + b.h - 0.5 && b.y < a.y + a.h - 0.5
    }

    // True for a field the user types into or a box the user chooses in, with or without a text.
    function isField(item) {
        return item.placeholderText !== undefined
               || (item.currentIndex !== undefined && item.displayText !== undefined)
    }

    // The item for a message: its name and its text.
    function described(item) {
        return (item.objectName || String(item)) + " \"" + String(item.displayText !== undefined ? item.displayText
                                                                                                  : item.text) + "\""
    }

    // What of `root` is shown and read: labels, boxes and rows with a text, and every field, empty
    // or not (an empty field under a button is as hidden as a filled one).
    function shownTexts(root) {
        var found = []
        var pending = [root]
        while (pending.length > 0) {
            var item = pending.pop()
            if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
                continue
            var text = item.displayText !== undefined ? item.displayText : item.text
            if (isField(item) || (typeof text === "string" && text.trim() !== ""))
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return found
    }

    // Opens the control and machine choice of `driver`'s product with its machines shown.
    function machineChoice(driver) {
        return function () {
            driver.reset()
            var page = driver.page(driver.selectionLoader)
            var list = findChild(page, "machineListView")
            if (!page.machinesOpen)
                page.toggleGroup(false)
            tryVerify(function () { return page.machinesShown && list.count === 8 }, 5000)
            tryVerify(function () { return driver.groupsAtRest(page) }, 5000)
            return [page, list]
        }
    }

    // The pages with what floats over them; `open` opens the page in the window of the row's driver
    // and returns [the page, its scrolling view].
    function pages() {
        return [
            { tag: "laser form", driver: laser, floating: ["buttonDone"], open: function () {
                var form = laser.openForm("initial", 1, 20100, 13)
                laser.field(form, "checkBoxCuttingEdgeMonitoring").checked = true
                tryVerify(function () { return laser.groupsAtRest(form) }, 5000)
                return [form, form.flickable]
            } },
            { tag: "3D form", driver: tool, floating: ["buttonDone"], open: function () {
                var form = tool.openForm(tool.series3D, 2, 20400, 34)
                return [form, form.flickable]
            } },
            { tag: "1D form", driver: tool, floating: ["buttonDone"], open: function () {
                var form = tool.openForm(tool.series1D, 2, 20400, 10)
                return [form, form.flickable]
            } },
            { tag: "touch-probe form", driver: probe, floating: ["buttonDone"], open: function () {
                var form = probe.openForm(probe.measuring, 50300, 2)
                probe.openExtension(form)
                return [form, form.flickable]
            } },
            { tag: "touch-probe cycle page", driver: probe, floating: ["buttonShare", "buttonAddFavorites"],
              open: function () {
                workpieceMeasurement.setDefaults()
                workpieceMeasurement.setControlIndex(2)
                workpieceMeasurement.setNr(50400)
                workpieceMeasurement.setName("Inside diameter")
                var page = probe.openByLoader("loaderTouchProbeCyclePage")
                return [page, page.flickable]
            } },
            { tag: "laser cycle page", driver: laser, floating: ["buttonShare", "buttonAddFavorites"],
              open: function () {
                toolLaser.setDefaults()
                toolLaser.setControlIndex(5)
                toolLaser.setNr(20100)
                toolLaser.setMeasurementNr(13)
                toolLaser.setRadius(5)
                var page = laser.openByLoader("loaderLaserCyclePage")
                return [page, page.flickable]
            } },
            { tag: "1D cycle page", driver: tool, floating: ["buttonShare", "buttonAddFavorites"],
              open: function () {
                toolZProbe.setDefaults()
                toolZProbe.setControlIndex(2)
                toolZProbe.setNr(20400)
                toolZProbe.setMeasurementNr(20)
                toolZProbe.setName("Torus mill")
                toolZProbe.setRadius(20)
                toolZProbe.setCornerRadius(2)
                toolZProbe.setHCode(3)
                var page = tool.openByLoader("loaderZProbeCyclePage")
                return [page, page.flickable]
            } },
            { tag: "3D cycle page", driver: tool, floating: ["buttonShare", "buttonAddFavorites"],
              open: function () {
                toolZProbe.setDefaults()
                toolZProbe.setControlIndex(2)
                toolZProbe.setNr(20100)
                toolZProbe.setMeasurementNr(23)
                toolZProbe.setName("End mill")
                toolZProbe.setRadius(5)
                toolZProbe.setHCode(12)
                var page = tool.openByLoader("loaderZProbe3DCyclePage")
                return [page, page.flickable]
            } },
            { tag: "machine form", driver: laser, floating: ["footerButtons"], open: function () {
                var form = laser.openByLoader("loaderLaserMachineInputPage")
                return [form, findChild(form, "machineFormFlickable")]
            } },
            { tag: "laser machine choice", driver: laser, machines: 8, floating: ["buttonAddMachine"],
              open: machineChoice(laser) },
            { tag: "touch-probe machine choice", driver: probe, machines: 8, floating: ["buttonAddMachine"],
              open: machineChoice(probe) },
            { tag: "tool-setting machine choice", driver: tool, machines: 8, floating: ["buttonAddMachine"],
              open: machineChoice(tool) },
            { tag: "machines list", driver: laser, machines: 8, floating: ["addMachineButton"], open: function () {
                var machines = laser.app.open(laser.window.indexMachines)
                var list = laser.find("machinesListView")
                tryCompare(list, "count", 8)
                return [machines, list]
            } }
        ]
    }

    function test_lastRowsClearOfFloatingButtons_data() {
        var rows = []
        var all = pages()
        for (var s = 0; s < sizes.length; ++s) {
            for (var p = 0; p < all.length; ++p)
                rows.push({ tag: all[p].tag + ", " + sizes[s].tag, page: p, size: sizes[s] })
        }
        return rows
    }

    // Scrolled to its end, no text or field of the page lies under what floats over it, and the
    // last of them ends a whole gap (the one under the button) above each round button, clear of
    // the button and its shadow. In landscape every page is longer than the window, so that its
    // end really comes up against the buttons.
    function test_lastRowsClearOfFloatingButtons(data) {
        var row = pages()[data.page]
        use(row.driver, data.size.w, data.size.h)
        laser.app.clearMachines()
        for (var m = 0; m < (row.machines || 0); ++m)
            laser.app.addMachine("Machine " + (m + 1), "Fanuc", 2)
        var opened = row.open()
        var page = opened[0]
        var view = opened[1]
        verify(view, "scrolling view")
        // the end as the page is laid out: a group that has just slid open is polished into its
        // column's height only by the next frame
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        var overflow = view.contentHeight + view.topMargin + view.bottomMargin - view.height
        if (data.size.everyPageScrolls)
            verify(overflow > 0, "the page scrolls")
        view.contentY = view.originY + Math.max(0, overflow) - view.topMargin
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        var floating = []
        for (var f = 0; f < row.floating.length; ++f) {
            var item = findChild(page, row.floating[f]) || flow.find(row.floating[f])
            verify(item && item.visible, row.floating[f] + " shows")
            floating.push(item)
        }
        var shown = rectOf(view)
        var texts = shownTexts(view.contentItem)
        verify(texts.length > 0)
        for (var t = 0; t < texts.length; ++t) {
            var r = rectOf(texts[t])
            if (!overlaps(r, shown))
                continue
            for (var b = 0; b < floating.length; ++b) {
                var over = rectOf(floating[b])
                verify(!overlaps(r, over), floating[b].objectName + " covers " + described(texts[t]) + " "
                       + JSON.stringify(r) + " under " + JSON.stringify(over))
                if (floating[b].clearance !== undefined)
                    verify(r.y + r.h <= over.y - floating[b].bottomGap + 0.5, described(texts[t]) + " ends at "
                           + (r.y + r.h) + ", less than " + floating[b].bottomGap + " above "
                           + floating[b].objectName + " at " + over.y)
            }
        }
        laser.app.clearMachines()
    }

    // Holds the error band open (it closes by itself after two seconds, maybe before a loaded
    // machine looks again), waits until it is fully open and answers where it stands.
    function bandWhenOpen(popup) {
        findChild(popup, popup.timerName).stop()
        tryVerify(function () { return popup.opened })
        return rectOf(popup.background)
    }

    // Errors that name a field of the page: `open` opens the page and returns its scrolling view,
    // the field named and what shows the error (the action of the button that is tapped).
    function namedFields() {
        var machineForm = function (name, field) {
            return function () {
                var form = laser.openByLoader("loaderLaserMachineInputPage")
                findChild(form, "nameTextField").text = name
                return { view: findChild(form, "machineFormFlickable"), field: findChild(form, field),
                         show: form.save }
            }
        }
        return [
            { tag: "machine name", driver: laser, open: machineForm("", "nameTextField") },
            { tag: "machine control", driver: laser, open: machineForm("Mill", "controlComboBox") },
            { tag: "contact e-mail", driver: laser, open: function () {
                // the contact destination
                var page = laser.app.open(7)
                findChild(page, "comboBoxRequest").currentIndex = 0
                findChild(page, "textFieldFirstName").text = "Ada"
                findChild(page, "textFieldLastName").text = "Lovelace"
                return { view: page.flickable, field: findChild(page, "textFieldEMail"),
                         show: page.send }
            } }
        ]
    }

    // Windows so low that each named field can be scrolled under the band's usual place: a small
    // phone on its side, and a phone whose keyboard takes the lower part of the screen.
    readonly property var bandSizes: [{ tag: "small landscape", w: 640, h: 360 },
                                      { tag: "keyboard up", w: 360, h: 380 }]

    function test_errorBandClearOfTheFieldItNames_data() {
        var rows = []
        var cases = namedFields()
        for (var s = 0; s < bandSizes.length; ++s) {
            for (var c = 0; c < cases.length; ++c)
                rows.push({ tag: cases[c].tag + ", " + bandSizes[s].tag, size: bandSizes[s], named: c })
        }
        return rows
    }

    // Wherever the page is scrolled, the error band says what is missing beside the field it
    // names, never over it. The field is first scrolled under the band's usual place (where the
    // same message shows when it names no field), so that the band really has to move.
    function test_errorBandClearOfTheFieldItNames(data) {
        var named = namedFields()[data.named]
        use(named.driver, data.size.w, data.size.h)
        var opened = named.open()
        var view = opened.view
        var field = opened.field
        var popup = flow.popup("popupError")
        view.contentY = 0
        opened.show()
        var message = findChild(popup, "errorLabel").text
        verify(message !== "", "the page says what is missing")
        popup.close()
        tryVerify(function () { return !popup.visible })
        // the usual place of that message
        flow.window.showError(message)
        var usual = bandWhenOpen(popup)
        popup.close()
        tryVerify(function () { return !popup.visible })
        // the field scrolled to the middle of that place, as far as the page scrolls
        var fieldY = field.mapToItem(view.contentItem, 0, 0).y
        var most = Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        var wanted = fieldY + field.height / 2 - (usual.y + usual.h / 2 - rectOf(view).y)
        view.contentY = Math.max(0, Math.min(most, wanted))
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        var r = rectOf(field)
        verify(overlaps(usual, r), "the band's usual place " + JSON.stringify(usual) + " covers " + field.objectName
               + " " + JSON.stringify(r))
        opened.show()
        var band = bandWhenOpen(popup)
        verify(!overlaps(band, r), "the band " + JSON.stringify(band) + " lies over " + field.objectName + " "
               + JSON.stringify(r))
        verify(band.y >= 0 && band.y + band.h <= flow.window.height, "the band inside the window")
        popup.close()
        tryVerify(function () { return !popup.visible })
        flow.app.open(flow.hostRow)
        flow.reset()
    }
}
