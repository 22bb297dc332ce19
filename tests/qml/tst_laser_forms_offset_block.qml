import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"

// The tool-offset block on its own, as a form of another product places it: with the control
// positions of the full control list (Heidenhain 3, Okuma 6, Siemens 7) instead of the laser list.
ControlsStandIn {
    id: appWindow

    Column {
        id: column
        anchors.fill: parent
        ToolOffsetInputBlock {
            id: block
            heidenhainIndex: 3
            okumaIndex: 6
            siemensIndex: 7
        }
    }

    QtObject {
        id: tool
        property int hCode: 55
        property int dCode: 66
        function setHCode(n) { hCode = n }
        function setDCode(n) { dCode = n }
    }

    TestCase {
        name: "ToolOffsetBlock"
        when: windowShown

        function init() {
            block.textFieldH.clear()
            block.textFieldD.clear()
            block.checkBoxHD.checked = false
            tool.hCode = 55
            tool.dCode = 66
        }

        function test_controls_data() {
            return [
                { tag: "Fagor needs a number", control: 1, shown: true, box: false, satisfied: false },
                { tag: "Fanuc needs a number", control: 2, shown: true, box: false, satisfied: false },
                { tag: "Heidenhain", control: 3, shown: false, box: false, satisfied: true, codes: [55, 66], flag: false },
                { tag: "Mazak", control: 4, shown: true, box: false, satisfied: false },
                { tag: "Okuma", control: 6, shown: false, box: true, satisfied: true, codes: [0, 0], flag: true },
                { tag: "Siemens", control: 7, shown: false, box: false, satisfied: true, codes: [55, 66], flag: false },
                { tag: "Fanuc with D", control: 2, d: "4", shown: true, box: false, satisfied: true, codes: [4, 4], flag: false },
                { tag: "Okuma ticked, H only", control: 6, tick: true, h: "5", shown: true, box: true, satisfied: true,
                  codes: [5, 5], flag: true },
                { tag: "Okuma ticked, both", control: 6, tick: true, h: "5", d: "6", shown: true, box: true, satisfied: true,
                  codes: [5, 6], flag: false },
                { tag: "Okuma, numbers in the closed entry", control: 6, h: "5", d: "6", shown: false, box: true,
                  satisfied: true, codes: [0, 0], flag: true }
            ]
        }

        function test_controls(data) {
            block.controlIndex = data.control
            block.checkBoxHD.checked = data.tick === true
            if (data.h)
                block.textFieldH.insert(0, data.h)
            if (data.d)
                block.textFieldD.insert(0, data.d)
            tryCompare(block.inputHDPane, "visible", data.shown)
            compare(block.checkHDPane.visible, data.box)
            compare(block.satisfied, data.satisfied)
            if (!data.satisfied)
                return
            compare(block.apply(tool), data.flag)
            compare([tool.hCode, tool.dCode], data.codes)
        }
    }
}
