import QtQuick 2.15
import QtTest 1.2

// The favorite star of a cycle page while another program holds the database locked, as
// `sqlite3 FILE` does with "BEGIN EXCLUSIVE;" (nothing can be read) or "BEGIN IMMEDIATE;" (it
// writes), or while the database takes no writes: a store or a removal that is refused says why,
// once, and the page keeps what was typed; the band saying so gives way to "Favorite saved" when a
// later Ok stores the call; a star that cannot read the file keeps what it knew and offers nothing.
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

    // The page takes the next tap on the star as a tap of its own, however soon it comes.
    function nextTapIsNoDoubleTap(page) {
        page.lastActionTaps = ({})
    }

    // The names of the stored favorites, as the file holds them.
    function storedNames() {
        return testSupport.runSql("SELECT FavoriteName FROM FavoriteTable ORDER BY id")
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
        mouseClick(star)
        tryVerify(function () { return popup.opened }, 2000, "the name popup opens")
        if (data.lock) {
            hold(data.lock)
        } else {
            compare(testSupport.runSql("PRAGMA query_only = 1"), [])
            readOnly = true
        }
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

    // A call stored (`stored`) or not, its page open, while another program holds a lock: the
    // control box switched to Mazak and back leaves the star as the page last read it for each call
    // (dark for Mazak's, never read). A tap says that the file is locked, offers neither to store
    // nor to remove, and leaves the star; once the lock is gone, a tap reads the file and chooses.
    // A write lock leaves reading free: the star reads the file throughout. A call stored from the
    // open page (`storedHere`), which had read it as not stored, is known stored from then on.
    function test_starUnderALock_data() {
        return [
            { tag: "stored, exclusive lock", stored: true, lock: "BEGIN EXCLUSIVE" },
            { tag: "stored from the page, exclusive lock", stored: true, storedHere: true,
              lock: "BEGIN EXCLUSIVE" },
            { tag: "not stored, exclusive lock", stored: false, lock: "BEGIN EXCLUSIVE" },
            { tag: "stored, write lock", stored: true, lock: "BEGIN IMMEDIATE", readable: true }
        ]
    }

    function test_starUnderALock(data) {
        fillEndMill()
        if (data.stored && !data.storedHere)
            road.store(indexRaylance, "loaderLaserCyclePage", "Stored")
        var page = openEndMillPage()
        var star = road.findIn(page, "buttonAddFavorites")
        var box = road.findIn(page, "controlComboBox")
        var insert = road.findIn(page, "popupInsertFavorite")
        var remove = road.findIn(page, "popupRemoveFavorite")
        if (data.storedHere) {
            verify(!star.favorite, "read as not stored")
            mouseClick(star)
            tryVerify(function () { return insert.opened }, 2000, "the name popup opens")
            insert.nameField.text = "Stored"
            mouseClick(insert.confirmButton)
            tryVerify(function () { return !insert.visible })
            nextTapIsNoDoubleTap(page)
        }
        compare(star.favorite, data.stored)
        hold(data.lock)

        box.currentIndex = 3
        verify(!star.favorite, "Mazak's call is not stored")
        box.currentIndex = 1
        compare(star.favorite, data.stored, "the star of Fanuc's call as it was")

        countErrors()
        mouseClick(star)
        var offered = data.stored ? remove : insert
        if (data.readable) {
            tryVerify(function () { return offered.opened }, 2000, "the star reads the file")
            offered.close()
            tryVerify(function () { return !offered.visible })
        } else {
            compare(onlyError(), lockedText)
            verify(!insert.visible && !remove.visible, "neither store nor removal offered")
            compare(star.favorite, data.stored, "the star as it was")
        }

        letGo()
        compare(storedNames(), data.stored ? ["Stored"] : [])
        nextTapIsNoDoubleTap(page)
        mouseClick(star)
        tryVerify(function () { return offered.opened }, 2000, "the tap reads the file again")
        verify(!(data.stored ? insert : remove).visible)
        compare(star.favorite, data.stored)
    }

    // A page opened while another program holds the file locked has not read its star: it is
    // dark, also for a call that is stored, and a tap says that the file is locked. Once the lock
    // is gone a tap finds the stored call and offers to remove it, not to store it again.
    function test_starNeverReadOffersNothingUnderALock() {
        fillEndMill()
        road.store(indexRaylance, "loaderLaserCyclePage", "Stored")
        hold("BEGIN EXCLUSIVE")
        var page = openEndMillPage()
        var star = road.findIn(page, "buttonAddFavorites")
        var insert = road.findIn(page, "popupInsertFavorite")
        var remove = road.findIn(page, "popupRemoveFavorite")
        verify(!star.favorite, "the search could not read the file")
        countErrors()
        mouseClick(star)
        compare(onlyError(), lockedText)
        verify(!insert.visible && !remove.visible, "neither store nor removal offered")

        letGo()
        nextTapIsNoDoubleTap(page)
        mouseClick(star)
        tryVerify(function () { return remove.opened }, 2000, "the removal popup opens")
        verify(!insert.visible)
        verify(star.favorite)
        compare(storedNames(), ["Stored"])
    }

    // The name popup proposes the next number of all stored favorites only when their list could
    // be read: built while it could not, the page proposes a name without a number, and counts
    // them once it can, before the popup opens. Counted, the number stays while the page lives
    // (a favorite stored from it included) until the language changes.
    function test_proposedNameCountsOnlyReadFavorites() {
        stored.addTool(0, { name: "A" })
        stored.addTool(1, { name: "B" })
        hold("BEGIN EXCLUSIVE")
        favoritesModel.updateModel()
        verify(favoritesModel.readFailure !== 0, "the list of favorites could not be read")
        var page = openEndMillPage()
        var insert = road.findIn(page, "popupInsertFavorite")
        compare(insert.nameField.placeholderText, "Favorite")

        letGo()
        mouseClick(road.findIn(page, "buttonAddFavorites"))
        tryVerify(function () { return insert.opened }, 2000, "the name popup opens")
        compare(insert.nameField.placeholderText, "Favorite 3")
        mouseClick(insert.confirmButton)
        tryVerify(function () { return !insert.visible })
        compare(storedNames(), ["A", "B", "Favorite 3"])

        // The same page under another control proposes the number counted before.
        road.findIn(page, "controlComboBox").currentIndex = 3
        nextTapIsNoDoubleTap(page)
        mouseClick(road.findIn(page, "buttonAddFavorites"))
        tryVerify(function () { return insert.opened }, 2000, "the name popup opens again")
        compare(insert.nameField.placeholderText, "Favorite 3")
        mouseClick(insert.cancelButton)
        tryVerify(function () { return !insert.visible })

        // A change of the language counts them again.
        myApp.changeLanguage(1)
        myApp.changeLanguage(0)
        compare(insert.nameField.placeholderText, "Favorite 4")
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
