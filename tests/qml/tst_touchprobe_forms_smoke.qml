import QtQuick 2.15
import QtTest 1.2

TestCase {
    id: testCase
    name: "Smoke"
    when: windowShown
    AppFixture { id: app; testCase: testCase }
    property var host
    function initTestCase() { app.start(true); host = app.open(app.window.indexTouchProbe); tryCompare(host, "depth", 1) }
    function cleanupTestCase() { app.stop() }
    function test_shot_data() {
        return [ {tag: "m50100", l: "loaderTouchProbeInputMeasuringPage", nr: 50100},
                 {tag: "m51000", l: "loaderTouchProbeInputMeasuringPage", nr: 51000},
                 {tag: "m50200", l: "loaderTouchProbeInputMeasuringPage", nr: 50200},
                 {tag: "r50600", l: "loaderTouchProbeInputReferencingPage", nr: 50600},
                 {tag: "r50300", l: "loaderTouchProbeInputReferencingPage", nr: 50300} ]
    }
    function test_shot(data) {
        while (host.depth > 1) host.goBack()
        tryCompare(host, "depth", 1)
        workpieceMeasurement.setNr(data.nr); workpieceMeasurement.setName("Task " + data.nr); workpieceMeasurement.setControlIndex(2)
        var l = findChild(host, data.l)
        l.active = true
        tryCompare(host, "depth", 2)
        var form = l.item
        var cb = findChild(form, "checkBoxExtended"); cb.checked = true
        wait(800)
        var c = findChild(form, "comboBoxWCS"); console.log("COMBO", c.width, c.implicitWidth, c.parent.width, c.parent.children[0].width, c.parent.children[0].implicitWidth)
        var img = grabImage(app.window.contentItem); img.save("/tmp/f2/shot-" + data.tag + ".png")
    }
}
