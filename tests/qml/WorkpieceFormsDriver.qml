import QtQuick 2.15

// The touch-probe driver with quick ways into the two workpiece forms: opens a form through the
// host's loader for a task and control (without the road through the chooser), sets its boxes
// and opens its extension.
TouchProbeWorkflow {
    id: flow

    readonly property string measuring: "loaderTouchProbeInputMeasuringPage"
    readonly property string referencing: "loaderTouchProbeInputReferencingPage"

    // Opens the form of `loaderName` for task `nr` with the control stored by a control
    // selection (`control`, a touch-probe list index; -1 none) above the host's first page
    // (the stack may be empty while that page is not there).
    function openForm(loaderName, nr, control) {
        while (stack().depth > 1)
            host.goBack()
        test.tryVerify(function () { return stack().depth <= 1 }, 3000)
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setNr(nr)
        workpieceMeasurement.setName("Task " + nr)
        workpieceMeasurement.setControlIndex(control === undefined ? 2 : control)
        var l = loader(loaderName)
        // a cleared stack leaves the form's loader active
        l.active = false
        var depth = stack().depth
        l.active = true
        test.tryCompare(stack(), "depth", depth + 1)
        waitStack()
        test.compare(topPage(), l.item)
        return l.item
    }

    function choose(form, name, index) {
        var box = field(form, name)
        box.currentIndex = index
        return box.currentText
    }

    function tick(form, checked) {
        field(form, "checkBoxExtended").checked = checked === undefined ? true : checked
    }

    // Ticks the extension and waits until its block has slid fully open.
    function openExtension(form) {
        tick(form)
        var block = field(form, "inputExtendedMeasuringFunctions")
        test.tryVerify(function () { return block.height > 0 && block.height === block.implicitHeight }, 3000,
                       "the extension opens")
    }

    // The call text of the cycle page that Done opened.
    function callText() {
        var page = cyclePage()
        test.verify(page, "cycle page")
        return test.findChild(page, "cycleText").text
    }
}
