import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15

// The window globals that the shared controls read by bare name (palette, font sizes,
// primaryFont), with the main window's values. A test file whose root is this item and whose
// root id is `appWindow` gives its controls the same scope as the real window does. It also
// holds the small helpers the control tests share.
Item {
    width: 410
    height: 680

    readonly property color primaryColor: "#4c565c"
    readonly property color vandrelMagenta: "#e2007a"
    readonly property color marketingGreen: "#96bf0d"
    readonly property color backgroundColor: "#f4f5f5"
    readonly property color dropShadow: Material.dropShadowColor
    readonly property color toastColor: "#323232"
    readonly property real toastOpacity: 0.75

    readonly property int fontSizeTitle: 24
    readonly property int fontSizeHeadline: 20
    readonly property int fontSizeButtonListView: 20
    readonly property int fontSizeSubheading: 18
    readonly property int fontSizeListButton: 16
    readonly property int fontSizeBody: 15

    readonly property FontLoader primaryFont: FontLoader {
        source: "qrc:/fonts/Roboto-Light.ttf"
    }

    function near(a, b, tolerance) {
        return Math.abs(a - b) <= (tolerance === undefined ? 0.5 : tolerance)
    }

    // The descendant of item with that objectName; fails the running test when there is none.
    function child(item, name) {
        var found = finder.findChild(item, name)
        if (!found)
            throw new Error("no child " + name)
        return found
    }

    TestCase {
        id: finder
        name: "Finder"
    }
}
