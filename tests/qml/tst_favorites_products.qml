import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// Favorites of the tool-setting probes (one- and three-dimensional series) and of the touch probe,
// stored with the star of their cycle page and reopened from the favorites list: the call built
// again equals the stored one, the tool-offset entry follows the stored H and D, and back frees
// the page.
FavoritesTestCase {
    id: testCase
    name: "FavoritesProducts"
    startsWindow: false

    function fillTool(tool) {
        toolZProbe.setDefaults()
        toolZProbe.setControlIndex(tool.control)
        toolZProbe.setNr(tool.nr)
        toolZProbe.setMeasurementNr(tool.measurementNr)
        toolZProbe.setName(tool.name)
        toolZProbe.setRadius(tool.radius || 0)
        toolZProbe.setCornerRadius(tool.cornerRadius || 0)
        toolZProbe.setWearToleranceL(tool.wearToleranceL || 0)
        toolZProbe.setWearToleranceR(tool.wearToleranceR || 0)
        toolZProbe.setBreakageToleranceL(tool.breakageToleranceL || 0)
        toolZProbe.setBreakageToleranceR(tool.breakageToleranceR || 0)
        toolZProbe.setTCTolerance(tool.tcTolerance || 0)
        toolZProbe.setAxialPosRadius(tool.axialPosRadius || 0)
        toolZProbe.setHCode(tool.hCode || 0)
        toolZProbe.setDCode(tool.dCode || 0)
    }

    // Control indices of the full control list: Fanuc 2, Heidenhain 3, Mitsubishi 5, Okuma 6, Siemens 7.
    function test_toolSettingFavorite_data() {
        var endMill = { nr: 20100, name: "End mill", radius: 5, cornerRadius: 0.5, wearToleranceL: 0.02,
                        wearToleranceR: 0.02, breakageToleranceL: 0.3, breakageToleranceR: 0.2,
                        tcTolerance: 0.01, axialPosRadius: 1 }
        var rows = []
        var series = [
            { series: "1D", hostLoader: "loaderZProbeCyclePage",
              favoriteLoader: "loaderFavoriteZProbeCyclePage" },
            { series: "3D", hostLoader: "loaderZProbe3DCyclePage",
              favoriteLoader: "loaderFavoriteZProbe3DCyclePage" }
        ]
        var cases = [
            { tag: "Fanuc with H and D", control: 2, measurementNr: 13, hCode: 4, dCode: 4, hd: true,
              noOptional: false },
            { tag: "Heidenhain", control: 3, measurementNr: 13, hd: false, noOptional: false },
            { tag: "Siemens", control: 7, measurementNr: 23, hd: false, noOptional: false },
            { tag: "Okuma without H and D", control: 6, measurementNr: 13, hd: false, noOptional: true },
            { tag: "Mitsubishi without H and D", control: 5, measurementNr: 13, hd: false, noOptional: false },
            { tag: "Fanuc with D only", control: 2, measurementNr: 13, dCode: 6, hd: false, noOptional: false }
        ]
        // The one-dimensional series measures an end mill as a whole (10, 20), the three-dimensional
        // one length and radius (13, 23).
        series.forEach(function (s) {
            cases.forEach(function (c) {
                var measurementNr = s.series === "1D" ? c.measurementNr - 3 : c.measurementNr
                rows.push(Object.assign({}, s, c, { tag: s.series + " " + c.tag,
                                                    tool: Object.assign({}, endMill, c,
                                                                        { measurementNr: measurementNr }) }))
            })
        })
        return rows
    }

    function test_toolSettingFavorite(data) {
        app.start(true)
        fillTool(data.tool)
        var row = road.store(indexToolSettingProbe, data.hostLoader, data.tag)
        var storedCall = favoritesModel.getCycleCall(row)
        compare(favoritesModel.getProductID(row), data.series === "1D" ? 1 : 2)
        toolZProbe.setDefaults()
        toolZProbe.setRadius(9)

        var favorites = road.openFavorites()
        var page = road.reopen(favorites, road.rowNamed(data.tag), data.favoriteLoader)
        compare(page.isFavorite, true)
        compare(page.controlIndex, data.control)
        compare(page.toolID, data.tool.nr + data.tool.measurementNr)
        compare(road.rebuiltCall(page), storedCall)
        compare(page.hdAvailable, data.hd)
        compare(page.noOptionalHDParams, data.noOptional)
        verify(!road.findIn(page, "buttonAddFavorites").visible, "no star on a favorite")

        app.back()
        tryCompare(favorites, "depth", 1)
        compare(app.find(data.favoriteLoader).active, false)
        compare(toolZProbe.getRadius(), 9, "a favorite leaves the tool object alone")
    }

    // Touch-probe controls: the list without Heidenhain (Fanuc 2, Okuma 5, Siemens 6).
    function test_touchProbeFavorite_data() {
        return [
            { tag: "single point, Fanuc", control: 2, nr: 50100, name: "Single point", numberWCS: "54" },
            { tag: "inside width, Siemens", control: 6, nr: 50900, name: "Inside width ", numberWCS: "" },
            { tag: "single point, Okuma", control: 5, nr: 50100, name: "Single point", numberWCS: "" }
        ]
    }

    function test_touchProbeFavorite(data) {
        app.start(true)
        workpieceMeasurement.setDefaults()
        workpieceMeasurement.setControlIndex(data.control)
        workpieceMeasurement.setNr(data.nr)
        workpieceMeasurement.setName(data.name)
        workpieceMeasurement.setNumberWCS(data.numberWCS)
        workpieceMeasurement.setDimensionAbsolute(true)
        workpieceMeasurement.setTouchingPositionX(10)
        workpieceMeasurement.setTouchingPositionY(9999999)
        workpieceMeasurement.setTouchingPositionZ(9999999)
        workpieceMeasurement.setNominalPosX(12.5)
        workpieceMeasurement.setNominalPosY(9999999)
        workpieceMeasurement.setNominalPosZ(9999999)
        workpieceMeasurement.setPositionTolerance(0.1)
        workpieceMeasurement.setWpWidth(40)
        workpieceMeasurement.setFirstTouchingAngle(9999999)
        workpieceMeasurement.setSecondTouchingAngle(9999999)
        workpieceMeasurement.setThirdTouchingAngle(9999999)
        workpieceMeasurement.setMeasuringPosZ(9999999)
        workpieceMeasurement.setSafetyDistance(5)
        workpieceMeasurement.setMeasuringDirection("X")
        var row = road.store(indexTouchProbe, "loaderTouchProbeCyclePage", data.tag)
        var storedCall = favoritesModel.getCycleCall(row)
        compare(favoritesModel.getProductID(row), 3)
        compare(favoritesModel.getNumberWCS(row), data.numberWCS)

        var favorites = road.openFavorites()
        var page = road.reopen(favorites, road.rowNamed(data.tag), "loaderFavoriteTouchProbeCyclePage")
        compare(page.isFavorite, true)
        compare(page.controlIndex, data.control)
        compare(page.workpieceMeasurementNr, data.nr)
        compare(road.rebuiltCall(page), storedCall)
        verify(!road.findIn(page, "buttonAddFavorites").visible, "no star on a favorite")

        app.back()
        tryCompare(favorites, "depth", 1)
        compare(app.find("loaderFavoriteTouchProbeCyclePage").active, false)
    }
}
