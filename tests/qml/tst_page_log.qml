import QtQuick 2.15
import QtTest 1.2
import "PageLog.js" as PageLog

// A page shown logs "Init done from " with its name, and when it is dropped "Cleanup done from ";
// a page that logs its clean-up logged its start before. Each destination, the pages its stack
// shows on top of its first page, and each product's reopened favorite is shown and dropped the
// way the window does it (left, taken off its stack, or destroyed with the window at the end of
// the run), and the log must hold the pair, once, in that order; and when the window is gone, no
// page of it has logged a clean-up without its start.
FavoritesTestCase {
    id: testCase
    name: "PageLog"
    startsWindow: false

    function lifeOf(name) {
        return PageLog.lifeOf(testSupport.logLines(), name)
    }

    function openRow(row) {
        return function () { app.open(row) }
    }

    // Opens the about destination and the page of `push` on its stack.
    function aboutPage(push) {
        return function () {
            var about = app.open(9)
            app.find("navPaneAbout")[push]()
            tryCompare(about, "depth", 2)
        }
    }

    function machineForm() {
        var machines = app.open(app.window.indexMachines)
        app.find("loaderMachineInputPage").active = true
        tryCompare(machines, "depth", 2)
    }

    // Stores a favorite with `add` and reopens it from the favorites list.
    function favorite(add, loaderName) {
        return function () {
            add()
            road.reopen(road.openFavorites(), 0, loaderName)
        }
    }

    function leave() {
        app.open(app.window.indexHomePage)
    }

    function back() {
        app.back()
    }

    // The destinations kept for the run are dropped with the window.
    function destroyWindow() {
        app.stop()
    }

    function test_shownPageLogsItsStartAndItsEnd_data() {
        // product, its name, the page of its favorites, a sound row of it
        var tools = [[0, "laser", "CyclePage", { radius: 5, hCode: 1 }],
                     [1, "1D", "ZProbeCyclePage", { contentID: 20110, radius: 5, hCode: 1 }],
                     [2, "3D", "ZProbe3DCyclePage", { radius: 5, hCode: 1 }]]
        var loaders = ["loaderFavoriteLaserCyclePage", "loaderFavoriteZProbeCyclePage",
                       "loaderFavoriteZProbe3DCyclePage"]
        var rows = [
            { tag: "home", show: function () { }, pages: ["HomePage"], drop: destroyWindow },
            { tag: "laser", show: openRow(1), pages: ["Raylance", "ControlSelectionPage"], drop: destroyWindow },
            { tag: "touch probe", show: openRow(2), pages: ["TouchProbe", "ControlSelectionPage"],
              drop: destroyWindow },
            { tag: "tool setting", show: openRow(3), pages: ["ToolSettingProbe", "ControlSelectionPage"],
              drop: destroyWindow },
            { tag: "favorites", show: openRow(4), pages: ["Favorites", "FavoritesPage"], drop: destroyWindow },
            { tag: "machines", show: openRow(5), pages: ["Machines", "MachinesPage"], drop: destroyWindow },
            { tag: "settings", show: openRow(6), pages: ["SettingsPage"], drop: destroyWindow },
            { tag: "contact", show: openRow(7), pages: ["ContactPage"], drop: leave },
            { tag: "help", show: openRow(8), pages: ["Help"], drop: leave },
            { tag: "about", show: openRow(9), pages: ["AboutGUI", "About"], drop: leave },
            { tag: "about: terms of use", show: aboutPage("pushTermsOfUsePage"), pages: ["TermsOfUsePage"],
              drop: back },
            { tag: "about: privacy", show: aboutPage("pushPrivacyPage"), pages: ["PrivacyPage"], drop: back },
            { tag: "machines: machine form", show: machineForm, pages: ["MachineInputPage"], drop: back },
            { tag: "reopened touch-probe favorite", pages: ["TouchProbeCyclePage"], drop: back,
              show: favorite(function () {
                  stored.addTouchProbe({ contentID: 50100, control: "Fanuc", controlIndex: 2, numberWCS: "54" })
              }, "loaderFavoriteTouchProbeCyclePage") }
        ]
        tools.forEach(function (t) {
            rows.push({ tag: "reopened " + t[1] + " favorite", pages: [t[2]], drop: back,
                        show: favorite(function () { stored.addTool(t[0], t[3]) }, loaders[t[0]]) })
        })
        return rows
    }

    function test_shownPageLogsItsStartAndItsEnd(data) {
        testSupport.clearLog()
        app.start(true)
        data.show()
        data.pages.forEach(function (name) {
            compare(lifeOf(name), ["Init"], name + " is shown")
        })
        data.drop()
        data.pages.forEach(function (name) {
            tryVerify(function () { return lifeOf(name).length === 2 }, 3000, name + " is dropped")
            compare(lifeOf(name), ["Init", "Cleanup"], name)
        })
        app.stop()
        compare(PageLog.unpairedCleanups(testSupport.logLines()), [],
                "pages that logged a clean-up without their start")
    }
}
