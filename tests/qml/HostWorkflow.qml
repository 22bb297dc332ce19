import QtQuick 2.15

// Drives the real main window and one product host for the workflow page tests: start, control
// choice, the host's loaders and stack, taps on list rows, typing into form fields. The product
// drivers (LaserWorkflow, TouchProbeWorkflow) build their roads on it.
Item {
    id: flow

    property var test            // the TestCase that owns the flow
    property alias window: app.window
    property alias app: app
    property var host: null      // the product's host page
    readonly property var settings: dataManager.settingsData()

    // Set by the product driver: its navigation row, the loader of its control selection page and
    // the loader of the page that is the first one while a default control is switched on.
    property int hostRow: -1
    property string selectionLoader
    property string defaultFirstLoader

    AppFixture { id: app; testCase: flow.test }

    // Starts the main window with the disclaimer accepted (and the settings of `settingsValues`,
    // optional, as AppFixture.start takes them) and opens the product destination.
    function start(settingsValues) {
        app.start(true, settingsValues)
        host = app.open(hostRow)
        test.verify(host, "product host")
        test.tryCompare(host, "depth", 1)
    }

    function stop() {
        host = null
        app.stop()
    }

    // An object of the main window by objectName (also inside popups); with `root` only inside it.
    function find(objectName, root) {
        return app.find(objectName, root)
    }

    function popup(name) {
        return app.popup(name)
    }

    // Closes the error popup at once (it would take the next tap while it shows).
    function closeError() {
        var popup = app.popup("popupError")
        popup.close()
        test.tryCompare(popup, "visible", false)
    }

    function loader(name) {
        var l = test.findChild(host, name)
        test.verify(l, name)
        return l
    }

    function page(loaderName) {
        var l = loader(loaderName)
        return l.active ? l.item : null
    }

    // Back to the first page of the product stack and the settings of a fresh start.
    function reset() {
        while (host.depth > 1)
            host.goBack()
        settings.enableDefaultControl = false
        settings.enableDefaultMachine = false
        settings.defaultControl = -1
        settings.indexOfMeasurement = 0
        settings.absoluteDimension = false
        settings.relativeDimension = false
        test.tryCompare(host, "depth", 1)
        waitStack()
    }

    // The control choice of the selection page (index of the product's list) with the unit of
    // the settings.
    function chooseControl(controlIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        var selection = page(selectionLoader)
        test.verify(selection, "control selection page")
        selection.chooseControl(controlIndex)
        test.tryCompare(host, "depth", 2)
        waitStack()
    }

    // With a default control (index of the full control list) the selection page is left out.
    function useDefaultControl(fullListIndex, unit) {
        settings.indexOfMeasurement = unit === undefined ? 0 : unit
        settings.defaultControl = fullListIndex
        settings.enableDefaultControl = true
        test.tryVerify(function () { return host.depth === 1 && page(defaultFirstLoader) !== null }, 3000,
                       "depth " + host.depth + " top " + (topPage() ? topPage().pageName : "none"))
        waitStack()
    }

    function stack() {
        var kids = host.contentItem.children
        for (var i = 0; i < kids.length; ++i)
            if ("busy" in kids[i] && "depth" in kids[i])
                return kids[i]
        return null
    }

    // Waits until the product stack and the main window's stack have ended their transitions
    // (a stack view takes no input while it moves).
    function waitStack() {
        test.tryVerify(function () { return !stack().busy && !app.rootPane.busy }, 3000)
        // a new page takes input once the window has shown it; the frame is asked for, since a
        // window at rest draws none of its own
        test.verify(testSupport.nextFrame(window.contentItem), "a frame")
    }

    function topPage() {
        var s = stack()
        return s.get(s.depth - 1)
    }

    // Opens a group header (when closed) and waits for its list to slide open.
    function openGroup(pageItem, headerName, paneName) {
        var header = test.findChild(pageItem, headerName)
        test.verify(header, headerName)
        if (!header.isActive)
            test.mouseClick(header)
        var pane = test.findChild(pageItem, paneName)
        test.tryVerify(function () { return pane.height > 0 && pane.height === pane.implicitHeight }, 3000)
        return pane
    }

    // True while no folding group of `root` is still sliding open or shut.
    function groupsAtRest(root) {
        var pending = [root]
        while (pending.length > 0) {
            var item = pending.pop()
            if (item.expanded !== undefined && item.implicitHeight !== undefined
                    && item.height !== (item.expanded ? item.implicitHeight : 0))
                return false
            for (var i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        return true
    }

    // Taps a row once its page has come to rest: a group closing above it would move the row
    // away from under the tap while the machine is busy.
    function tapRow(pane, row) {
        var item = pane.list.itemAtIndex(row)
        test.verify(item, "row " + row)
        var pageItem = topPage()
        test.tryVerify(function () { return groupsAtRest(pageItem) }, 5000, "the page's groups come to rest")
        test.verify(testSupport.nextFrame(window.contentItem), "a frame")
        test.mouseClick(item)
        waitStack()
    }

    // Opens the page of `loaderName` straight above the host's first page (the stack may be empty
    // while that page is not there), as the page before it would once it has stored its choices in
    // the product's value object; returns the page.
    function openByLoader(loaderName) {
        while (stack().depth > 1)
            host.goBack()
        test.tryVerify(function () { return stack().depth <= 1 }, 3000)
        var l = loader(loaderName)
        // a cleared stack leaves the page's loader active
        l.active = false
        var depth = stack().depth
        l.active = true
        test.tryCompare(stack(), "depth", depth + 1)
        waitStack()
        test.compare(topPage(), l.item)
        return l.item
    }

    // The form on top, by its loader.
    function form(loaderName) {
        var f = page(loaderName)
        test.verify(f, loaderName)
        return f
    }

    function field(formItem, name) {
        var f = test.findChild(formItem, name)
        test.verify(f, name)
        return f
    }

    // Types `text` character by character at the end of the field; the validator refuses
    // what cannot become a match, as it does for keystrokes.
    function type(formItem, name, text) {
        var f = field(formItem, name)
        f.clear()
        for (var i = 0; i < text.length; ++i)
            f.insert(f.length, text.charAt(i))
        return f.text
    }

    function done(formItem) {
        var button = field(formItem, "buttonDone")
        test.verify(button.enabled, "Done enabled")
        test.mouseClick(button)
        waitStack()
    }

    // Types every field of `fields` ({ objectName: text }) and returns the texts the fields hold.
    function fill(formItem, fields) {
        var held = {}
        for (var name in fields)
            held[name] = type(formItem, name, fields[name])
        return held
    }

    function doneEnabled(formItem) {
        return field(formItem, "buttonDone").enabled
    }

    // Waits until the step bar's fill rests and checks it against the counters of this moment:
    // the fill is the current step over the maximum, and the step is the stack depth.
    function checkStepFill(what) {
        var bar = find("stepProgress")
        var animations = [test.findChild(bar, "progressAnimationCurrent"), test.findChild(bar, "progressAnimationMax")]
        test.tryVerify(function () { return !animations[0].running && !animations[1].running }, 3000,
                       what + ": the fill comes to rest")
        test.verify(Math.abs(bar.value - myApp.currentStepNr / myApp.maxStepNr) < 1e-9,
                    what + ": fill " + bar.value + " for step " + myApp.currentStepNr + " of " + myApp.maxStepNr)
        test.compare(host.depth, myApp.currentStepNr, what + ": step is the stack depth")
        var fill = test.findChild(bar, "stepFill")
        test.verify(Math.abs(fill.width - bar.width * myApp.currentStepNr / myApp.maxStepNr) < 1, what + ": fill width")
    }
}
