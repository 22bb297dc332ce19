import QtQuick 2.15
import QtTest 1.2

// The writes of the database as a page calls them that tests their answers as true or false
// ("if (database.insertIntoMachineTable(...))"): each answers true when it wrote its row, false
// when it did not (another program holds the file locked, a list form is given too few values),
// and never a number, which such a page would read the other way round.
TestCase {
    name: "DatabaseAnswers"

    property bool lockHeld: false

    function init() {
        testSupport.runSql("INSERT INTO MachineTable (Nr, Name, Manufacturer, Type, Unit, Control, ControlIndex, "
                           + "Location) VALUES ('M1', 'Mill', '', 0, 1, 'Fanuc', 2, '')")
        testSupport.runSql("INSERT INTO FavoriteTable (ProductID, Product, ContentID, ContentName, Control, "
                           + "ControlIndex) VALUES (0, 'Raylance', 20113, 'End mill', 'Fanuc', 1)")
    }

    function cleanup() {
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        lockHeld = false
        testSupport.runSql("DELETE FROM MachineTable")
        testSupport.runSql("DELETE FROM FavoriteTable")
    }

    function idOf(table) {
        return Number(testSupport.runSql("SELECT MAX(id) FROM " + table)[0])
    }

    // Every write of the pages by name, the list forms with their values and with one value short.
    function writes() {
        var machine = idOf("MachineTable")
        var favorite = idOf("FavoriteTable")
        var machineValues = ["M2", "Lathe", "", 1, 0, "Okuma", 6, ""]
        var toolValues = [0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2, "call",
                          "Mill", true]
        var probeValues = [3, "Touch Probes", 50100, "Single point", "Fanuc", 2, true, 10, 0, 0, 0, 0, 0, 0, 0, 0, "",
                           0, 0, 0, 0, 0, "X+", 0, false, "call", "Probe", true]
        return {
            "insert machine": function () {
                return database.insertIntoMachineTable("M2", "Lathe", "", 1, 0, "Okuma", 6, "")
            },
            "insert machine, list": function () { return database.insertIntoMachineTable(machineValues) },
            "insert machine, short list": function () {
                return database.insertIntoMachineTable(machineValues.slice(0, 7))
            },
            "update machine": function () {
                return database.updateMachineRecord(machine, "M9", "Big", "", 0, 0, "Siemens", 7, "")
            },
            "remove machine": function () { return database.removeMachineRecord(machine) },
            "insert tool favorite": function () {
                return database.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0,
                                                        0, 0, 0, 0, 1, 2, "call", "Mill", true)
            },
            "insert tool favorite, list": function () { return database.insertIntoFavoriteTable(toolValues) },
            "insert tool favorite, short list": function () {
                return database.insertIntoFavoriteTable(toolValues.slice(0, 20))
            },
            "insert probe favorite": function () {
                return database.insertTouchProbeIntoFavoriteTable(50100, "Single point", "Fanuc", 2, true, 10, 0, 0, 0,
                                                                  0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, "X+", 0, false,
                                                                  "call", "Probe", true)
            },
            "insert probe favorite, list": function () {
                return database.insertTouchProbeIntoFavoriteTable(probeValues)
            },
            "insert probe favorite, short list": function () {
                return database.insertTouchProbeIntoFavoriteTable(probeValues.slice(0, 27))
            },
            "remove favorite": function () { return database.removeFavoriteRecord(favorite) }
        }
    }

    function test_writesAnswerTrueOrFalse_data() {
        var rows = []
        var names = Object.keys(writes())
        for (var i = 0; i < names.length; ++i) {
            var shortList = names[i].indexOf("short list") >= 0
            rows.push({ tag: names[i], write: names[i], written: !shortList })
            if (!shortList)
                rows.push({ tag: names[i] + ", locked", write: names[i], locked: true, written: false })
        }
        return rows
    }

    function test_writesAnswerTrueOrFalse(data) {
        var write = writes()[data.write]
        if (data.locked) {
            lockHeld = testSupport.holdDatabaseLock(true, "BEGIN EXCLUSIVE")
            verify(lockHeld, "another program holds the file")
        }
        var answer = write()
        compare(typeof answer, "boolean")
        if (answer)
            verify(data.written, "answered true, not written")
        else
            verify(!data.written, "answered false, written")
    }
}
