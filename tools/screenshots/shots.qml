import QtQuick 2.15
import QtTest 1.2
import "../../tests/qml"

// Walks the real main window at phone size (360 x 640) along one laser road and grabs the home
// page, the initial-measurement form and the cycle page it leads to. Run by
// scripts/screenshots.sh, which passes the folder to write into as XDG_DATA_HOME.
TestCase {
    id: testCase
    name: "Screenshots"
    when: windowShown

    AppFixture { id: app; testCase: testCase }
    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1

    function shot(fixture, name) {
        fixture.waitIdle()
        verify(testSupport.nextFrame(fixture.window.contentItem), "a frame")
        // the whole window: title bar, page and bottom bar
        var image = grabImage(fixture.window.contentItem.parent)
        image.save(testSupport.dataHome() + "/" + name + ".png")
    }

    function test_shots() {
        app.start(true)
        app.window.width = 360
        app.window.height = 640
        shot(app, "home")
        app.stop()
        flow.start()
        flow.window.width = 360
        flow.window.height = 640
        var form = flow.openRoad(fanuc, 0, 20100, "initial", 13)
        flow.type(form, "textFieldRadius", "5")
        flow.type(form, "textFieldCornerRadius", "0.5")
        flow.type(form, "textFieldH", "12")
        flow.type(form, "textFieldD", "32")
        form.forceActiveFocus()
        shot(flow.app, "form")
        flow.done(form)
        tryVerify(function () { return flow.cyclePage() !== null })
        shot(flow.app, "cycle")
        flow.stop()
    }
}
