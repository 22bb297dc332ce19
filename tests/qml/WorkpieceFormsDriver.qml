import QtQuick 2.15

// The touch-probe driver with quick ways into its forms: opens a form through the host's loader
// for a task and control (without the road through the chooser), sets its boxes and opens the
// extension of the two workpiece forms.
TouchProbeWorkflow {
    id: flow

    readonly property string measuring: "loaderTouchProbeInputMeasuringPage"
    readonly property string referencing: "loaderTouchProbeInputReferencingPage"

    // Opens the form of `loaderName` for task `nr` with the control stored by a control
    // selection (`control`, a touch-probe list index; -1 none) above the host's first page
    // (the stack may be empty while that page is not there).
    function openForm(loaderName, nr, control) {
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setNr(nr)
        workpieceMeasurement.setName("Task " + nr)
        workpieceMeasurement.setControlIndex(control === undefined ? 2 : control)
        return openByLoader(loaderName)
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
