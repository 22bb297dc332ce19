import QtQuick 2.15

// One page of a product host's stack, used like a Loader: turning `active` on gives `item` (made
// here) and emits loaded(), where the host calls the page's init() and pushes it; turning it off
// destroys the page. makeAhead() has the page made beforehand, in idle time (incubation), while
// the page before it is shown: the activation then takes that page over instead of making one,
// so the push costs only init() and the frame.
//
// A page made ahead is a fresh object nobody has seen: invisible, off the stack and without
// input in here until the activation takes it over, or drop() destroys it. A page that was taken
// over is never made ahead again: every visit gets a page of its own. The page gets its values
// only at the activation (the host writes the value objects, then init()), so a page that is made
// ahead must read the value objects in init(), never while it is being made.
FocusScope {
    id: pageLoaderSelf

    property url source
    property bool active: false
    property Item item: null
    // True while a page made ahead is complete and waits for the activation.
    readonly property bool madeAhead: aheadIncubator !== null && aheadComplete

    signal loaded()

    property var aheadIncubator: null
    // Pages made ahead from an earlier source: kept unseen until the loader goes (a page's
    // destruction may reset the product's value objects, which must not happen at a random time).
    property var retired: []
    property bool aheadComplete: false
    property var pageComponent: null

    visible: false

    function component() {
        if (!pageComponent && source.toString() !== "") {
            pageComponent = Qt.createComponent(source)
            if (pageComponent.status === Component.Error)
                console.warn(pageComponent.errorString())
        }
        return pageComponent && pageComponent.status === Component.Ready ? pageComponent : null
    }

    // Starts making the page in idle time, unless it is shown or already made (or being made).
    function makeAhead() {
        if (active || aheadIncubator)
            return
        var made = component()
        if (!made)
            return
        var incubator = made.incubateObject(pageLoaderSelf, {}, Qt.Asynchronous)
        if (!incubator)
            return
        aheadIncubator = incubator
        aheadComplete = incubator.status === Component.Ready
        if (!aheadComplete) {
            incubator.onStatusChanged = function (status) {
                if (incubator !== aheadIncubator)
                    return
                if (status === Component.Error) {
                    aheadIncubator = null
                    console.warn(made.errorString())
                }
                aheadComplete = status === Component.Ready
            }
        }
    }

    // Destroys the page made ahead (one still being made is first completed).
    function drop() {
        var incubator = aheadIncubator
        if (!incubator)
            return
        aheadIncubator = null
        aheadComplete = false
        if (incubator.status === Component.Loading)
            incubator.forceCompletion()
        if (incubator.object)
            incubator.object.destroy()
    }

    // The page made ahead (completed now when it is still being made), or null.
    function takeAhead() {
        var incubator = aheadIncubator
        if (!incubator)
            return null
        aheadIncubator = null
        aheadComplete = false
        if (incubator.status === Component.Loading)
            incubator.forceCompletion()
        return incubator.status === Component.Ready ? incubator.object : null
    }

    onSourceChanged: {
        var old = takeAhead()
        if (old)
            retired.push(old)
        pageComponent = null
    }

    onActiveChanged: {
        if (active) {
            var page = takeAhead()
            if (!page) {
                var made = component()
                page = made ? made.createObject(pageLoaderSelf) : null
                if (made && !page)
                    console.warn(made.errorString())
            }
            item = page
            if (page)
                loaded()
        } else {
            var shown = item
            item = null
            if (shown)
                shown.destroy()
        }
    }

    Component.onDestruction: {
        drop()
        for (var i = 0; i < retired.length; ++i)
            retired[i].destroy()
    }
}
