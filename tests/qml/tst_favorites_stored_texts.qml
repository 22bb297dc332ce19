import QtQuick 2.15
import QtTest 1.2

// Stored texts, identifiers, flags and units that no form writes (a row changed outside the
// program) open no call: a work offset or measuring direction would go into the call as it
// stands, with a line break or a program end in it; an identifier no product has would open a
// page without a call. The page names the value; the row stays as it was, to be deleted.
FavoritesTestCase {
    id: testCase
    name: "FavoritesStoredTexts"

    readonly property string laserLoader: "loaderFavoriteLaserCyclePage"
    readonly property string touchProbeLoader: "loaderFavoriteTouchProbeCyclePage"

    // Sound rows of each product: a Fanuc end mill (laser, one- and three-dimensional tool
    // setting), a single point on Okuma or Fanuc and widths along a direction on Fanuc or Okuma.
    function laser() { stored.addTool(0, { radius: 5, hCode: 1 }) }
    function zProbe() { stored.addTool(1, { contentID: 20110, radius: 5, hCode: 1 }) }
    function zProbe3D() { stored.addTool(2, { radius: 5, hCode: 1 }) }
    function okumaPoint() {
        stored.addTouchProbe({ contentID: 50100, control: "Okuma", controlIndex: 5, numberWCS: "123" })
    }
    function fanucPoint() {
        stored.addTouchProbe({ contentID: 50100, control: "Fanuc", controlIndex: 2, numberWCS: "54" })
    }
    function width() {
        addWidth({ contentID: 50900, control: "Fanuc", controlIndex: 2, numberWCS: "55" })
    }
    // 50900 inside width, 51000 inside width past an obstacle, 51100 outside width.
    function okumaWidth(nr) {
        return function () { addWidth({ contentID: nr, control: "Okuma", controlIndex: 5, numberWCS: "123" }) }
    }
    function addWidth(values) {
        stored.addTouchProbe(values)
        compare(testSupport.runSql("UPDATE FavoriteTable SET MeasuringDirection = 'Y'"), [])
    }

    function test_valueNoFormWritesOpensNoCall_data() {
        var lineBreak = "char(10)"
        return [
            { tag: "Okuma work offset with a line break", add: okumaPoint, loader: touchProbeLoader,
              set: "NumberWCS = '1' || " + lineBreak + " || 'M30'", name: "numberWCS" },
            { tag: "Okuma work offset closing the call", add: okumaPoint, loader: touchProbeLoader,
              set: "NumberWCS = '1);M30;('", name: "numberWCS" },
            { tag: "Okuma work offset of 10000 digits", add: okumaPoint, loader: touchProbeLoader,
              set: "NumberWCS = replace(hex(zeroblob(5000)), '0', '7')", name: "numberWCS" },
            { tag: "Okuma inside width, work offset closing the call", add: okumaWidth(50900),
              loader: touchProbeLoader, set: "NumberWCS = '1);M30;('", name: "numberWCS" },
            { tag: "Okuma inside width past an obstacle, work offset closing the call", add: okumaWidth(51000),
              loader: touchProbeLoader, set: "NumberWCS = '1);M30;('", name: "numberWCS" },
            { tag: "Okuma outside width, work offset closing the call", add: okumaWidth(51100),
              loader: touchProbeLoader, set: "NumberWCS = '1);M30;('", name: "numberWCS" },
            { tag: "G54 to G59 with a line break", add: fanucPoint, loader: touchProbeLoader,
              set: "NumberWCS = ' 55' || " + lineBreak, name: "numberWCS" },
            { tag: "direction with a program end", add: width, loader: touchProbeLoader,
              set: "MeasuringDirection = 'X' || " + lineBreak + " || 'M30'", name: "measuringDirection" },
            { tag: "direction no task offers", add: width, loader: touchProbeLoader,
              set: "MeasuringDirection = 'Q'", name: "measuringDirection" },
            { tag: "no direction", add: width, loader: touchProbeLoader,
              set: "MeasuringDirection = NULL", name: "measuringDirection" },
            { tag: "laser tool 99999", add: laser, loader: laserLoader, set: "ContentID = 99999", name: "toolID" },
            { tag: "laser tool 0", add: laser, loader: laserLoader, set: "ContentID = 0", name: "toolID" },
            { tag: "1D tool of the laser", add: zProbe, loader: "loaderFavoriteZProbeCyclePage",
              set: "ContentID = 20113", name: "toolID" },
            { tag: "3D tool of the 1D series", add: zProbe3D, loader: "loaderFavoriteZProbe3DCyclePage",
              set: "ContentID = 20110", name: "toolID" },
            { tag: "touch-probe task 99999", add: fanucPoint, loader: touchProbeLoader,
              set: "ContentID = 99999", name: "workpieceMeasurementNr" },
            { tag: "touch-probe task 0", add: fanucPoint, loader: touchProbeLoader,
              set: "ContentID = 0", name: "workpieceMeasurementNr" },
            { tag: "favorite flag -1", add: laser, loader: laserLoader, set: "IsFavorite = -1", name: "isFavorite" },
            { tag: "dimension flag 2", add: fanucPoint, loader: touchProbeLoader, set: "Dimension = 2",
              name: "dimension" },
            { tag: "work-offset flag -1", add: fanucPoint, loader: touchProbeLoader, set: "Referencing = -1",
              name: "referencing" },
            { tag: "laser unit 2", add: laser, loader: laserLoader, set: "Unit = 2", name: "unit" },
            { tag: "touch-probe unit as text", add: fanucPoint, loader: touchProbeLoader, set: "Unit = 'mm'",
              name: "unit" }
        ]
    }

    function test_valueNoFormWritesOpensNoCall(data) {
        data.add()
        compare(testSupport.runSql("UPDATE FavoriteTable SET " + data.set), [])
        favoritesModel.updateModel()
        road.verifyRefused(0, data.loader, data.name, "SELECT quote(ContentID), quote(NumberWCS), "
                           + "quote(MeasuringDirection), quote(IsFavorite), quote(Dimension), "
                           + "quote(Referencing), quote(Unit), quote(CycleCall) FROM FavoriteTable")
    }

    // The sound rows the table above starts from open their call.
    function test_soundRowsOpen_data() {
        return [
            { tag: "laser", add: laser, loader: laserLoader },
            { tag: "1D", add: zProbe, loader: "loaderFavoriteZProbeCyclePage" },
            { tag: "3D", add: zProbe3D, loader: "loaderFavoriteZProbe3DCyclePage" },
            { tag: "Okuma point", add: okumaPoint, loader: touchProbeLoader },
            { tag: "Fanuc point", add: fanucPoint, loader: touchProbeLoader },
            { tag: "width", add: width, loader: touchProbeLoader },
            { tag: "Okuma inside width", add: okumaWidth(50900), loader: touchProbeLoader },
            { tag: "Okuma inside width past an obstacle", add: okumaWidth(51000), loader: touchProbeLoader },
            { tag: "Okuma outside width", add: okumaWidth(51100), loader: touchProbeLoader }
        ]
    }

    function test_soundRowsOpen(data) {
        data.add()
        favoritesModel.updateModel()
        var page = road.reopen(road.openFavorites(), 0, data.loader)
        verify(page.callWritten, "the page shows a call")
    }
}
