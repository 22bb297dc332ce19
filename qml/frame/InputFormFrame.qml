import QtQuick 2.9
import QtQuick.Layouts 1.3
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import Vandrel.Settings 1.0
import "InputRules.js" as InputRules

// Common frame of every input form, whatever the product: header lines, the scrolling column the
// form fills with its rows, and the Done button. The product frames (laser, tool-setting) and the
// touch-probe forms build on it; what Done stores is the form's own business.
//
// What the user sees is the same on every form: on wide windows the column keeps a readable
// width in the middle; it ends above the round Done button, and the field that takes the focus
// scrolls into view above it. A tap on the dimmed Done marks the fields that hold it back.
WorkflowPage {
    id: page

    property SettingsData settings: dataManager.settingsData()
    property string titleName
    readonly property var pattern: InputRules.decimalPattern
    readonly property var patternPositiveOnly: InputRules.decimalPattern
    readonly property var numberPattern: InputRules.wholeNumberPattern
    // The form's own Done rule.
    property bool doneEnabled: true

    property string headerText
    // The line under the header.
    property string promptText: qsTr("Please enter your tool data:") + myApp.translation
    property real requestTopPadding: 0
    // Every text field of the form in page order; resetFocus() takes the focus from them.
    property var focusOrder: []

    // The widest the column of rows grows on tablets and landscape windows.
    property real maximumContentWidth: 600

    property alias flickable: flickable
    property alias buttonDone: buttonDone
    default property alias content: theContent.data

    signal doneClicked()
    // Emitted at the end of init(), once the page is made: the form reads its value object here.
    signal pageInit()

    Material.background: backgroundColor
    Material.accent: primaryColor

    function init() {
        logInit()
        pageInit()
    }

    // A corner radius above the radius of its form holds Done back, whatever the form's own rule.
    readonly property bool cornerRadiusFits: {
        for (var i = 0; i < focusOrder.length; ++i) {
            if (focusOrder[i] && focusOrder[i].holdReason === "aboveRadius")
                return false
        }
        return true
    }

    // The fields learn whether Done is dimmed: a field that holds it back then shows so.
    onFocusOrderChanged: {
        for (var i = 0; i < focusOrder.length; ++i) {
            if (focusOrder[i] && focusOrder[i].doneDimmed !== undefined)
                focusOrder[i].doneDimmed = Qt.binding(function () { return !buttonDone.enabled })
        }
    }

    // A tap on the dimmed Done: every field shows whether it holds Done back (its underline and
    // why), and the topmost that does takes the focus and scrolls into view. Returns that field
    // (null when none does).
    function showWhatHoldsDoneBack() {
        var first = null
        var firstY = 0
        for (var i = 0; i < focusOrder.length; ++i) {
            var field = focusOrder[i]
            if (!field || field.holdsDoneBack === undefined)
                continue
            field.touched = true
            if (!field.holdsDoneBack)
                continue
            var y = field.mapToItem(theContent, 0, 0).y
            if (!first || y < firstY) {
                first = field
                firstY = y
            }
        }
        if (first) {
            first.forceActiveFocus()
            flickable.ensureVisible(first)
        }
        return first
    }

    // The field the user types in never hides under the Done button.
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            var item = page.Window.window ? page.Window.window.activeFocusItem : null
            if (item && item.holdsDoneBack !== undefined && page.holds(item))
                flickable.ensureVisible(item)
        }
    }

    function holds(item) {
        for (var p = item; p; p = p.parent) {
            if (p === theContent)
                return true
        }
        return false
    }

    function resetFocus() {
        for (var i = 0; i < focusOrder.length; ++i)
            focusOrder[i].focus = false
    }

    // For a field with a default at Done: an empty field takes its default as text. A default
    // that the field's pattern would not accept is left out of the text; fieldValue() passes it on.
    function fillDefault(field) {
        if (field.text.length === 0 && InputRules.defaultFitsField(field.defaultValue))
            field.text = InputRules.numberText(field.defaultValue)
    }

    // The number of a decimal field with a default: its default while it is empty.
    function fieldValue(field) {
        return field.text.length === 0 ? field.defaultValue : myApp.toDouble(field.text)
    }

    // Last step of every Done: release the focus and open the next page through its loader.
    function openPage(loader) {
        resetFocus()
        loader.active = true
    }

    Flickable {
        id: flickable

        // Scrolls so that `item` (inside the form) shows whole above the Done button, with the
        // message line under it.
        function ensureVisible(item) {
            var top = item.mapToItem(flickable.contentItem, 0, 0).y
            var bottom = top + item.height + page.messageRoom
            var visibleHeight = flickable.height - page.doneRoom
            if (top < flickable.contentY)
                flickable.contentY = Math.max(0, top - 10)
            else if (bottom > flickable.contentY + visibleHeight)
                flickable.contentY = Math.min(Math.max(0, flickable.contentHeight + flickable.bottomMargin - flickable.height),
                                              bottom - visibleHeight + 10)
        }

        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        // the rows never show under the bars around the page
        clip: true
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: root
            anchors.fill: parent
            padding: 0
            // the last row ends above the Done button
            bottomPadding: page.doneRoom

            Column {
                id: theContent
                objectName: "columnInputPane"
                width: Math.min(page.shownWidth, page.maximumContentWidth)
                x: (page.shownWidth - width) / 2
                spacing: 0

                LabelBody {
                    id: headerLine
                    objectName: "headerLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    font.bold: true
                    font.weight: Font.Bold
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 10
                    leftPadding: 10
                    rightPadding: 10
                    text: page.headerText
                }
                LabelBody {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: page.requestTopPadding
                    leftPadding: 10
                    rightPadding: 10
                    bottomPadding: 10
                    text: page.promptText
                }
                HorizontalDivider {
                    objectName: "headerDivider"
                }
            }
        }
    }

    // Height the Done button takes at the bottom of the page, and room for a message line.
    readonly property real doneRoom: buttonDone.clearance
    readonly property real messageRoom: 20

    FloatingActionButton {
        id: buttonDone
        objectName: "buttonDone"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        imageSource: "qrc:/images/done.png"
        visible: true
        enabled: page.doneEnabled && page.cornerRadiusFits
        opacity: enabled ? 1.0 : 0.3
        backgroundColor: enabled ? marketingGreen : primaryColor
        onClicked: page.doneClicked()
    }

    // The dimmed Done takes no taps of its own; this says what it waits for.
    MouseArea {
        objectName: "dimmedDoneArea"
        anchors.fill: buttonDone
        visible: buttonDone.visible && !buttonDone.enabled
        onClicked: page.showWhatHoldsDoneBack()
    }
}
