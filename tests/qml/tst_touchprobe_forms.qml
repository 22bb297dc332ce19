import QtQuick 2.15
import QtTest 1.2

// What the measuring and the work-offset form write into workpieceMeasurement on Done, task by
// task. The object starts from its defaults; every value a row does not name must still hold
// its default afterwards (so a hidden field that Done wrote shows up here).
TestCase {
    id: testCase
    name: "TouchProbeFormValues"
    when: windowShown

    WorkpieceFormsDriver { id: flow; test: testCase }
    FavoriteRows { id: stored; test: testCase }
    FavoriteRoad { id: road; test: testCase; app: flow.app }

    readonly property int brother: 0
    readonly property int fagor: 1
    readonly property int fanuc: 2
    readonly property int mazak: 3
    readonly property int mitsubishi: 4
    readonly property int okuma: 5
    readonly property int siemens: 6
    readonly property real none: 9999999

    readonly property var getters: ({
        absolute: "isDimensionAbsolute", referencing: "getReferencing",
        tx: "getTouchingPositionX", ty: "getTouchingPositionY", tz: "getTouchingPositionZ",
        nx: "getNominalPosX", ny: "getNominalPosY", nz: "getNominalPosZ",
        tolerance: "getPositionTolerance", width: "getWpWidth",
        a1: "getFirstTouchingAngle", a2: "getSecondTouchingAngle", a3: "getThirdTouchingAngle",
        z: "getMeasuringPosZ", safety: "getSafetyDistance", tool: "getToolNumber",
        wcs: "getNumberWCS", direction: "getMeasuringDirection"
    })
    readonly property var defaults: ({
        absolute: false, referencing: false, tx: none, ty: none, tz: none, nx: none, ny: none, nz: none,
        tolerance: 0, width: 0, a1: none, a2: none, a3: none, z: none, safety: 0, tool: 0, wcs: "",
        direction: ""
    })

    function initTestCase() {
        flow.start()
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function cleanup() {
        flow.settings.relativeDimension = false
        // a road through the favorites ends on the product again, with no favorite stored
        var favorites = flow.app.page(flow.app.window.indexFavorites)
        while (favorites && favorites.depth > 1)
            favorites.goBack()
        flow.app.open(flow.hostRow)
        stored.clear()
    }

    // form: m measuring, r work offset; relative: the settings preset relative dimension;
    // choose: boxes set first; tick: the extension opened before typing, untick: closed after;
    // type: fields typed in order (a third entry: the text the field then shows, when its leading
    // "-" stays in front of what is typed); expect: the values that differ from the defaults;
    // call: the call text these values give.
    function test_done_writes_data() {
        return [
            { tag: "Fanuc inside diameter, tolerance and G55", form: "m", nr: 50400, control: fanuc,
              tick: true, choose: [["comboBoxWCS", 2]],
              type: [["textFieldWidth", "50"], ["textFieldPositionTolerance", "0,05"]],
              expect: { absolute: true, width: 50, tolerance: 0.05, wcs: "55" },
              call: "G65 P9700 A1. S50. T0.05 W55. " },
            { tag: "Brother inside width Y with obstacle", form: "m", nr: 51000, control: brother,
              choose: [["comboBoxMeasuringDirection", 1]],
              type: [["textFieldWidth", "40"], ["textFieldMeasuringPosZ", "-5"], ["textFieldSafetyDistance", "-2"]],
              expect: { absolute: true, width: 40, z: -5, safety: -2, direction: "Y" },
              call: "G65 P8700 A1. S40. Y 1.Z-5. R-2." },
            { tag: "Okuma corner XYZ relative with work offset 2", form: "m", nr: 50300, control: okuma,
              relative: true, tick: true,
              type: [["textFieldThreeAxesX", "5"], ["textFieldThreeAxesY", "5"], ["textFieldThreeAxesZ", "-3"],
                     ["textFieldWCSOkuma", "2"]],
              expect: { tx: 5, ty: 5, tz: -3, wcs: "2" },
              call: "CALL O9700 PA=0. PX=5. PY=5. PZ=-3. PW=2. " },
            { tag: "Siemens bore with angles, tool 5", form: "m", nr: 50500, control: siemens, relative: true,
              tick: true,
              type: [["textFieldWidth", "50"], ["textFieldAngle1", "0"], ["textFieldAngle2", "120"],
                     ["textFieldAngle3", "240"], ["textFieldToolNumber", "5"]],
              expect: { width: 50, a1: 0, a2: 120, a3: 240, tool: 5 },
              call: "VP9700(0, , 50, , , , , 5, , , , , , , , , , 0, 120, 240)" },
            { tag: "single point Y, extension never opened", form: "m", nr: 50100, control: fanuc,
              choose: [["comboBoxSingleAxis", 1]], type: [["textFieldSingleAxis", "12,5"]],
              expect: { absolute: true, ty: 12.5 } },
            { tag: "single point Z with nominal and tolerance", form: "m", nr: 50100, control: fanuc, tick: true,
              choose: [["comboBoxSingleAxis", 2]],
              type: [["textFieldSingleAxis", "-0.5"], ["textFieldSingleAxisNominalPos", "0"],
                     ["textFieldPositionTolerance", "0.1"]],
              expect: { absolute: true, tz: -0.5, nz: 0, tolerance: 0.1 } },
            { tag: "extension typed, then closed: none of it written", form: "m", nr: 50400, control: fanuc,
              tick: true, untick: true, choose: [["comboBoxWCS", 3]],
              type: [["textFieldWidth", "8"], ["textFieldInsideOutsideWidthNominalPosX", "1"],
                     ["textFieldPositionTolerance", "0.2"]],
              expect: { absolute: true, width: 8 } },
            { tag: "tool typed, then closed: no tool", form: "m", nr: 50100, control: fanuc, tick: true, untick: true,
              type: [["textFieldSingleAxis", "1"], ["textFieldToolNumber", "7"]],
              expect: { absolute: true, tx: 1 } },
            { tag: "corner Y/Z with nominals", form: "m", nr: 50200, control: fanuc, tick: true,
              choose: [["comboBoxTwoAxes", 2]],
              type: [["textFieldTwoAxes1", "1"], ["textFieldTwoAxes2", "2"], ["textFieldTwoAxesNominalPos1", "3"],
                     ["textFieldTwoAxesNominalPos2", "-4"]],
              expect: { absolute: true, ty: 1, tz: 2, ny: 3, nz: -4 } },
            { tag: "shaft with outside safety distance and extended work offset", form: "m", nr: 50700,
              control: fanuc, tick: true, choose: [["comboBoxWCS", 7]],
              type: [["textFieldWidth", "20"], ["textFieldMeasuringPosZ", "-5"], ["textFieldSafetyDistanceExt", "2,5"],
                     ["textFieldExtendedNumberWCS", "12", "-12"]],
              expect: { absolute: true, width: 20, z: -5, safety: 2.5, wcs: "-12" } },
            { tag: "extended work offset left at its sign", form: "m", nr: 50400, control: fanuc, tick: true,
              choose: [["comboBoxWCS", 7]], type: [["textFieldWidth", "20"]],
              expect: { absolute: true, width: 20 } },
            { tag: "inside width with obstacle: safety from the required field", form: "m", nr: 51000,
              control: fanuc, tick: true,
              type: [["textFieldWidth", "30"], ["textFieldMeasuringPosZ", "0"], ["textFieldSafetyDistance", "-3"],
                     ["textFieldInsideOutsideWidthNominalPos", "1"]],
              expect: { absolute: true, width: 30, z: 0, safety: -3, direction: "X", nx: 1 } },
            { tag: "inside width Y with nominal", form: "m", nr: 50900, control: fanuc, tick: true,
              choose: [["comboBoxMeasuringDirection", 1]],
              type: [["textFieldWidth", "30"], ["textFieldInsideOutsideWidthNominalPos", "5"]],
              expect: { absolute: true, width: 30, direction: "Y", ny: 5 } },
            { tag: "tool instead of a work offset", form: "m", nr: 51100, control: fanuc, tick: true,
              type: [["textFieldWidth", "30"], ["textFieldMeasuringPosZ", "-1"], ["textFieldToolNumber", "99"]],
              expect: { absolute: true, width: 30, z: -1, direction: "X", tool: 99 } },
            { tag: "Okuma, no work offset typed", form: "m", nr: 50400, control: okuma, tick: true,
              type: [["textFieldWidth", "10"]],
              expect: { absolute: true, width: 10 } },
            { tag: "work offset: Fagor bore with obstacle, safety and G55", form: "r", nr: 50600, control: fagor,
              tick: true, choose: [["comboBoxWCS", 1]],
              type: [["textFieldWidth", "40"], ["textFieldMeasuringPosZ", "-10"], ["textFieldSafetyDistanceExt", "-5"]],
              expect: { referencing: true, width: 40, z: -10, safety: -5, wcs: "55" },
              call: "#PCALL 19700.nc S40. Z-10. W55.  R-5." },
            { tag: "work offset: Okuma bore, field 3, nominals 0", form: "r", nr: 50400, control: okuma,
              type: [["textFieldWidth", "40"], ["textFieldWCSOkuma", "3"],
                     ["textFieldInsideOutsideWidthNominalPosX", "0"], ["textFieldInsideOutsideWidthNominalPosY", "0"]],
              expect: { referencing: true, width: 40, nx: 0, ny: 0, wcs: "3" },
              call: "CALL O9700 PS=40. PW=3. PI=0. PJ=0." },
            { tag: "work offset: Fanuc single point X, nominal 0, G54", form: "r", nr: 50100, control: fanuc,
              type: [["textFieldSingleAxis", "12.5"], ["textFieldSingleAxisNominalPos", "0"]],
              expect: { referencing: true, tx: 12.5, nx: 0, wcs: "54" },
              call: "G65 P9700 X12.5 W54. I0. " },
            { tag: "work offset: negative decimal single nominal", form: "r", nr: 50100, control: fanuc,
              choose: [["comboBoxSingleAxis", 2]],
              type: [["textFieldSingleAxis", "-1"], ["textFieldSingleAxisNominalPos", "-2,25"]],
              expect: { referencing: true, tz: -1, nz: -2.25, wcs: "54" } },
            { tag: "work offset: safety typed, then closed", form: "r", nr: 50600, control: fanuc,
              tick: true, untick: true,
              type: [["textFieldWidth", "40"], ["textFieldMeasuringPosZ", "-10"], ["textFieldSafetyDistanceExt", "-5"]],
              expect: { referencing: true, width: 40, z: -10, nx: none, wcs: "54" } },
            { tag: "work offset: shaft, positive safety, extended -7", form: "r", nr: 50800, control: fanuc,
              tick: true, choose: [["comboBoxWCS", 6]],
              type: [["textFieldWidth", "20"], ["textFieldMeasuringPosZ", "-4"], ["textFieldAngle1", "0"],
                     ["textFieldAngle2", "90"], ["textFieldAngle3", "180"], ["textFieldSafetyDistanceExt", "2,5"],
                     ["textFieldExtendedNumberWCS", "7", "-7"]],
              expect: { referencing: true, width: 20, z: -4, a1: 0, a2: 90, a3: 180, safety: 2.5, wcs: "-7" } },
            { tag: "work offset: outside width Y with nominal", form: "r", nr: 51100, control: fanuc,
              choose: [["comboBoxMeasuringDirection", 1], ["comboBoxWCS", 5]],
              type: [["textFieldWidth", "30"], ["textFieldMeasuringPosZ", "-2"],
                     ["textFieldInsideOutsideWidthNominalPos", "-1,5"]],
              expect: { referencing: true, width: 30, z: -2, direction: "Y", ny: -1.5, wcs: "59" } },
            { tag: "work offset: corner XYZ", form: "r", nr: 50300, control: fanuc,
              type: [["textFieldThreeAxesX", "1"], ["textFieldThreeAxesY", "2"], ["textFieldThreeAxesZ", "3"],
                     ["textFieldThreeAxesNominalPosZ", "4"]],
              expect: { referencing: true, tx: 1, ty: 2, tz: 3, nz: 4, wcs: "54" } }
        ]
    }

    function test_done_writes(data) {
        flow.settings.relativeDimension = data.relative === true
        var form = flow.openForm(data.form === "m" ? flow.measuring : flow.referencing, data.nr, data.control)
        if (data.tick)
            flow.tick(form)
        var i
        for (i = 0; data.choose && i < data.choose.length; ++i)
            flow.choose(form, data.choose[i][0], data.choose[i][1])
        for (i = 0; i < data.type.length; ++i)
            compare(flow.type(form, data.type[i][0], data.type[i][1]), data.type[i][2] || data.type[i][1], data.type[i][0])
        if (data.untick)
            flow.tick(form, false)
        flow.done(form)
        for (var key in getters) {
            var expected = data.expect[key] !== undefined ? data.expect[key] : defaults[key]
            compare(workpieceMeasurement[getters[key]](), expected, key)
        }
        // task, name and control stay as the earlier pages stored them
        compare(workpieceMeasurement.getNr(), data.nr)
        compare(workpieceMeasurement.getControlIndex(), data.control)
        if (data.call !== undefined)
            compare(flow.callText(), data.call)
    }

    // "Extended" on the work-offset form, for every control that offers it (Okuma takes its own
    // number instead): the form writes the number with its "-"; the call carries "**", never the
    // G54 to G59 that the digits alone would name; the favorite stores that, and reopens with the
    // call it stored, also when its row holds the work offset as the form wrote it.
    function test_extendedWorkOffsetReopensWithItsCall_data() {
        return [
            { tag: "Brother", control: brother, call: "G65 P8700 X10. W**. " },
            { tag: "Fagor", control: fagor, call: "#PCALL 19700.nc X10. W**. " },
            { tag: "Fanuc", control: fanuc, call: "G65 P9700 X10. W**. " },
            { tag: "Mazak", control: mazak, call: "G65 P9700 X10. W**. " },
            { tag: "Mitsubishi", control: mitsubishi, call: "G65 P9700 X10. W**. " },
            { tag: "Siemens", control: siemens, call: "VP9700( , , , 10, , , **)" }
        ]
    }

    function test_extendedWorkOffsetReopensWithItsCall(data) {
        var form = flow.openForm(flow.referencing, 50100, data.control)
        compare(flow.choose(form, "comboBoxWCS", 6), "Extended")
        compare(flow.type(form, "textFieldExtendedNumberWCS", "55"), "-55")
        flow.type(form, "textFieldSingleAxis", "10")
        flow.done(form)
        var written = workpieceMeasurement.getNumberWCS()
        compare(written, "-55")
        compare(flow.callText(), data.call)

        var row = road.store(flow.hostRow, "loaderTouchProbeCyclePage", "Extended")
        compare(testSupport.runSql("SELECT NumberWCS, CycleCall FROM FavoriteTable"), ["**|" + data.call])
        var favorites = road.openFavorites()
        compare(road.rebuiltCall(road.reopen(favorites, row, "loaderFavoriteTouchProbeCyclePage")), data.call)

        favorites.goBack()
        compare(testSupport.runSql("UPDATE FavoriteTable SET NumberWCS = '" + written + "'"), [])
        favoritesModel.updateModel()
        compare(road.rebuiltCall(road.reopen(favorites, row, "loaderFavoriteTouchProbeCyclePage")), data.call)
    }
}
