import QtQuick 2.15
import QtTest 1.2

// The answers that callers test as true or false, called by their plain names as a page does
// ("if (database.insertIntoMachineTable(...))", "if (page.checkDatabase())"): each is a boolean,
// true exactly when the row was written or the call is stored, never a number that such a caller
// would read the other way round. A write is judged by the table it leaves, not by its answer
// alone; a search by the id it keeps; a cycle page of each product by its star's search before and
// after its call is stored, and by the name it proposes once it is built.
FavoritesTestCase {
    id: testCase
    name: "DatabaseAnswers"
    startsWindow: false

    property bool lockHeld: false

    function init() {
        testSupport.runSql("INSERT INTO MachineTable (Nr, Name, Manufacturer, Type, Unit, Control, ControlIndex, "
                           + "Location) VALUES ('M1', 'Mill', '', 0, 1, 'Fanuc', 2, '')")
        testSupport.runSql("INSERT INTO FavoriteTable (ProductID, Product, ContentID, ContentName, Control, "
                           + "ControlIndex) VALUES (0, 'Raylance', 20113, 'End mill', 'Fanuc', 1)")
    }

    function cleanup() {
        letGo()
        app.stop()
        testSupport.runSql("DELETE FROM MachineTable")
        testSupport.runSql("DELETE FROM FavoriteTable")
        favoritesModel.updateModel()
        toolLaser.setDefaults()
        toolZProbe.setDefaults()
        workpieceMeasurement.setDefaults()
    }

    function hold() {
        lockHeld = testSupport.holdDatabaseLock(true, "BEGIN EXCLUSIVE")
        verify(lockHeld, "another program holds the file")
    }

    function letGo() {
        if (lockHeld)
            verify(testSupport.holdDatabaseLock(false), "the lock is let go")
        lockHeld = false
    }

    function idOf(table) {
        return Number(testSupport.runSql("SELECT MAX(id) FROM " + table)[0])
    }

    function count(table) {
        return Number(testSupport.runSql("SELECT COUNT(*) FROM " + table)[0])
    }

    // What a write changes: the rows of its table (`rows`: one more, one fewer), or the row it
    // overwrites (`query` reads it, `written` is what it reads once written).
    function rowsOf(table, change) {
        return { query: "SELECT COUNT(*) FROM " + table,
                 written: function (before) { return [String(Number(before[0]) + change)] } }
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
            "insert machine": { effect: rowsOf("MachineTable", 1), write: function () {
                return database.insertIntoMachineTable("M2", "Lathe", "", 1, 0, "Okuma", 6, "")
            } },
            "insert machine, list": { effect: rowsOf("MachineTable", 1), write: function () {
                return database.insertIntoMachineTable(machineValues)
            } },
            "insert machine, short list": { effect: rowsOf("MachineTable", 1), write: function () {
                return database.insertIntoMachineTable(machineValues.slice(0, 7))
            } },
            "update machine": {
                effect: { query: "SELECT Nr, Name, Type, Control, ControlIndex FROM MachineTable WHERE id = " + machine,
                          written: function () { return ["M9|Big|0|Siemens|7"] } },
                write: function () {
                    return database.updateMachineRecord(machine, "M9", "Big", "", 0, 0, "Siemens", 7, "")
                }
            },
            "remove machine": { effect: rowsOf("MachineTable", -1), write: function () {
                return database.removeMachineRecord(machine)
            } },
            "insert tool favorite": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, 5, 1, 0, 0, 4, 0,
                                                        0, 0, 0, 0, 1, 2, "call", "Mill", true)
            } },
            "insert tool favorite, list": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertIntoFavoriteTable(toolValues)
            } },
            "insert tool favorite, short list": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertIntoFavoriteTable(toolValues.slice(0, 20))
            } },
            "insert probe favorite": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertTouchProbeIntoFavoriteTable(50100, "Single point", "Fanuc", 2, true, 10, 0, 0, 0,
                                                                  0, 0, 0, 0, 0, "", 0, 0, 0, 0, 0, "X+", 0, false,
                                                                  "call", "Probe", true)
            } },
            "insert probe favorite, list": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertTouchProbeIntoFavoriteTable(probeValues)
            } },
            "insert probe favorite, short list": { effect: rowsOf("FavoriteTable", 1), write: function () {
                return database.insertTouchProbeIntoFavoriteTable(probeValues.slice(0, 27))
            } },
            "remove favorite": { effect: rowsOf("FavoriteTable", -1), write: function () {
                return database.removeFavoriteRecord(favorite)
            } }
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
        var before = testSupport.runSql(write.effect.query)
        if (data.locked)
            hold()
        var answer = write.write()
        letGo()
        compare(typeof answer, "boolean")
        compare(answer, data.written, data.written ? "answered false, written" : "answered true, not written")
        compare(testSupport.runSql(write.effect.query), data.written ? write.effect.written(before) : before,
                "the table as the answer says")
    }

    // The star's two searches, each given every value of a stored favorite, or one of them off in
    // its last decimal, or while another program holds the file locked: true exactly when it finds
    // the favorite, whose id getFavoriteID() then answers; otherwise false, and the id it kept before.
    function test_searchesAnswerTrueOrFalse_data() {
        var rows = []
        var searches = ["tool", "touch probe"]
        for (var i = 0; i < searches.length; ++i) {
            rows.push({ tag: searches[i] + ", stored", search: searches[i], found: true })
            rows.push({ tag: searches[i] + ", a value off", search: searches[i], off: 0.0001, found: false })
            rows.push({ tag: searches[i] + ", locked", search: searches[i], locked: true, found: false })
        }
        return rows
    }

    function test_searchesAnswerTrueOrFalse(data) {
        var tool = data.search === "tool"
        var radius = 5
        var stored = tool ? database.insertIntoFavoriteTable(0, "Raylance", 20113, "End mill", "Fanuc", 1, radius, 1,
                                                             0, 0, 4, 0, 0, 0, 0, 0, 1, 2, "call", "Mill", true)
                          : database.insertTouchProbeIntoFavoriteTable(50100, "Single point", "Fanuc", 2, true, radius,
                                                                       9999999, 9999999, 0.05, 0, 0, 0, 0, 0, "G54", 0,
                                                                       0, 0, 0, 5, "X+", 0, false, "call", "Probe",
                                                                       true)
        verify(stored)
        var id = idOf("FavoriteTable")
        var idBefore = database.getFavoriteID()
        compare(typeof idBefore, "number")
        radius += data.off || 0
        if (data.locked)
            hold()
        var answer = tool ? database.searchContent(0, 20113, radius, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1, 2)
                          : database.searchTouchProbeContent(50100, true, radius, 9999999, 9999999, 0.05, 0, 0, 0, 0,
                                                             0, "G54", 0, 0, 0, 0, 5, "X+", 0, false)
        letGo()
        compare(typeof answer, "boolean")
        compare(answer, data.found)
        compare(database.getFavoriteID(), data.found ? id : idBefore)
    }

    // Each product's value object filled with one call of it, the host row and loader of its cycle
    // page, and the favorite row of that call as the product's page stores it, by the typed insert
    // (the values it does not use 0).
    function products() {
        var value = function (page, name) { return page[name] !== undefined ? page[name] : 0 }
        var storeTool = function (productID, product) {
            return function (page) {
                return database.insertIntoFavoriteTable(
                            productID, product, page.toolID, "End mill", page.controlComboBox.currentText,
                            page.controlIndex, page.radius, page.cornerRadius, page.wearToleranceR,
                            page.wearToleranceL, value(page, "numberCuttingEdges"), page.breakageToleranceR,
                            page.breakageToleranceL, value(page, "cylinderHeight"), value(page, "tcTolerance"),
                            value(page, "axialPosRadius"), page.hCode, page.dCode, page.callTextToStore(), "Stored",
                            true)
            }
        }
        var fillTool = function (tool, control, measurementNr) {
            return function () {
                tool.setDefaults()
                tool.setControlIndex(control)
                tool.setNr(20100)
                tool.setMeasurementNr(measurementNr)
                tool.setName("End mill")
                tool.setRadius(5)
                tool.setCornerRadius(0.5)
                tool.setWearToleranceL(0.02)
                tool.setBreakageToleranceL(0.3)
                tool.setHCode(12)
                tool.setDCode(32)
            }
        }
        return {
            "laser": { host: indexRaylance, loader: "loaderLaserCyclePage", fill: fillTool(toolLaser, 1, 13),
                       store: storeTool(0, "Raylance") },
            "tool setting 1D": { host: indexToolSettingProbe, loader: "loaderZProbeCyclePage",
                                 fill: fillTool(toolZProbe, 2, 10), store: storeTool(1, "Ostrel/Ferrin") },
            "tool setting 3D": { host: indexToolSettingProbe, loader: "loaderZProbe3DCyclePage",
                                 fill: fillTool(toolZProbe, 2, 13), store: storeTool(2, "Halvik/Dunmore") },
            "touch probe": {
                host: indexTouchProbe, loader: "loaderTouchProbeCyclePage",
                fill: function () {
                    var w = workpieceMeasurement
                    w.setDefaults()
                    w.setControlIndex(2)
                    w.setNr(50100)
                    w.setName("Single point")
                    w.setNumberWCS("54")
                    w.setDimensionAbsolute(true)
                    w.setTouchingPositionX(10)
                    w.setTouchingPositionY(9999999)
                    w.setTouchingPositionZ(9999999)
                    w.setNominalPosX(12.5)
                    w.setNominalPosY(9999999)
                    w.setNominalPosZ(9999999)
                    w.setPositionTolerance(0.1)
                    w.setFirstTouchingAngle(9999999)
                    w.setSecondTouchingAngle(9999999)
                    w.setThirdTouchingAngle(9999999)
                    w.setMeasuringPosZ(9999999)
                    w.setSafetyDistance(5)
                    w.setMeasuringDirection("X")
                },
                store: function (page) {
                    return database.insertTouchProbeIntoFavoriteTable(
                                page.workpieceMeasurementNr, workpieceMeasurement.getName(),
                                page.controlComboBox.currentText, page.controlIndex, page.dimensionAbsolute,
                                page.touchingPositionX, page.touchingPositionY, page.touchingPositionZ,
                                page.positionTolerance, page.nominalPosX, page.nominalPosY, page.nominalPosZ,
                                page.toolNumber, page.wpWidth, page.numberWCS, page.firstAngle, page.secondAngle,
                                page.thirdAngle, page.measuringPosZ, page.safetyDistance, page.measuringDirection,
                                page.valueComponentAvailable, page.isReferencing, page.cycleText.text, "Stored", true)
                }
            }
        }
    }

    // Each product's cycle page, built with none or two favorites of other calls stored: before any
    // tap its name popup proposes "Favorite" and the stored favorites plus one, and checkDatabase()
    // answers false with the star dark; once its call is stored, true with the star lit.
    function test_cyclePageAnswers_data() {
        var rows = []
        var names = Object.keys(products())
        for (var i = 0; i < names.length; ++i) {
            rows.push({ tag: names[i], product: names[i], others: 0 })
            rows.push({ tag: names[i] + ", two other favorites", product: names[i], others: 2 })
        }
        return rows
    }

    function test_cyclePageAnswers(data) {
        testSupport.runSql("DELETE FROM FavoriteTable")
        for (var i = 0; i < data.others; ++i)
            stored.addTouchProbe({ contentID: 50200 + 100 * i })
        favoritesModel.updateModel()
        var product = products()[data.product]
        app.start(true)
        product.fill()
        var page = road.openCyclePage(product.host, product.loader)
        var star = road.findIn(page, "buttonAddFavorites")
        compare(road.findIn(page, "popupInsertFavorite").nameField.placeholderText, "Favorite " + (data.others + 1))

        var answer = page.checkDatabase()
        compare(typeof answer, "boolean")
        compare(answer, false, "not stored")
        verify(!star.favorite)

        verify(product.store(page), "the call is stored")
        compare(count("FavoriteTable"), data.others + 1)
        answer = page.checkDatabase()
        compare(typeof answer, "boolean")
        compare(answer, true, "stored")
        verify(star.favorite)
    }
}
