import QtQuick 2.15
import QtTest 1.2

// The favorites list, the machines list and the machine list of a selection page when they have
// no row to show: without rows they say so and how to add one, and a row stored then shows at
// once; while the database cannot be read they say why instead of showing an empty list, and
// they fill once it can be read: by themselves when another program's lock is gone, else when
// they are shown again. A lock met while a list (also the settings' default-machine box) reads
// the rows it shows is waited for once, and keeps the default machine. A row whose deletion the
// database refuses comes back, and the window says why.
FrameTestCase {
    id: testCase
    name: "ListNotices"

    FavoriteRows { id: stored; test: testCase }
    RowSwipe { id: rows; test: testCase }

    property bool lockHeld: false
    property bool folderPut: false
    property bool readOnly: false

    readonly property string selectionGap: "\n\n\n\n\n\n"

    function cleanup() {
        app.stop()
        win = null
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false))
        if (folderPut)
            verify(testSupport.putFolderAtDatabasePath(false))
        if (readOnly)
            compare(testSupport.runSql("PRAGMA query_only = 0"), [])
        lockHeld = false
        folderPut = false
        readOnly = false
        stored.clear()
    }

    // The three lists: the destination that shows each, its notice and its list view.
    readonly property var lists: [
        { tag: "favorites", destination: 4, notice: "favoritesNotice", list: "favoritesListView", gap: "" },
        { tag: "machines", destination: 5, notice: "machinesNotice", list: "machinesListView", gap: "" },
        { tag: "selection page", destination: 1, notice: "labelEmptyList", list: "machineListView",
          gap: selectionGap }
    ]

    // Shows the list of `entry` and answers its page; on a selection page the machines group is
    // opened first.
    function showList(entry) {
        var page = app.open(entry.destination)
        verify(page, entry.tag)
        if (entry.destination !== 1)
            return page
        waitIdle(page)
        page = selectionPage(page)
        if (!findChild(page, "buttonMachineList").isActive)
            mouseClick(findChild(page, "buttonMachineList"))
        var pane = findChild(page, "paneControlList")
        tryVerify(function () { return pane.height === 0 }, 3000)
        return page
    }

    // Leaves the list for the home page.
    function leave() {
        app.open(win.indexHomePage)
    }

    function storeOneOfEach() {
        stored.addTool(0, { name: "Mill favorite" })
        addMachine({ name: "Mill" })
    }

    function test_emptyListSaysHowToAddOne_data() {
        return [
            { tag: "favorites", entry: lists[0],
              text: "No favorites yet.\nTo add one, generate a macro call and tap its star button." },
            { tag: "machines", entry: lists[1], text: "No machines yet.\nTap the + button to add one." },
            { tag: "selection page", entry: lists[2], text: selectionGap + "Machine list is empty!" }
        ]
    }

    function test_emptyListSaysHowToAddOne(data) {
        var page = showList(data.entry)
        var notice = findChild(page, data.entry.notice)
        var list = findChild(page, data.entry.list)
        tryVerify(function () { return notice.visible })
        compare(notice.text, data.text)
        compare(list.count, 0)

        // A row stored now shows at once, in place of the notice: the list follows the database.
        verify(database.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, "X1", "Mill favorite", true))
        verify(database.insertIntoMachineTable("", "Mill", "", 0, 0, "Fanuc", 2, ""))
        tryCompare(list, "count", 1)
        verify(list.visible)
        tryVerify(function () { return !notice.visible })
    }

    function test_unreadableDatabaseSaysWhy_data() {
        var cases = []
        for (var i = 0; i < lists.length; ++i) {
            cases.push({ tag: lists[i].tag + ", locked", entry: lists[i], locked: true,
                         text: lists[i].gap + "The database is locked by another program" })
            cases.push({ tag: lists[i].tag + ", folder at the path", entry: lists[i], locked: false,
                         text: lists[i].gap + "The database cannot be opened" })
        }
        return cases
    }

    function test_unreadableDatabaseSaysWhy(data) {
        storeOneOfEach()
        app.stop()
        if (data.locked) {
            lockHeld = testSupport.holdDatabaseLock(true)
            verify(lockHeld, "another connection locks the file")
        } else {
            folderPut = testSupport.putFolderAtDatabasePath(true)
            verify(folderPut, "a folder lies at the database path")
        }
        // The lists are read while the file cannot be, as at a start in that state.
        favoritesModel.updateModel()
        machineModel.updateModel()
        startApp({})

        var page = showList(data.entry)
        var notice = findChild(page, data.entry.notice)
        var list = findChild(page, data.entry.list)
        tryVerify(function () { return notice.visible })
        compare(notice.text, data.text)
        verify(!list.visible || list.count === 0, "no empty list in its place")

        // Shown again while nothing has changed, it still says why.
        leave()
        page = showList(data.entry)
        tryVerify(function () { return notice.visible })
        compare(notice.text, data.text)

        // Once the file can be read, the list fills: by itself once another program's lock is
        // gone, else when it is shown again.
        if (data.locked) {
            lockHeld = !testSupport.holdDatabaseLock(false)
        } else {
            folderPut = !testSupport.putFolderAtDatabasePath(false)
            leave()
            page = showList(data.entry)
            list = findChild(page, data.entry.list)
        }
        verify(!lockHeld && !folderPut)
        tryCompare(list, "count", 1, 5000)
        verify(list.visible)
        tryVerify(function () { return !findChild(page, data.entry.notice).visible })
    }

    // Relative luminance (WCAG 2.x) of a colour's red, green and blue, each from 0 to 1.
    function luminance(c) {
        function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    // Contrast ratio (WCAG 2.x) of the text of `label`, drawn at its colour's alpha and the
    // opacity of it and of everything that holds it, over the colour `behind`.
    function textContrast(label, behind) {
        var alpha = label.color.a
        for (var item = label; item; item = item.parent)
            alpha *= item.opacity
        function mix(f, b) { return alpha * f + (1 - alpha) * b }
        var text = { r: mix(label.color.r, behind.r), g: mix(label.color.g, behind.g), b: mix(label.color.b, behind.b) }
        var lighter = Math.max(luminance(text), luminance(behind))
        var darker = Math.min(luminance(text), luminance(behind))
        return (lighter + 0.05) / (darker + 0.05)
    }

    // What a list says in place of its rows reads as body text does, 4.5:1 at least against what
    // is drawn behind it (taken from the window's pixels at the notice's corner), on every page
    // that says it: while the file is locked, and while a list is empty.
    function test_noticeIsReadable_data() {
        var settingsEntry = { tag: "settings", destination: 6, notice: "machineListNotice", list: "", gap: "" }
        var cases = []
        var entries = lists.concat([settingsEntry])
        for (var i = 0; i < entries.length; ++i) {
            cases.push({ tag: entries[i].tag + ", locked", entry: entries[i], locked: true })
            if (entries[i] !== settingsEntry)
                cases.push({ tag: entries[i].tag + ", empty", entry: entries[i], locked: false })
        }
        return cases
    }

    function test_noticeIsReadable(data) {
        if (data.locked) {
            app.stop()
            lockHeld = testSupport.holdDatabaseLock(true)
            verify(lockHeld, "another program locks the file")
            favoritesModel.updateModel()
            machineModel.updateModel()
            startApp({})
        }
        var page = showList(data.entry)
        var notice = null
        tryVerify(function () { notice = findChild(page, data.entry.notice); return notice && notice.visible }, 3000)
        if (data.locked)
            compare(notice.text, data.entry.gap + "The database is locked by another program")
        app.waitIdle()
        var window = app.window.contentItem
        verify(testSupport.nextFrame(window), "a frame")
        var corner = notice.mapToItem(window, 1, 1)
        var behind = grabImage(window).pixel(corner.x, corner.y)
        var ratio = textContrast(notice, behind)
        verify(ratio >= 4.5, notice.text.trim().replace(/\n/g, " ") + ": contrast " + ratio.toFixed(2) + ":1 over " + behind)
    }

    // Every list over the database, shown for the first time after its keys were read (its rows
    // stored earlier in the session) while another program holds the file locked: the first
    // fetch of its rows meets the lock and is the one read the user's action makes (the settings'
    // box: turning the default machine on makes none, opening the box one); the list says so in
    // place of its rows, and fills by itself once the lock is gone.
    function test_lockMetByTheFirstRowsShown_data() {
        var box = { tag: "default-machine box", notice: "comboListNotice", list: "comboList", gap: "" }
        return [
            { tag: "favorites", entry: lists[0], table: "FavoriteTable" },
            { tag: "machines", entry: lists[1], table: "MachineTable" },
            { tag: "selection page", entry: lists[2], table: "MachineTable" },
            { tag: "default-machine box", entry: box, table: "MachineTable" }
        ]
    }

    // Opens the default-machine box of the settings as a user does: the default machine turned
    // on, then the box tapped. Answers its open list.
    function openDefaultMachineBox() {
        app.open(6)
        var toggle = app.find("switchDelegateEnableDefaultMachine")
        mouseClick(toggle)
        verify(settings.enableDefaultMachine)
        var pane = app.find("paneDefaultMachine")
        tryVerify(function () { return pane.visible && pane.height === pane.implicitHeight }, 3000)
        var box = app.find("comboBoxDefaultMachine")
        mouseClick(box)
        tryVerify(function () { return box.popup.opened }, 3000)
        return box.popup.contentItem
    }

    function test_lockMetByTheFirstRowsShown(data) {
        var rowCount = 13
        for (var i = 0; i < rowCount; ++i) {
            stored.addTool(0, { name: "Favorite " + i, radius: i })
            addMachine({ name: "Mill " + i })
        }
        lockHeld = testSupport.holdDatabaseLock(true)
        verify(lockHeld, "another program locks the file")
        testSupport.clearLog()

        var lockedText = data.entry.gap + "The database is locked by another program"
        var notice = null
        var list = null
        if (data.entry.notice === "comboListNotice") {
            list = openDefaultMachineBox()
            tryVerify(function () { notice = app.find("comboListNotice"); return notice && notice.visible }, 3000)
        } else {
            var page = showList(data.entry)
            notice = findChild(page, data.entry.notice)
            list = findChild(page, data.entry.list)
            tryVerify(function () { return notice.visible && notice.text === lockedText }, 3000)
        }
        compare(notice.text, lockedText)
        compare(testSupport.logCount("Couldn't read " + data.table), 1, "one read under the lock")
        compare(list.count, 0, "no rows of nothing in place of the notice")

        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld)
        tryCompare(list, "count", rowCount, 5000)
        tryVerify(function () { return !notice.visible })
        compare(settings.defaultMachine, -1, "no machine was chosen")
    }

    // A lock that another list meets drops the machine list, and with it the current row of the
    // settings' default-machine box: the default machine stays stored, and the box shows it again
    // once the list is read again. (Over more machines than the list fetches at once, so that
    // the machines page reads rows the box has not.)
    function test_lockMetByAListKeepsTheDefaultMachine() {
        compare(testSupport.runSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70) "
                                   + "INSERT INTO MachineTable (Nr, Name, Manufacturer, Type, Unit, Control, "
                                   + "ControlIndex, Location) SELECT i, 'Mill ' || i, '', 0, 0, 'Okuma', 6, '' FROM n"),
                [])
        machineModel.updateModel()
        app.stop()
        startApp({ defaultMachine: 69, enableDefaultMachine: true })
        app.open(6)
        var box = null
        tryVerify(function () { box = app.find("comboBoxDefaultMachine"); return box !== null }, 3000)
        tryCompare(box, "currentIndex", 69)
        compare(settings.defaultControl, 6)
        lockHeld = testSupport.holdDatabaseLock(true)
        verify(lockHeld, "another program locks the file")

        var page = showList(lists[1])
        var notice = findChild(page, "machinesNotice")
        tryVerify(function () { return notice.visible }, 3000)
        compare(settings.defaultMachine, 69)
        compare(settings.enableDefaultMachine, true)
        compare(settings.defaultControl, 6)

        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld)
        tryCompare(findChild(page, "machinesListView"), "count", 70, 5000)
        tryCompare(box, "currentIndex", 69)
        compare(box.machineName, "Mill 70")
        compare(settings.defaultMachine, 69)
        compare(settings.defaultControl, 6)
    }

    // A long list scrolled on, under another program's lock, to rows it has not fetched: it says
    // that the file is locked, and once the lock is gone its rows come back where the user was,
    // also when the lock outlasts the list's retries. The rows that go while the list shows them
    // read nothing undefined into their typed properties (a warning the page would log).
    readonly property var longLists: [
        { tag: "favorites", entry: lists[0], statement:
              "INSERT INTO FavoriteTable (ProductID, Product, ContentID, ContentName, Control, ControlIndex, "
              + "FavoriteName, CycleCall) SELECT 0, 'Raylance', 20113, 'End mill', 'Fanuc', 1, "
              + "'Favorite ' || i, 'X' || i FROM n" },
        { tag: "machines", entry: lists[1], statement:
              "INSERT INTO MachineTable (Nr, Name, Manufacturer, Type, Unit, Control, ControlIndex, Location) "
              + "SELECT i, 'Mill ' || i, '', 0, 0, 'Okuma', 6, '' FROM n" }
    ]

    function test_listComesBackWhereTheUserWas_data() {
        var cases = []
        for (var i = 0; i < longLists.length; ++i) {
            cases.push(Object.assign({ retries: 0 }, longLists[i], { tag: longLists[i].tag + ", lock gone at once" }))
            cases.push(Object.assign({ retries: 2 }, longLists[i],
                                     { tag: longLists[i].tag + ", lock held over two retries" }))
        }
        return cases
    }

    SignalSpy { id: retries; signalName: "triggered" }

    function test_listComesBackWhereTheUserWas(data) {
        var rowCount = 1000
        compare(testSupport.runSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                   + rowCount + ") " + data.statement), [])
        favoritesModel.updateModel()
        machineModel.updateModel()
        var page = showList(data.entry)
        var list = findChild(page, data.entry.list)
        var notice = findChild(page, data.entry.notice)
        tryCompare(list, "count", rowCount)
        function topRow() { return list.indexAt(0, list.contentY) }
        list.positionViewAtIndex(300, ListView.Beginning)
        compare(topRow(), 300)
        retries.clear()
        retries.target = findChild(notice, "lockRetry")
        verify(retries.target)
        testSupport.clearLog()

        lockHeld = testSupport.holdDatabaseLock(true)
        verify(lockHeld, "another program locks the file")
        list.positionViewAtIndex(600, ListView.Beginning)
        tryVerify(function () { return notice.visible }, 3000)
        compare(list.count, 0)
        // the list reads again now and then, and fails while the lock lasts
        tryVerify(function () { return retries.count >= data.retries }, 5000, "retries under the lock")
        compare(list.count, 0)

        lockHeld = !testSupport.holdDatabaseLock(false)
        verify(!lockHeld)
        tryCompare(list, "count", rowCount, 5000)
        tryVerify(function () { return list.visible && !notice.visible })
        tryVerify(function () { return topRow() === 600 }, 3000, "top row " + topRow())
        var warnings = testSupport.logLines().filter(function (line) { return line.indexOf("Unable to assign") !== -1 })
        compare(warnings, [], "the rows that went read nothing undefined")
    }

    // The shown row of the list of `entry`, of the one machine or favorite stored.
    function shownRow(page, entry) {
        var list = findChild(page, entry.list)
        tryCompare(list, "count", 1)
        var row = null
        tryVerify(function () { row = list.itemAtIndex(0); return row !== null && row.visible })
        return row
    }

    // A deletion the database refuses: the row comes back, and the error band says why, on every
    // list alike. Another program writing to the file holds it locked; a database that takes no
    // writes (a full disk, a read-only file) refuses it without a reason of its own.
    function test_refusedDeleteSaysWhy_data() {
        var cases = []
        for (var i = 0; i < lists.length; ++i) {
            cases.push({ tag: lists[i].tag + ", locked", entry: lists[i], locked: true,
                         text: "The database is locked by another program" })
            cases.push({ tag: lists[i].tag + ", read-only", entry: lists[i], locked: false,
                         text: "DataBase remove error" })
        }
        return cases
    }

    function test_refusedDeleteSaysWhy(data) {
        storeOneOfEach()
        var page = showList(data.entry)
        var row = shownRow(page, data.entry)
        if (data.locked) {
            lockHeld = testSupport.holdDatabaseLock(true, "BEGIN IMMEDIATE")
            verify(lockHeld, "another program writes to the file")
        } else {
            compare(testSupport.runSql("PRAGMA query_only = 1"), [])
            readOnly = true
        }
        rows.open(row)
        testSupport.clearLog()
        mouseClick(row)
        // Answered at once: the deletion is one statement, and one statement at most waits for
        // the lock (a quarter of a second at most), which SQLite's reason in the log tells.
        compare(testSupport.logCount("Error delete row"), 1, "statements refused")
        compare(testSupport.logCount("\"database is locked"), data.locked ? 1 : 0, "statements that waited for the lock")
        compare(errorText(), data.text)
        tryVerify(function () { return row.height === row.implicitHeight && !row.swipe.complete }, 3000,
                  "the row comes back")
        compare(findChild(page, data.entry.list).count, 1)
        compare(favoritesModel.rowCount(), 1)
        compare(machineModel.rowCount(), 1)
    }
}
