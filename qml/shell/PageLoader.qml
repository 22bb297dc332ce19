import QtQuick 2.15

// One page of a host's stack, or one destination of the window, used like a Loader: turning
// `active` on (or binding it true from the start) gives `item` and emits loaded(), where the host
// or the window calls the page's init() and shows it; turning it off destroys the page (its
// Component.onDestruction runs at once, as with a Loader). makeAhead() has the page made
// beforehand, in idle time (asynchronous incubation), while the page or drawer that leads to it is
// shown: the activation then takes that page over instead of making one, so the push costs only
// init() and the frame.
//
// A page made ahead is a fresh object nobody has seen: invisible, off the stack and without
// input in here until the activation takes it over, or drop() destroys it. A page that was taken
// over is never made ahead again: every visit gets a page of its own. The page gets its values
// only at the activation (the host writes the value objects, then init()), so a page that is made
// ahead must read the value objects in init(), never while it is being made.
Item {
    id: pageLoaderSelf

    property url source
    property bool active: false
    property Item item: null
    // True while a page made ahead is complete and waits for the activation.
    readonly property bool madeAhead: !active && pageMaker.active && pageMaker.status === Loader.Ready

    signal loaded()

    // The page is made at the size of the stack view that shows it, so that it is laid out
    // (lists fill, texts wrap) before its push too; it follows the view's size as long as it lives.
    anchors.fill: parent
    visible: false

    // Starts making the page in idle time, unless it is shown or already made (or being made).
    function makeAhead() {
        if (active || pageMaker.active)
            return
        pageMaker.asynchronous = true
        pageMaker.source = source
        pageMaker.active = true
    }

    // Destroys the page made ahead. One still being made is completed first: the framework
    // cannot destroy every control half made (a combo box crashes in its destructor).
    function drop() {
        if (active)
            return
        pageMaker.asynchronous = false
        pageMaker.active = false
    }

    onSourceChanged: drop()

    onActiveChanged: follow()
    // active from the start (bound so): the page is made at once, as a Loader makes it
    Component.onCompleted: {
        if (active)
            follow()
    }

    function follow() {
        if (active) {
            // a page still being made is completed now
            pageMaker.asynchronous = false
            if (!pageMaker.active) {
                pageMaker.source = source
                pageMaker.active = true
            }
            item = pageMaker.item
            if (item)
                loaded()
        } else {
            item = null
            pageMaker.active = false
        }
    }

    Loader {
        id: pageMaker
        objectName: "pageMaker"
        anchors.fill: parent
        active: false
        visible: false
    }
}
