import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// White pane that slides open to its content's height while `expanded` and closes to 0.
//
// Opened while its page is shown, it brings itself into the view of the Flickable that scrolls
// it, together with the row that opened it (the shown item just above it): the view follows the
// pane as it slides open, on as far as the whole group shows, or, for a group higher than the
// view, as far as that row reaches the view's top. It never scrolls back, and stops when the
// user moves the view.
Pane {
    id: pane

    property bool expanded: false
    // Milliseconds of the slide.
    property int duration: 500
    // The Flickable the pane is brought into view in, while it slides open; else null.
    property Flickable followedView: null

    padding: 0
    clip: true
    Material.background: "white"
    height: expanded ? implicitHeight : 0
    visible: height > 0

    Behavior on height {
        SmoothedAnimation { duration: pane.duration }
    }

    onExpandedChanged: {
        followedView = null
        if (!expanded)
            return
        var view = enclosingView()
        // a page that is not shown keeps its place
        if (view && view.visible) {
            followedView = view
            bringIntoView()
        }
    }
    onHeightChanged: bringIntoView()

    Connections {
        target: pane.followedView
        function onContentHeightChanged() { pane.bringIntoView() }
        function onMovementStarted() { pane.followedView = null }
    }

    function enclosingView() {
        for (var p = pane.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentItem !== undefined && p.flick !== undefined)
                return p
        }
        return null
    }

    function rowAbove() {
        var siblings = pane.parent ? pane.parent.children : []
        for (var i = Array.prototype.indexOf.call(siblings, pane) - 1; i >= 0; --i) {
            if (siblings[i].visible && siblings[i].height > 0)
                return siblings[i]
        }
        return pane
    }

    function bringIntoView() {
        var view = followedView
        if (!view)
            return
        var top = rowAbove().mapToItem(view.contentItem, 0, 0).y
        var bottom = pane.mapToItem(view.contentItem, 0, pane.height).y
        var furthest = view.contentHeight + view.bottomMargin - view.height
        var wanted = Math.min(bottom - view.height, top, furthest)
        if (wanted > view.contentY)
            view.contentY = wanted
        // open, and laid out in the view's content: nothing more to follow
        if (pane.height === pane.implicitHeight && view.contentHeight >= bottom)
            followedView = null
    }
}
