import QtQuick 2.15
import QtTest 1.2

// The number fields of the laser forms at 360 wide: in German, Russian and Japanese, in mm and in
// inch, the widest number and every default show whole and every field lies inside the window.
TestCase {
    id: testCase
    name: "ShellNumberWidths"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1

    function initTestCase() {
        flow.start()
        flow.window.minimumWidth = 0
        flow.window.minimumHeight = 0
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function cleanup() {
        myApp.changeLanguage(0)
    }

    // At 360 wide, in German and Russian, the widest number and every default show whole.
    function test_widthsAt360_data() {
        return [
            { tag: "German mm", language: 1, unit: 0 },
            { tag: "German inch", language: 1, unit: 1 },
            { tag: "Russian inch", language: 9, unit: 1 },
            { tag: "Japanese mm", language: 6, unit: 0 }
        ]
    }

    function test_widthsAt360(data) {
        flow.window.width = 360
        flow.window.height = 640
        myApp.changeLanguage(data.language)
        try {
            var roads = [[20100, "initial", 13, "textFieldRadius"], [20100, "wear", 23, "textFieldWearToleranceR"],
                         [20100, "breakage", undefined, "textFieldRadius"]]
            for (var r = 0; r < roads.length; ++r) {
                var form = flow.openRoad(fanuc, data.unit, roads[r][0], roads[r][1], roads[r][2])
                compare(flow.type(form, roads[r][3], "1234.123456789"), "1234.123456789")
                if (roads[r][1] === "initial") {
                    findChild(form, "checkBoxCuttingEdgeMonitoring").checked = true
                    var tol = flow.field(form, "textFieldBreakageToleranceR")
                    tryVerify(function () { return tol.visible && tol.width > 0 }, 3000)
                }
                if (roads[r][1] === "breakage")
                    tryVerify(function () { return findChild(form, "textFieldBreakageToleranceR").visible }, 3000)
                verify(testSupport.nextFrame(form), "a frame")
                var fields = ["textFieldRadius", "textFieldCornerRadius", "textFieldWearToleranceL",
                              "textFieldWearToleranceR", "textFieldBreakageToleranceR", "textFieldNumberCuttingEdges",
                              "textFieldH", "textFieldD"]
                for (var i = 0; i < fields.length; ++i) {
                    var f = findChild(form, fields[i])
                    if (!f || !f.visible)
                        continue
                    var shown = f.text.length > 0 ? f.text : f.placeholderText
                    var room = f.width - f.leftPadding - f.rightPadding
                    verify(f.contentWidth <= room + 0.5, fields[i] + " \"" + shown + "\": " + f.contentWidth + " in " + room)
                    verify(f.neededWidth <= f.width + 0.5, fields[i] + " narrower than its widest number")
                    var end = f.mapToItem(null, f.width, 0).x
                    verify(end <= flow.window.width, fields[i] + " inside the window")
                }
            }
        } finally {
            flow.reset()
            flow.window.width = 410
            flow.window.height = 680
        }
    }
}
