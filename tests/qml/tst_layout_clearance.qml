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

    readonly property var sizes: [{ tag: "phone", w: 360, h: 640 }, { tag: "landscape", w: 731, h: 411 },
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
        tryVerify(function () { return flow.window.contentItem.width === w }, 2000)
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

    // The texts of `root` that are shown: labels, fields, boxes and rows with a text.
    function shownTexts(root) {
        var found = []
        var pending = [root]
        while (pending.length > 0) {
            var item = pending.pop()
            if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
                continue
            var text = item.displayText !== undefined ? item.displayText : item.text
            if (typeof text === "string" && text.trim() !== "")
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return found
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
            { tag: "touch-probe form", driver: probe, floating: ["buttonDone"], open: function () {
                var form = probe.openForm(probe.measuring, 50300, 2)
                probe.openExtension(form)
                return [form, form.flickable]
            } },
            { tag: "touch-probe cycle page", driver: probe, floating: ["buttonShare", "buttonAddFavorites"],
              open: function () {
                workpieceMeasurement.setDefaults()
                workpieceMeasurement.setControlIndex(2)
                workpieceMeasurement.setNr(50300)
                workpieceMeasurement.setName("Corner in 3 axes")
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
            { tag: "machine form", driver: laser, floating: ["footerButtons"], open: function () {
                var form = laser.openByLoader("loaderLaserMachineInputPage")
                return [form, findChild(form, "machineFormFlickable")]
            } },
            { tag: "machine choice", driver: laser, machines: 8, floating: ["buttonAddMachine"], open: function () {
                laser.reset()
                var page = laser.page("loaderRaylanceSelectionPage")
                var list = findChild(page, "machineListView")
                if (!page.machinesOpen)
                    page.toggleGroup(false)
                tryVerify(function () { return page.machinesShown && list.count === 8 }, 5000)
                tryVerify(function () { return laser.groupsAtRest(page) }, 5000)
                return [page, list]
            } },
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

    // Scrolled to its end, no text of the page lies under what floats over it.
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
        view.contentY = view.originY + Math.max(0, view.contentHeight + view.topMargin + view.bottomMargin
                                                   - view.height) - view.topMargin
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
                verify(!overlaps(r, over), floating[b].objectName + " covers \""
                       + String(texts[t].displayText !== undefined ? texts[t].displayText : texts[t].text)
                       + "\" " + JSON.stringify(r) + " under " + JSON.stringify(over))
            }
        }
        laser.app.clearMachines()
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

    function test_errorBandClearOfTheFieldItNames_data() {
        var rows = []
        var cases = namedFields()
        for (var s = 0; s < sizes.length; ++s) {
            for (var c = 0; c < cases.length; ++c)
                rows.push({ tag: cases[c].tag + ", " + sizes[s].tag, size: sizes[s], named: c })
        }
        return rows
    }

    // Wherever the page is scrolled, the error band says what is missing beside the field it
    // names, never over it.
    function test_errorBandClearOfTheFieldItNames(data) {
        var named = namedFields()[data.named]
        use(named.driver, data.size.w, data.size.h)
        var opened = named.open()
        var view = opened.view
        var field = opened.field
        var popup = flow.popup("popupError")
        // where the band shows when the field is elsewhere
        view.contentY = 0
        opened.show()
        tryVerify(function () { return popup.opened }, 2000)
        var usual = rectOf(popup.background)
        popup.close()
        tryVerify(function () { return !popup.visible }, 2000)
        // the field scrolled to the middle of that place, as far as the page scrolls
        var fieldY = field.mapToItem(view.contentItem, 0, 0).y
        var most = Math.max(0, view.contentHeight + view.bottomMargin - view.height)
        var wanted = fieldY + field.height / 2 - (usual.y + usual.h / 2 - rectOf(view).y)
        view.contentY = Math.max(0, Math.min(most, wanted))
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        opened.show()
        tryVerify(function () { return popup.opened }, 2000)
        var band = rectOf(popup.background)
        var r = rectOf(field)
        verify(!overlaps(band, r), "the band " + JSON.stringify(band) + " lies over " + field.objectName + " "
               + JSON.stringify(r))
        verify(band.y >= 0 && band.y + band.h <= flow.window.height, "the band inside the window")
        popup.close()
        tryVerify(function () { return !popup.visible }, 2000)
        flow.app.open(flow.hostRow)
        flow.reset()
    }
}
