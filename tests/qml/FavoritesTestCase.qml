import QtQuick 2.15
import QtTest 1.2

// Base of the favorites tests (tst_favorites_*.qml): the real main window of an AppFixture
// (`app`), stored rows written straight into the table (`stored`) and the user's road to store
// and reopen favorites (`road`). Every test function starts with an empty favorites table and,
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

    AppFixture { id: fixture; testCase: favoritesTest }
    FavoriteRows { id: rows; test: favoritesTest }
    FavoriteRoad { id: favoriteRoad; test: favoritesTest; app: fixture }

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
