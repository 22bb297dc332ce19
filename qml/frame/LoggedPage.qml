import QtQuick 2.15
import QtQuick.Controls 2.15

// Base of every page that a loader makes and destroys: the destinations of the window and the
// pages of their stacks. A page is shown when its init() runs, or when the favorites open it in
// the cycle page of a stored favorite; either begins with logInit(). Its destruction runs
// cleanup(), which begins with logCleanup(). So the log holds "Init done from " and then
// "Cleanup done from " with the page name for every page shown, and neither for a page made
// ahead of its push (PageLoader) and dropped unseen, whose clean-up must also leave alone what
// the page shown uses (the value objects).
//
// A page that only logs keeps init() and cleanup() as they are here; a page that does more
// declares its own and calls logInit() or logCleanup() first.
Page {
    property string pageName

    // Raised by logInit(): 0 until the page is shown.
    property int timesShown: 0
    readonly property bool shown: timesShown > 0

    function init() {
        logInit()
    }

    function cleanup() {
        logCleanup()
    }

    function logInit() {
        ++timesShown
        console.log("Init done from " + pageName)
    }

    // Logs the clean-up of a page that was shown and answers whether it was: a page never shown
    // has nothing to clean up.
    function logCleanup() {
        if (shown)
            console.log("Cleanup done from " + pageName)
        return shown
    }

    Component.onDestruction: cleanup()
}
