import QtQuick 2.15

// Stores favorites straight into the database for the favorites tests, one per product, and
// clears the table again.
QtObject {
    property var test: null

    function clear() {
        favoritesModel.updateModel()
        for (var row = favoritesModel.rowCount() - 1; row >= 0; --row)
            test.verify(database.removeFavoriteRecord(favoritesModel.getId(row)))
        favoritesModel.updateModel()
    }

    // `product` 0 laser, 1 one-dimensional, 2 three-dimensional tool setting; `f` overrides the
    // values of a Fanuc end mill.
    function addTool(product, f) {
        // Fanuc is 1 in the laser's control list, 2 in the full list of the tool-setting series.
        var v = Object.assign({ contentID: 20113, control: "Fanuc", controlIndex: product === 0 ? 1 : 2, radius: 0, cornerRadius: 0,
                                wearToleranceR: 0, wearToleranceL: 0, numberCuttingEdges: 0,
                                breakageToleranceR: 0, breakageToleranceL: 0, cylinderHeight: 0,
                                tcTolerance: 0, axialPosRadius: 0, hCode: 0, dCode: 0, call: "X1",
                                name: "Favorite" }, f)
        var texts = ["Raylance", "Ostrel/Ferrin", "Halvik/Dunmore"]
        addRow(function () {
            return database.insertIntoFavoriteTable(product, texts[product], v.contentID, "stored name", v.control,
                                                    v.controlIndex, v.radius, v.cornerRadius, v.wearToleranceR,
                                                    v.wearToleranceL, v.numberCuttingEdges, v.breakageToleranceR,
                                                    v.breakageToleranceL, v.cylinderHeight, v.tcTolerance,
                                                    v.axialPosRadius, v.hCode, v.dCode, v.call, v.name, true)
        })
    }

    function addTouchProbe(f) {
        var v = Object.assign({ contentID: 50100, control: "Siemens", controlIndex: 6, dimension: true,
                                numberWCS: "", call: "X1", name: "Favorite" }, f)
        addRow(function () {
            return database.insertTouchProbeIntoFavoriteTable(v.contentID, "stored name", v.control, v.controlIndex,
                                                              v.dimension, 1, 2, 3, 0.1, 4, 5, 6, 7, 8, v.numberWCS,
                                                              9, 10, 11, 12, 13, "X+", 1, false, v.call, v.name,
                                                              true)
        })
    }

    // Runs `store`, an insert of the database, which must add its row.
    function addRow(store) {
        var count = function () { return Number(testSupport.runSql("SELECT COUNT(*) FROM FavoriteTable")[0]) }
        var before = count()
        test.verify(store())
        test.compare(count(), before + 1, "the favorite is stored")
        favoritesModel.updateModel()
    }
}
