import QtQuick 2.15
import QtTest 1.2

// Base of the favorites tests (tst_favorites_*.qml): the real main window of an AppFixture
// (`app`), stored rows written straight into the table (`stored`) and the user's road to store
// and reopen favorites (`road`), and the messages of the window's error band (countErrors(),
// onlyError()). Every test function starts with an empty favorites table and,
// with `startsWindow`, a fresh window; afterwards the window is gone, the table empty and the
// value objects at their defaults.
TestCase {
    id: favoritesTest
    when: windowShown

    property bool startsWindow: true

    // Rows of the main window's navigation.
    readonly property int indexRaylance: 1
    readonly property int indexTouchProbe: 2
    readonly property int indexToolSettingProbe: 3

    property alias app: fixture
    property alias stored: rows
    property alias road: favoriteRoad
    // The error band's timer runs since countErrors().
    property alias errorTimerRuns: errorTimerSpy

    AppFixture { id: fixture; testCase: favoritesTest }
    FavoriteRows { id: rows; test: favoritesTest }
    FavoriteRoad { id: favoriteRoad; test: favoritesTest; app: fixture }

    // Each message puts the error band up and (re)starts its timer: from now on, count them.
    SignalSpy { id: errorTimerSpy; signalName: "runningChanged" }

    function countErrors() {
        var popup = app.popup("popupError")
        popup.close()
        tryVerify(function () { return !popup.visible })
        errorTimerSpy.target = app.find("errorTimer", popup)
        errorTimerSpy.clear()
    }

    // The one message shown since countErrors(): a second one would have restarted the timer.
    function onlyError() {
        compare(errorTimerSpy.count, 1, "one message")
        return app.find("errorLabel").text
    }

    function init() {
        stored.clear()
        if (startsWindow)
            app.start(true)
    }

    function cleanup() {
        app.stop()
        stored.clear()
        toolLaser.setDefaults()
        toolZProbe.setDefaults()
        workpieceMeasurement.setDefaults()
    }
}
