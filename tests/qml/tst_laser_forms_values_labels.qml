import QtQuick 2.15
import QtTest 1.2

// The titles, header lines, placeholders and units the laser input forms show, in mm and in inch,
// each form reached through the real host from the tool page.
TestCase {
    id: testCase
    name: "LaserFormValueLabels"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int heidenhain: 2

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    // Units and titles the forms show.
    function test_labels_and_titles_data() {
        return [
            { tag: "initial mm", unit: 0, tool: 20100, kind: "initial", m: 13, title: "Input for initial L + R measurement",
              header: "End mill, Initial measurement L+R", placeholder: ["textFieldBreakageToleranceR", "0.1"] },
            { tag: "wear inch", unit: 1, tool: 20100, kind: "wear", m: 21, title: "Input for wear L measurement",
              header: "End mill, Wear measurement L", placeholder: ["textFieldWearToleranceL", "0.00078"] },
            { tag: "breakage inch", unit: 1, tool: 20100, kind: "breakage", title: "Input for breakage detection",
              header: "End mill, Breakage detection", placeholder: ["textFieldBreakageToleranceL", "0.004"] },
            { tag: "other wear mm", unit: 0, tool: 10100, kind: "wear", title: "Input for wear measurement",
              header: "Drill, Wear measurement", placeholder: ["wearToleranceLTextField", "0.02"] },
            // 0.02 mm in inch, shown at the 9 decimals the field keeps
            { tag: "other wear inch", unit: 1, tool: 10100, kind: "wear", title: "Input for wear measurement",
              header: "Drill, Wear measurement", placeholder: ["wearToleranceLTextField", "0.000787402"] },
            { tag: "engraving breakage", unit: 0, tool: 20800, kind: "breakage", title: "Input for breakage detection",
              header: "Engraving mill, Breakage detection", placeholder: ["wearToleranceLTextField", "0.02"] },
            { tag: "reference inch", unit: 1, tool: 40200, title: "Input for reference tool", header: "Tool: KQ (Type 1)" }
        ]
    }

    function test_labels_and_titles(data) {
        var form = flow.openRoad(heidenhain, data.unit, data.tool, data.kind, data.m)
        compare(form.titleName, data.title)
        compare(flow.host.getTitleName(), data.title)
        compare(flow.field(form, "headerLine").text, data.header)
        if (data.placeholder)
            compare(flow.field(form, data.placeholder[0]).placeholderText, data.placeholder[1])
        var unitText = data.unit > 0 ? "[inch]" : "[mm]"
        var labels = findAllLabels(form)
        verify(labels.length > 0)
        labels.forEach(function (t) {
            if (t.indexOf("[") >= 0)
                verify(t.indexOf(unitText) >= 0, t)
        })
    }

    function findAllLabels(item) {
        var texts = []
        function walk(o) {
            if (o.text !== undefined && typeof o.text === "string" && o.text.indexOf(": ") > 0)
                texts.push(o.text)
            var kids = o.children || []
            for (var i = 0; i < kids.length; ++i)
                walk(kids[i])
            if (o.contentItem && o.contentItem !== o)
                walk(o.contentItem)
        }
        walk(item)
        return texts
    }
}
