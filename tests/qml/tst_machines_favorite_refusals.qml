import QtQuick 2.15
import QtTest 1.2

// A database known to take no write, of a newer version of the program or damaged: the star of a
// cycle page, the add button of the machines list and that of a product's selection page say why
// as they are tapped, in the window's words for it, and open nothing (no name popup, no machine
// form), before the user types what would be refused.
FavoritesTestCase {
    id: testCase
    name: "MachinesFavoriteRefusals"
    startsWindow: true

    // True while the pages are handed a database that takes no write.
    property bool published: false

    readonly property var refusalTexts: ({
        newer: "Error:\nThe database is from a newer version of the app. It is only read; nothing is saved in it",
        damaged: "Error:\nThe database is damaged"
    })

    function cleanup() {
        if (published)
            verify(testSupport.publishReadOnlyDataBase(""), "the application's database again")
        published = false
        app.stop()
        app.clearMachines()
        stored.clear()
        toolLaser.setDefaults()
    }

    // The laser cycle page of a Fanuc end mill: its star, and whether a favorite popup is open.
    function openStar() {
        toolLaser.setDefaults()
        toolLaser.setControlIndex(1)
        toolLaser.setNr(20100)
        toolLaser.setMeasurementNr(13)
        toolLaser.setName("End mill")
        toolLaser.setRadius(5)
        toolLaser.setHCode(12)
        var page = road.openCyclePage(indexRaylance, "loaderLaserCyclePage")
        var insert = road.findIn(page, "popupInsertFavorite")
        var remove = road.findIn(page, "popupRemoveFavorite")
        return {
            button: road.findIn(page, "buttonAddFavorites"),
            opened: function () { return insert.visible || remove.visible }
        }
    }

    // The machines list: its add button, and whether the machine form is open.
    function openMachinesList() {
        var machines = app.open(app.window.indexMachines)
        return {
            button: app.find("addMachineButton", machines),
            opened: function () {
                return machines.depth > 1 || app.find("loaderMachineInputPage", machines).active
            }
        }
    }

    // The laser's selection page with its machine list shown (a machine is stored): its add button,
    // and whether the host's machine form is open.
    function openSelectionPage() {
        var host = app.open(indexRaylance)
        var add = null
        tryVerify(function () {
            add = app.find("buttonAddMachine", host)
            return add !== null && add.visible
        }, 3000, "the machine list shows its add button")
        return {
            button: add,
            opened: function () {
                return host.depth > 1 || app.find("loaderLaserMachineInputPage", host).active
            }
        }
    }

    function test_refusedAsTapped_data() {
        var rows = []
        var kinds = ["newer", "damaged"]
        var buttons = ["star", "machines list", "selection page"]
        for (var k = 0; k < kinds.length; ++k)
            for (var b = 0; b < buttons.length; ++b)
                rows.push({ tag: kinds[k] + ", " + buttons[b], kind: kinds[k], button: buttons[b] })
        return rows
    }

    function test_refusedAsTapped(data) {
        app.addMachine("Mill", "Fanuc", 2)
        var shown = data.button === "star" ? openStar()
                  : data.button === "machines list" ? openMachinesList() : openSelectionPage()
        published = testSupport.publishReadOnlyDataBase(data.kind)
        verify(published, "the pages are handed a database that takes no write")
        var machinesBefore = testSupport.runSql("SELECT COUNT(*) FROM MachineTable")

        countErrors()
        mouseClick(shown.button)
        compare(onlyError(), refusalTexts[data.kind])
        verify(!shown.opened(), "nothing opens")
        // (a popup or a pushed form would show by the next frame)
        verify(testSupport.nextFrame(shown.button))
        verify(!shown.opened(), "nothing opens")
        compare(testSupport.runSql("SELECT COUNT(*) FROM MachineTable"), machinesBefore)
        compare(testSupport.runSql("SELECT COUNT(*) FROM FavoriteTable"), ["0"])
    }
}
