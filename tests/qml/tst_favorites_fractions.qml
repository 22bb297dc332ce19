import QtQuick 2.15
import QtTest 1.2

// Fractions in the real-valued fields of every product's favorite come back exactly: stored
// with the star of the cycle page, reopened from the favorites list with the same call, and found
// again by the star on the product's page.
FavoritesTestCase {
    id: testCase
    name: "FavoritesFractions"
    startsWindow: false

    // Each key of `values` through the value object's setter: { Radius: 5 } calls setRadius(5).
    function fillObject(object, values) {
        for (var key in values)
            object["set" + key](values[key])
    }

    // Every real-valued column a product stores holds a fraction. The favorite keeps each value
    // exactly (the model's getter of the same name), the reopened page builds the stored call again,
    // and the same values on the product's page find the row: a second store offers no duplicate.
    function test_fractionsComeBackExactly_data() {
        var tool = { Radius: 5.125, CornerRadius: 0.375, WearToleranceL: 0.0125, BreakageToleranceL: 0.3125 }
        return [
            // End mill, breakage detection by length with single-cutting-edge monitoring (Fanuc).
            { tag: "laser", object: toolLaser, hostRow: indexRaylance, hostLoader: "loaderLaserCyclePage",
              favoriteLoader: "loaderFavoriteLaserCyclePage",
              setup: { ControlIndex: 1, Nr: 20100, MeasurementNr: 31, Name: "End mill", NumberCuttingEdges: 4,
                       HCode: 12, DCode: 32 },
              reals: Object.assign({ WearToleranceR: 0.0175, BreakageToleranceR: 0.2125, CylinderHeight: 12.5 },
                                   tool) },
            { tag: "one-dimensional", object: toolZProbe, hostRow: indexToolSettingProbe,
              hostLoader: "loaderZProbeCyclePage", favoriteLoader: "loaderFavoriteZProbeCyclePage",
              setup: { ControlIndex: 2, Nr: 20100, MeasurementNr: 10, Name: "End mill", HCode: 4, DCode: 4 },
              reals: Object.assign({ TCTolerance: 0.0075 }, tool) },
            { tag: "three-dimensional", object: toolZProbe, hostRow: indexToolSettingProbe,
              hostLoader: "loaderZProbe3DCyclePage", favoriteLoader: "loaderFavoriteZProbe3DCyclePage",
              setup: { ControlIndex: 2, Nr: 20100, MeasurementNr: 13, Name: "End mill", HCode: 4, DCode: 4 },
              reals: Object.assign({ TCTolerance: 0.0075, WearToleranceR: 0.0175, BreakageToleranceR: 0.2125,
                                     AxialPosRadius: 1.75 }, tool) },
            // Inside width on Fanuc: the call carries the width.
            { tag: "touch probe", object: workpieceMeasurement, hostRow: indexTouchProbe,
              hostLoader: "loaderTouchProbeCyclePage", favoriteLoader: "loaderFavoriteTouchProbeCyclePage",
              setup: { ControlIndex: 2, Nr: 50900, Name: "Inside width", NumberWCS: "54", DimensionAbsolute: true,
                       MeasuringDirection: "X" },
              reals: { TouchingPositionX: 10.25, TouchingPositionY: 20.5, TouchingPositionZ: -3.75,
                       PositionTolerance: 0.05, NominalPosX: 12.5, NominalPosY: 7.125, NominalPosZ: -1.5,
                       WpWidth: 30.25, FirstTouchingAngle: 22.5, SecondTouchingAngle: 112.5,
                       ThirdTouchingAngle: 247.5, MeasuringPosZ: -4.25, SafetyDistance: 5.5 } }
        ]
    }

    function test_fractionsComeBackExactly(data) {
        app.start(true)
        data.object.setDefaults()
        fillObject(data.object, data.setup)
        fillObject(data.object, data.reals)
        var row = road.store(data.hostRow, data.hostLoader, data.tag)
        for (var key in data.reals)
            compare(favoritesModel["get" + key](row), data.reals[key], key)
        var storedCall = favoritesModel.getCycleCall(row)

        var favorites = road.openFavorites()
        var page = road.reopen(favorites, row, data.favoriteLoader)
        compare(road.rebuiltCall(page), storedCall)
        app.back()
        tryCompare(favorites, "depth", 1)

        // Leaving the cycle page cleared the value object: the workflow fills it again.
        fillObject(data.object, data.setup)
        fillObject(data.object, data.reals)
        road.verifyStarFindsStored(data.hostRow, data.hostLoader)
        compare(favoritesModel.rowCount(), 1)
    }
}
