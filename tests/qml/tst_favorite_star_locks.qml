import QtQuick 2.15
import QtTest 1.2

// The favorite star of a cycle page while another program holds the database locked, as
// `sqlite3 FILE` does with "BEGIN EXCLUSIVE;" (nothing can be read) or "BEGIN IMMEDIATE;" (it
// writes), or while the database takes no writes: a store or a removal that is refused says why,
// once, and the page keeps what was typed; the band saying so gives way to "Favorite saved" when a
// later Ok stores the call; a lock let go between the star's search and Ok stores the call once.
FavoritesTestCase {
    id: testCase
    name: "FavoriteStarLocks"
    startsWindow: true

    // True while the test holds a lock on the database as another program would, or has made the
    // database take no writes.
    property bool lockHeld: false
    property bool readOnly: false

    readonly property string lockedText: "The database is locked by another program"

    function cleanup() {
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        if (readOnly)
            compare(testSupport.runSql("PRAGMA query_only = 0"), [])
        lockHeld = false
        readOnly = false
        app.stop()
        stored.clear()
        toolLaser.setDefaults()
    }

    // A laser end mill on Fanuc, initial measurement of length and radius.
    function fillEndMill() {
        toolLaser.setDefaults()
        toolLaser.setControlIndex(1)
        toolLaser.setNr(20100)
        toolLaser.setMeasurementNr(13)
        toolLaser.setName("End mill")
        toolLaser.setRadius(5)
        toolLaser.setCornerRadius(0.5)
        toolLaser.setHCode(12)
        toolLaser.setDCode(32)
    }

    function openEndMillPage() {
        fillEndMill()
        return road.openCyclePage(indexRaylance, "loaderLaserCyclePage")
    }

    function hold(lock) {
        lockHeld = testSupport.holdDatabaseLock(true, lock)
        verify(lockHeld, "another program holds the file: " + lock)
    }

    function letGo() {
        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld, "the lock is let go")
    }

    // The names of the stored favorites, as the file holds them.
    function storedNames() {
        return testSupport.runSql("SELECT FavoriteName FROM FavoriteTable ORDER BY id")
    }

    // Each message puts the error band up and (re)starts its timer: from now on, count them.
    SignalSpy { id: errorTimerRuns; signalName: "runningChanged" }

    function countErrors() {
        var popup = app.popup("popupError")
        popup.close()
        tryVerify(function () { return !popup.visible })
        errorTimerRuns.target = app.find("errorTimer", popup)
        errorTimerRuns.clear()
    }

    // The one message shown since countErrors(): a second one would have restarted the timer.
    function onlyError() {
        compare(errorTimerRuns.count, 1, "one message")
        return app.find("errorLabel").text
    }

    // Ok of the name popup is refused: the reason shows, once, and the popup stays open with the
    // typed name; once the database takes the write again, the same Ok stores the favorite.
    function test_refusedStoreKeepsTheName_data() {
        return [
            { tag: "exclusive lock", lock: "BEGIN EXCLUSIVE", text: lockedText },
            { tag: "write lock", lock: "BEGIN IMMEDIATE", text: lockedText },
            { tag: "no writes taken", text: "DataBase insert error" }
        ]
    }

    function test_refusedStoreKeepsTheName(data) {
        var page = openEndMillPage()
        var star = road.findIn(page, "buttonAddFavorites")
        var popup = road.findIn(page, "popupInsertFavorite")
        if (data.lock) {
            hold(data.lock)
        } else {
            compare(testSupport.runSql("PRAGMA query_only = 1"), [])
            readOnly = true
        }
        mouseClick(star)
        tryVerify(function () { return popup.opened }, 2000, "the name popup opens")
        popup.nameField.text = "Typed"
        countErrors()
        mouseClick(popup.confirmButton)
        compare(onlyError(), data.text)
        verify(popup.opened, "the popup stays open")
        compare(popup.nameField.text, "Typed")
        verify(!star.favorite)
        // The reason still shows when Ok is tapped again (however long this machine takes).
        var errorBand = app.popup("popupError")
        errorTimerRuns.target.stop()
        verify(errorBand.visible)

        if (data.lock) {
            letGo()
        } else {
            compare(testSupport.runSql("PRAGMA query_only = 0"), [])
            readOnly = false
        }
        mouseClick(popup.confirmButton)
        tryVerify(function () { return !popup.visible })
        compare(app.popup("popupSuccessful").messageLabel.text, "Favorite saved")
        // The new band replaces the reason: only "Favorite saved" is drawn.
        verify(app.popup("popupSuccessful").visible)
        verify(!errorBand.visible, "the reason is drawn under \"Favorite saved\"")
        verify(star.favorite)
        compare(storedNames(), ["Typed"])
    }

    // The star's search meets an exclusive lock: it finds nothing, the star stays dark and a tap
    // asks for a name. The lock is let go before Ok: the call, stored already, is not stored again,
    // and the star lights.
    function test_lockLetGoBeforeOkStoresOnce() {
        fillEndMill()
        road.store(indexRaylance, "loaderLaserCyclePage", "First")
        hold("BEGIN EXCLUSIVE")
        var page = openEndMillPage()
        var star = road.findIn(page, "buttonAddFavorites")
        verify(!star.favorite, "the search could not read the file")
        var popup = road.findIn(page, "popupInsertFavorite")
        mouseClick(star)
        tryVerify(function () { return popup.opened }, 2000, "the name popup opens")
        letGo()

        popup.nameField.text = "Second"
        mouseClick(popup.confirmButton)
        tryVerify(function () { return !popup.visible })
        compare(app.popup("popupSuccessful").messageLabel.text, "Favorite saved")
        verify(star.favorite)
        compare(storedNames(), ["First"])
    }

    // Delete of the removal popup under another program's write lock: the reason shows once, the
    // favorite and the lit star stay; once the lock is gone, Delete removes it.
    function test_refusedRemovalKeepsTheFavorite() {
        fillEndMill()
        road.store(indexRaylance, "loaderLaserCyclePage", "Stored")
        var page = openEndMillPage()
        var star = road.findIn(page, "buttonAddFavorites")
        verify(star.favorite)
        var remove = road.findIn(page, "popupRemoveFavorite")
        hold("BEGIN IMMEDIATE")
        mouseClick(star)
        tryVerify(function () { return remove.opened }, 2000, "the removal popup opens")
        countErrors()
        mouseClick(remove.confirmButton)
        compare(onlyError(), lockedText)
        verify(star.favorite, "the star stays lit")
        letGo()
        compare(storedNames(), ["Stored"])

        tryVerify(function () { return !remove.visible })
        mouseClick(star)
        tryVerify(function () { return remove.opened }, 2000, "the removal popup opens again")
        mouseClick(remove.confirmButton)
        tryVerify(function () { return !remove.visible })
        compare(app.popup("popupSuccessful").messageLabel.text, "Favorite removed")
        verify(!star.favorite)
        compare(storedNames(), [])
    }
}
