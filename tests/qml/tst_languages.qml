import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// Switches the running window through the fourteen languages and reads back texts of the
// touch-probe, tool-setting, settings, favorites and machines pages: after each switch every text
// must be the translation its language's catalogue (translations/<area>/tarnwick_<code>.ts) holds.
// A page text that does not retranslate, or an area whose catalogue never reaches the loaded
// translation, shows up as the English text or the previous language's.
TestCase {
    id: testCase
    name: "Languages"
    when: windowShown

    TouchProbeWorkflow { id: touchProbe; test: testCase }
    ToolSettingWorkflow { id: toolSetting; test: testCase }

    // Language index of myApp.changeLanguage and its catalogue code.
    readonly property var codes: ["en", "de", "it", "es", "cz", "hu", "jp", "kr", "ro", "ru", "sk", "pl", "pt", "zh"]
    property var catalogues: ({})   // "area/code" -> { "context\u0001source": translation }
    property int startLanguage: 0

    function initTestCase() {
        startLanguage = dataManager.settingsData().language
    }

    function cleanup() {
        myApp.changeLanguage(startLanguage)
        touchProbe.stop()
        toolSetting.stop()
    }

    function fromXml(text) {
        return text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&apos;/g, "'")
                   .replace(/&quot;/g, "\"").replace(/&#xa;/g, "\n").replace(/&amp;/g, "&")
    }

    // Catalogue folders under translations/ ("" is the folder itself); a page's texts may sit in
    // any of them.
    readonly property var areas: ["", "app", "shell", "controls", "calls", "frame", "laser", "touchprobe",
        "toolsetting", "favorites", "machines", "settings", "info"]

    // The messages of one catalogue file, read once; empty when the area has no such file.
    function catalogue(area, code) {
        var key = area + "/" + code
        if (catalogues[key] !== undefined)
            return catalogues[key]
        var request = new XMLHttpRequest()
        var done = false
        request.onreadystatechange = function () {
            if (request.readyState === XMLHttpRequest.DONE)
                done = true
        }
        // Reading a local file this way is what the test wants; Qt warns about it on every read.
        ignoreWarning(new RegExp("^XMLHttpRequest: Using GET on a local file"))
        request.open("GET", Qt.resolvedUrl("../../translations/" + (area ? area + "/" : "") + "tarnwick_" + code + ".ts"))
        request.send()
        tryVerify(function () { return done }, 5000, "catalogue " + key + " read")
        var messages = {}
        var contexts = request.responseText.split("<context>")
        for (var i = 1; i < contexts.length; ++i) {
            var name = /<name>([\s\S]*?)<\/name>/.exec(contexts[i])[1]
            var pattern = /<source>([\s\S]*?)<\/source>\s*<translation[^>]*>([\s\S]*?)<\/translation>/g
            var m
            while ((m = pattern.exec(contexts[i])) !== null)
                messages[name + "\u0001" + fromXml(m[1])] = fromXml(m[2])
        }
        catalogues[key] = messages
        return messages
    }

    // The translation of a context's source text in a language, with the file that holds it.
    function lookUp(context, source, code) {
        for (var a = 0; a < areas.length; ++a) {
            var translation = catalogue(areas[a], code)[context + "\u0001" + source]
            if (translation !== undefined)
                return { text: translation, file: (areas[a] ? areas[a] + "/" : "") + "tarnwick_" + code + ".ts" }
        }
        return { text: "", file: "no catalogue of " + code }
    }

    // Every text, title and placeholder of the window's items (pages on every stack included).
    function shownTexts() {
        var texts = {}
        var walk = function (item) {
            if (!item)
                return
            var names = ["text", "title", "placeholderText"]
            for (var n = 0; n < names.length; ++n) {
                var value = item[names[n]]
                if (typeof value === "string" && value.length > 0)
                    texts[value] = true
            }
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(touchProbe.window ? touchProbe.window.contentItem : toolSetting.window.contentItem)
        return texts
    }

    // For every language: switch, then find each case's translation (with its %1 filled in) among
    // the shown texts; `alsoCheck(code)`, when given, runs after each switch.
    function checkEveryLanguage(cases, alsoCheck) {
        var unit = (touchProbe.window || toolSetting.window).unitOfMeasurement
        for (var language = 0; language < codes.length; ++language) {
            myApp.changeLanguage(language)
            var texts = shownTexts()
            for (var c = 0; c < cases.length; ++c) {
                var one = cases[c]
                var found = lookUp(one.context, one.source, codes[language])
                var where = found.file + ", " + one.context
                verify(found.text.length > 0, where + ": no translation of \"" + one.source + "\"")
                var expected = found.text
                if (one.source.indexOf("%1") >= 0)
                    expected = expected.arg(unit)
                verify(texts[expected] === true,
                       where + ": \"" + one.source + "\" shows not as \"" + expected + "\"")
            }
            if (alsoCheck)
                alsoCheck(codes[language])
        }
    }

    // The chooser's three tabs share the width of a phone: no tab may push the last one out.
    function tabsFit(code) {
        var chooser = touchProbe.views()
        for (var i = 0; i < 3; ++i) {
            var tab = findChild(chooser, "tabButton" + i)
            verify(tab.implicitWidth <= Math.ceil(chooser.width / 3),
                   "tarnwick_" + code + ", TouchProbeViews: tab \"" + tab.text + "\" needs "
                   + tab.implicitWidth + " px of " + Math.ceil(chooser.width / 3))
        }
    }

    // The dimension pair of a workpiece form: each word within its half of the row.
    function togglesFit(code) {
        var form = touchProbe.topPage()
        var names = ["buttonAbsolute", "buttonRelative"]
        for (var i = 0; i < names.length; ++i) {
            var text = findChild(form, names[i]).contentItem
            verify(text.implicitWidth <= text.width + 0.5,
                   "tarnwick_" + code + ", DimensionSwitch: \"" + text.text + "\" needs " + text.implicitWidth
                   + " px of " + text.width)
        }
    }

    function test_touchProbePages() {
        touchProbe.start()
        touchProbe.window.width = 360
        touchProbe.window.height = 640
        // Fanuc, mm, the first workpiece task: the chooser's tabs and the measurement selection.
        touchProbe.openRoad(2, 0, 50100)
        checkEveryLanguage([
            { context: "TouchProbeViews", source: "Task" },
            { context: "TouchProbeViews", source: "Calibration" },
            { context: "TouchProbeViews", source: "Auxilary" },
            { context: "TouchProbeMeasurementSelectionPage", source: "Workoffset" },
            { context: "TouchProbeMeasurementSelectionPage", source: "Measurement" },
            { context: "TouchProbeMeasurementSelectionPage", source: "Measurements" },
            { context: "TouchProbeMeasurementSelectionPage",
              source: "Please select the measurement:" }
        ], tabsFit)
        // Its measuring form: the labels of the probing rows and of the extended functions.
        touchProbe.openRoad(2, 0, 50100, "measurement")
        checkEveryLanguage([
            { context: "DimensionSwitch", source: "Dimension: " },
            { context: "TouchProbeInputMeasuringPage", source: "Touching position [%1]: " },
            { context: "TouchProbeInputMeasuringPage", source: " Extended measuring functions" },
            { context: "TouchProbeInputMeasuringPage", source: "Tolerance [%1]: " },
            { context: "WorkOffsetBlock", source: "Number of WCS: " },
            { context: "DimensionSwitch", source: "Relative" }
        ], togglesFit)
        // Calibration in X and Y: the labels of its form.
        touchProbe.openRoad(2, 0, 51200)
        checkEveryLanguage([
            { context: "TouchProbeInputCalibrationPage",
              source: "μ-precise diameter of the calibration ring [%1]: " },
            { context: "TouchProbeInputCalibrationPage", source: "Please enter your data:" }
        ])
    }

    function test_toolSettingForms() {
        toolSetting.start()
        // One-dimensional series: wear measurement of the first mill tool.
        toolSetting.openRoad(2, 0, 20100, 20)
        checkEveryLanguage([
            { context: "ZProbeInputPage", source: "Corner radius [%1]: " },
            { context: "ZProbeInputPage", source: "Wear tolerance L [%1]: " },
            { context: "ZProbeInputPage", source: "Temperature compensation [%1]: " }
        ])
        // Three-dimensional series: its form as the measurement page opens it.
        toolZProbe.setDefaults()
        toolZProbe.setControlIndex(2)
        toolZProbe.setNr(20100)
        toolZProbe.setMeasurementNr(20)
        var loader = toolSetting.loader("loaderZProbe3DInputPage")
        loader.active = true
        tryVerify(function () {
            return loader.item && loader.item.StackView.status === StackView.Active && !loader.item.StackView.view.busy
        }, 3000, "the three-dimensional form is shown")
        checkEveryLanguage([
            { context: "ZProbe3DInputPage", source: "Axial position for radius calibration [%1]: " },
            { context: "ZProbe3DInputPage", source: "Breakage tolerance R [%1]: " }
        ])
        toolZProbe.setNr(0)
        toolZProbe.setMeasurementNr(0)
        toolZProbe.setControlIndex(-1)
        toolZProbe.setDefaults()
    }

    function test_settingsFavoritesMachines() {
        touchProbe.start()
        var app = touchProbe.app
        app.open(app.window.indexSettings)
        checkEveryLanguage([
            { context: "SettingsPage", source: "General" },
            { context: "SettingsPage", source: "Unit of measurement" },
            { context: "SettingsPage", source: "Set default control" },
            { context: "SettingsPage", source: "Touch Probes" },
            { context: "SettingsPage", source: "Set relative dimension" },
            { context: "SettingsPage", source: "Selected language" }
        ])
        app.open(app.window.indexFavorites)
        checkEveryLanguage([
            { context: "FavoritesPage", source: "My Favorites" }
        ])
        app.open(app.window.indexMachines)
        checkEveryLanguage([
            { context: "MachinesPage", source: "My Machines" }
        ])
    }
}
