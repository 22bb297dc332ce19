import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/FavoriteRules.js" as FavoriteRules

// Stored favorites whose values no form writes (damaged on disk or edited outside the program)
// open no call and can still be deleted; the values the forms do write open theirs; each
// product's favorite loader takes the stored row under the cycle page's names.
FavoritesTestCase {
    id: testCase
    name: "FavoritesStoredValues"

    RowSwipe { id: swipe; test: testCase }

    // One sound row of each product, and where its values lie: a decimal, a count and an offset
    // column with the loader property that names each.
    readonly property var products: [
        { tag: "laser", loader: "loaderFavoriteLaserCyclePage",
          add: function () { stored.addTool(0, { radius: 5, numberCuttingEdges: 4, breakageToleranceR: 0.1, hCode: 1 }) },
          decimal: ["Radius", "radius"], count: ["NumberCuttingEdges", "numberCuttingEdges"], offset: ["HCode", "hCode"] },
        { tag: "1D", loader: "loaderFavoriteZProbeCyclePage",
          add: function () { stored.addTool(1, { contentID: 20110, radius: 5, tcTolerance: 0.1, hCode: 1 }) },
          decimal: ["TCTolerance", "tcTolerance"], count: ["DCode", "dCode"], offset: ["HCode", "hCode"] },
        { tag: "3D", loader: "loaderFavoriteZProbe3DCyclePage",
          add: function () { stored.addTool(2, { radius: 5, wearToleranceR: 0.02, hCode: 1 }) },
          decimal: ["WearToleranceR", "wearToleranceR"], count: ["DCode", "dCode"], offset: ["HCode", "hCode"] },
        { tag: "touch probe", loader: "loaderFavoriteTouchProbeCyclePage",
          add: function () { stored.addTouchProbe({ contentID: 50400, controlIndex: 2 }) },
          decimal: ["NominalPosX", "nominalPosX"], count: ["ValueComponentAvailable", "valueComponentAvailable"],
          offset: ["ToolNumber", "toolNumber"] }
    ]

    // A favorite damaged on disk or edited outside the program, each value kind in each product:
    // the values that once gave calls of "XNaN.", "XInfinity.", "H-2147483648." or a silent 0.
    function test_unusableValueOpensNoCall_data() {
        var kinds = [
            { kind: "NaN", sql: "'NaN'", column: "decimal" },
            { kind: "Infinity", sql: "9e999", column: "decimal" },
            { kind: "minus Infinity", sql: "-9e999", column: "decimal" },
            { kind: "1e300", sql: "1e300", column: "decimal" },
            { kind: "text", sql: "'5 mm'", column: "decimal" },
            { kind: "NULL", sql: "NULL", column: "decimal" },
            { kind: "blob", sql: "x'05'", column: "decimal" },
            { kind: "huge count", sql: "10000000000", column: "count" },
            { kind: "2^31", sql: "2147483648", column: "offset" },
            { kind: "control beyond the list", sql: "8", column: "control" }
        ]
        var rows = []
        products.forEach(function (p) {
            kinds.forEach(function (k) {
                var column = k.column === "control" ? ["ControlIndex", "controlIndex"] : p[k.column]
                rows.push({ tag: p.tag + " " + k.kind, product: p, sql: k.sql, column: column[0], name: column[1] })
            })
        })
        return rows
    }

    function test_unusableValueOpensNoCall(data) {
        data.product.add()
        compare(testSupport.runSql("UPDATE FavoriteTable SET " + data.column + " = " + data.sql), [])
        favoritesModel.updateModel()
        var rowQuery = "SELECT id, typeof(" + data.column + "), quote(" + data.column + ") FROM FavoriteTable"
        compare(testSupport.runSql(rowQuery).length, 1)
        road.verifyRefused(0, data.product.loader, data.name, rowQuery)
    }

    // The values the forms do write, at the edges of what they take, open their call.
    function test_valuesOfTheFormsOpen_data() {
        return [
            { tag: "laser, longest field values", loader: "loaderFavoriteLaserCyclePage",
              add: function () { stored.addTool(0, { contentID: 20123, controlIndex: 6, radius: 9999.999999999,
                                                     cornerRadius: 0.000000001, wearToleranceL: 0.0007874015748031497,
                                                     wearToleranceR: 0.02, numberCuttingEdges: 9999,
                                                     breakageToleranceR: 0.1, hCode: 9999, dCode: 1 }) } },
            { tag: "1D, nothing but the tool", loader: "loaderFavoriteZProbeCyclePage",
              add: function () { stored.addTool(1, { contentID: 20110, controlIndex: 0 }) } },
            { tag: "3D, inch defaults", loader: "loaderFavoriteZProbe3DCyclePage",
              add: function () { stored.addTool(2, { wearToleranceL: 0.00078, breakageToleranceL: 0.0197,
                                                     tcTolerance: 0.004, axialPosRadius: 0 }) } },
            { tag: "touch probe, values not given", loader: "loaderFavoriteTouchProbeCyclePage",
              add: function () {
                  stored.addTouchProbe({ contentID: 51500, controlIndex: 6 })
                  testSupport.runSql("UPDATE FavoriteTable SET TouchingPosX = -1234.123456789012, "
                                     + "TouchingPosY = 9999999, NominalPosX = 9999999, FirstTouchingAngle = 9999999, "
                                     + "SafetyDistance = -5.5, ToolNumber = 0, ValueComponentAvailable = -1, "
                                     + "NumberWCS = NULL, MeasuringDirection = NULL")
                  favoritesModel.updateModel()
              } },
            // Each signed field of the touch-probe forms at the most negative value it takes: the
            // positions of the auxiliary functions with 12 digits after the point, the others 9.
            { tag: "touch probe, most negative values", loader: "loaderFavoriteTouchProbeCyclePage",
              add: function () {
                  stored.addTouchProbe({ contentID: 50800, controlIndex: 2 })
                  var least = "-9999.999999999"
                  testSupport.runSql("UPDATE FavoriteTable SET TouchingPosX = -9999.999999999999, "
                                     + "TouchingPosY = -9999.999999999999, TouchingPosZ = -9999.999999999999, "
                                     + ["NominalPosX", "NominalPosY", "NominalPosZ", "FirstTouchingAngle",
                                        "SecondTouchingAngle", "ThirdTouchingAngle", "MeasuringPosZ",
                                        "SafetyDistance"].map(function (c) { return c + " = " + least }).join(", "))
                  favoritesModel.updateModel()
              } }
        ]
    }

    function test_valuesOfTheFormsOpen(data) {
        data.add()
        var favorites = road.openFavorites()
        var page = road.reopen(favorites, 0, data.loader)
        verify(page.callWritten, "the page shows a call")
        compare(app.popup("popupError").opened, false)
    }

    // A favorite that cannot be opened is deleted as any other.
    function test_unusableFavoriteIsDeleted_data() {
        return [
            { tag: "bytes for a number", add: function () { stored.addTool(0, { radius: 5, hCode: 1 }) },
              set: "Radius = x'05'", loader: "loaderFavoriteLaserCyclePage", name: "radius" },
            { tag: "work offset with a line break",
              add: function () { stored.addTouchProbe({ contentID: 50100, controlIndex: 5 }) },
              set: "NumberWCS = '1' || char(10) || 'M30'", loader: "loaderFavoriteTouchProbeCyclePage",
              name: "numberWCS" },
            { tag: "tool no product has", add: function () { stored.addTool(2, { radius: 5, hCode: 1 }) },
              set: "ContentID = 99999", loader: "loaderFavoriteZProbe3DCyclePage", name: "toolID" }
        ]
    }

    function test_unusableFavoriteIsDeleted(data) {
        data.add()
        compare(testSupport.runSql("UPDATE FavoriteTable SET " + data.set), [])
        favoritesModel.updateModel()
        road.verifyRefused(0, data.loader, data.name, "SELECT * FROM FavoriteTable")
        var popup = app.popup("popupError")
        popup.close()
        tryVerify(function () { return !popup.visible })
        var row = road.listRow(0)
        swipe.open(row)
        mouseClick(row, row.width / 2, row.height / 2)
        tryVerify(function () { return favoritesModel.rowCount() === 0 }, 3000, "the row is gone")
        compare(testSupport.runSql("SELECT count(*) FROM FavoriteTable"), ["0"])
    }

    // Every product's loader takes the stored values of its row under the cycle page's names.
    function test_loaderTakesTheStoredRow_data() {
        return [
            { tag: "laser", loader: "loaderFavoriteLaserCyclePage", fields: FavoriteRules.laserFields,
              store: function () { stored.addTool(0, { contentID: 20432, controlIndex: 5, radius: 8, cornerRadius: 2,
                                                       numberCuttingEdges: 3, wearToleranceL: 0.01,
                                                       wearToleranceR: 0.02, breakageToleranceL: 0.3,
                                                       breakageToleranceR: 0.4, cylinderHeight: 12,
                                                       hCode: 11, dCode: 0 }) },
              expect: { controlIndex: 5, isFavorite: true, toolID: 20432, radius: 8, cornerRadius: 2,
                        numberCuttingEdges: 3, wearToleranceL: 0.01, wearToleranceR: 0.02,
                        breakageToleranceL: 0.3, breakageToleranceR: 0.4, cylinderHeight: 12, hCode: 11, dCode: 0 } },
            { tag: "one-dimensional", loader: "loaderFavoriteZProbeCyclePage", fields: FavoriteRules.zProbeFields,
              store: function () { stored.addTool(1, { contentID: 20121, controlIndex: 6, radius: 4, cornerRadius: 1,
                                                       wearToleranceL: 0.05, breakageToleranceL: 0.5,
                                                       tcTolerance: 0.003, hCode: 2, dCode: 3 }) },
              expect: { controlIndex: 6, isFavorite: true, toolID: 20121, radius: 4, cornerRadius: 1,
                        wearToleranceL: 0.05, breakageToleranceL: 0.5, tcTolerance: 0.003, hCode: 2, dCode: 3 } },
            { tag: "three-dimensional", loader: "loaderFavoriteZProbe3DCyclePage",
              fields: FavoriteRules.zProbe3DFields,
              store: function () { stored.addTool(2, { contentID: 20223, controlIndex: 3, radius: 6, cornerRadius: 6,
                                                       wearToleranceL: 0.01, wearToleranceR: 0.02,
                                                       breakageToleranceL: 0.3, breakageToleranceR: 0.4,
                                                       tcTolerance: 0.002, axialPosRadius: 1.5, hCode: 0,
                                                       dCode: 9 }) },
              expect: { controlIndex: 3, isFavorite: true, toolID: 20223, radius: 6, cornerRadius: 6,
                        wearToleranceL: 0.01, wearToleranceR: 0.02, breakageToleranceL: 0.3,
                        breakageToleranceR: 0.4, tcTolerance: 0.002, axialPosRadius: 1.5, hCode: 0, dCode: 9 } },
            { tag: "touch probe", loader: "loaderFavoriteTouchProbeCyclePage", fields: FavoriteRules.touchProbeFields,
              store: function () { stored.addTouchProbe({ contentID: 50900, controlIndex: 4, dimension: true,
                                                          numberWCS: "G54.1 P12" }) },
              expect: { controlIndex: 4, isFavorite: true, workpieceMeasurementNr: 50900, dimension: true,
                        touchingPositionX: 1, touchingPositionY: 2, touchingPositionZ: 3, positionTolerance: 0.1,
                        nominalPosX: 4, nominalPosY: 5, nominalPosZ: 6, toolNumber: 7, wpWidth: 8,
                        numberWCS: "G54.1 P12", firstAngle: 9, secondAngle: 10, thirdAngle: 11,
                        measuringPosZ: 12, safetyDistance: 13, measuringDirection: "X+",
                        valueComponentAvailable: 1, referencing: false } }
        ]
    }

    function test_loaderTakesTheStoredRow(data) {
        data.store()
        road.openFavorites()
        var loader = app.find(data.loader)
        FavoriteRules.fillLoader(loader, data.fields, favoritesModel, 0)
        compare(data.fields.length, Object.keys(data.expect).length)
        for (var key in data.expect)
            compare(loader[key], data.expect[key], key)
        compare(loader.active, false, "filling alone opens nothing")
    }
}
