import QtQuick 2.15
import QtTest 1.2

// Base of the host tests (tst_hosts*.qml): the frame tests' fresh main window per test function,
// and the walk along a road of a product host with the full-screen call view at its end.
FrameTestCase {
    // Walks a road from the page on top, as the workflow pages do, checks the step on every page,
    // opens and closes the full-screen call view on the last page, then walks back. `data`: the
    // loaders of the road (chain), the tool and measurement number (nr, meas), the step maximum the
    // branching page sets (lowered, 0: none) and the index of that page in chain (lowerAfter, -1:
    // set before the road), and for each pop whether the host restores `fullMax` (restores).
    function runRoad(host, data, fullMax) {
        var firstDepth = host.depth
        toolLaser.setNr(data.nr)
        toolZProbe.setNr(data.nr)
        if (data.lowerAfter < 0 && data.lowered > 0)
            myApp.setMaxStepNr(data.lowered)
        for (var i = 0; i < data.chain.length; ++i) {
            if (i === data.lowerAfter + 1 && data.lowerAfter >= 0) {
                toolLaser.setMeasurementNr(data.meas)
                toolZProbe.setMeasurementNr(data.meas)
                myApp.setMaxStepNr(data.lowered)
            }
            if (i === data.chain.length - 1) {
                toolLaser.setMeasurementNr(data.meas)
                toolZProbe.setMeasurementNr(data.meas)
            }
            open(host, data.chain[i])
            compare(host.depth, firstDepth + i + 1)
            compare(myApp.currentStepNr, host.depth, data.chain[i])
        }
        var lowered = data.lowered > 0 ? data.lowered : fullMax
        compare(myApp.maxStepNr, lowered)

        var lastStep = myApp.currentStepNr
        openCallView(host, "M6 T1")
        compare(myApp.currentStepNr, lastStep, "the call view is not a step")
        mouseClick(topPage(host))
        waitIdle(host)
        verify(!win.hideBottomBar && !win.hideTitleBar)

        var restored = false
        for (var pop = 0; pop < data.chain.length; ++pop) {
            var popped = data.chain[data.chain.length - 1 - pop]
            goBack(host)
            restored = restored || data.restores[pop]
            verify(!loader(host, popped).active, popped + " released")
            compare(myApp.currentStepNr, host.depth)
            compare(myApp.maxStepNr, restored ? fullMax : lowered, "after popping " + popped)
        }
        compare(host.depth, firstDepth)
    }

    // Opens the host's full-screen call view showing `text`, as a cycle page does.
    function openCallView(host, text) {
        var callLoader = null
        var names = ["loaderLaserCycleCallPage", "loaderTouchProbeCycleCallPage", "loaderZProbeCycleCallPage"]
        for (var i = 0; i < names.length && !callLoader; ++i)
            callLoader = findChild(host, names[i])
        win.hideBottomBar = true
        callLoader.active = true
        callLoader.item.text = text
        waitIdle(host)
        compare(topName(host), "CycleCallPage")
        return callLoader
    }
}
