import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.2

// Base of the cycle-page tests of the three products: the product's cycle page in the real main
// window, opened by its host as the workflow does (openFromWorkflow) or on the favorites stack as a
// stored favorite is reopened (openFromFavorite); what the tests read off the page, the toast and
// the favorites table. Every test function opens a fresh window and closes it afterwards.
//
// A product's file declares its workflow driver and names its page:
//
//     CyclePageTestCase {
//         id: testCase
//         flow: driver
//         LaserWorkflow { id: driver; test: testCase }
//         valueObject: toolLaser
//         cycleLoader: "loaderLaserCyclePage"
//         callLoader: "loaderLaserCycleCallPage"
//         favoriteUrl: "qrc:/qml/LaserCyclePage.qml"
//         toolValues: ({ radius: "setRadius", hCode: "setHCode", ... })
//         okuma: 5
//     }
//
// The tool products share the way a tool reaches the page; the touch probe replaces writeValues(),
// prepareLoader() and openFromFavorite() with its own. A file that leaves values behind in its
// value object puts them back in resetValues().
TestCase {
    id: testCase
    when: windowShown

    // The product's workflow driver (LaserWorkflow, ToolSettingWorkflow, TouchProbeWorkflow) and the
    // main window it drives.
    property HostWorkflow flow: null
    readonly property var app: flow ? flow.app : null

    // The value object the forms fill (toolLaser, toolZProbe, workpieceMeasurement).
    property var valueObject: null
    // The host's loaders of the cycle page and of its full-screen call, and the page the favorites
    // list pushes.
    property string cycleLoader
    property string callLoader
    property string favoriteUrl
    // The title the window shows once the host has pushed the page; empty: not checked.
    property string hostTitle: "Macro call"

    // A tool's numbers: the page property (and key of a tool or stored row) and the value object's
    // setter of each.
    property var toolValues: ({})
    // The product's index of Okuma: a favorite without tool offset numbers offers no entry there.
    property int okuma: -1

    // The page under test.
    property var page: null

    FavoriteRoad { id: road; test: testCase; app: testCase.app }

    function init() {
        testSupport.setClipboardText("")
    }

    function cleanup() {
        page = null
        flow.stop()
        resetValues()
    }

    // Puts the value object back after a test; the product's file says how.
    function resetValues() {
    }

    // Writes `tool` into the value object as the forms do: what identifies the tool, the defaults,
    // then each number of toolValues (0 where the tool gives none).
    function writeValues(control, tool) {
        valueObject.setControlIndex(control)
        valueObject.setNr(tool.nr)
        valueObject.setMeasurementNr(tool.measurementNr || 0)
        valueObject.setName(tool.name)
        valueObject.setDefaults()
        for (var key in toolValues)
            valueObject[toolValues[key]](tool[key] || 0)
    }

    // What the form hands the host's loader besides the value object: whether the user left the
    // optional tool offset numbers out.
    function prepareLoader(loader, noOptionalHDParams) {
        loader.noOptionalHDParams = noOptionalHDParams === true
    }

    // Lets the host open the cycle page for `values` as a form's Done does. The window starts (with
    // `settingsValues`, see AppFixture.start) unless it is up already: a second page in the same
    // window. `loaderArgument` goes to prepareLoader().
    function openFromWorkflow(control, values, settingsValues, loaderArgument) {
        if (app.window)
            flow.host = app.open(flow.hostRow)
        else
            flow.start(settingsValues)
        writeValues(control, values)
        var loader = flow.loader(cycleLoader)
        prepareLoader(loader, loaderArgument)
        loader.active = true
        waitShown(loader.item)
        if (hostTitle !== "")
            compare(app.currentPage().getTitleName(), hostTitle, "the host shows the cycle page")
        page = loader.item
        return page
    }

    // Pushes `url` on the favorites stack of a fresh window, as the favorites list does.
    function pushOnFavorites(url) {
        app.start(true)
        app.open(app.window.indexFavorites)
        page = app.find("favoritesNavPane").push(url)
        // shown as the favorites list shows a reopened favorite, in place of its init()
        page.logInit()
        waitShown(page)
        return page
    }

    // Opens the page on the favorites stack and hands it a stored tool row as the favorites list
    // does: each number of toolValues, 0 where the row gives none.
    function openFromFavorite(row) {
        pushOnFavorites(favoriteUrl)
        page.controlIndex = row.controlIndex
        page.isFavorite = true
        page.toolID = row.toolID
        for (var key in toolValues)
            page[key] = row[key] || 0
        if (page.hCode === 0 && page.dCode === 0) {
            page.hdAvailable = false
            if (page.controlIndex === okuma)
                page.noOptionalHDParams = true
        } else {
            page.hdAvailable = true
        }
        page.favoriteInit()
        return page
    }

    // Waits until the page has come to rest on its stack: the stack takes no input while it moves.
    function waitShown(item) {
        verify(item, "the page exists")
        road.waitShown(item)
    }

    // An object of the page under test (also inside its popups).
    function child(name) {
        var item = app.find(name, page)
        verify(item, name + " exists")
        return item
    }

    // An object of the window: the toast, the window's popups, loaders of the hosts.
    function windowChild(name) {
        var item = app.find(name)
        verify(item, name + " exists")
        return item
    }

    // Taps the call: the host shows it full screen, without the bottom bar. Answers the full-screen
    // page.
    function openFullScreenCall() {
        mouseClick(child("cycleRect"))
        var loader = windowChild(callLoader)
        verify(loader.active)
        waitShown(loader.item)
        verify(app.window.hideBottomBar)
        return loader.item
    }

    // A tap on the full-screen call closes it and brings the bottom bar back.
    function closeFullScreenCall() {
        var loader = windowChild(callLoader)
        mouseClick(loader.item)
        tryVerify(function () { return !loader.active }, 3000, "a tap closes the full-screen view")
        verify(!app.window.hideBottomBar)
    }

    // On the favorites stack a tap on the call shows it full screen, and a tap there brings the
    // page back. Answers the text the full-screen page showed.
    function showFavoriteCallFullScreen() {
        mouseClick(child("cycleRect"))
        var callPage = windowChild("loaderFavoriteCycleCallPage").item
        var text = callPage.text
        waitShown(callPage)
        mouseClick(callPage)
        waitShown(page)
        return text
    }

    // Pops the favorite's page off the favorites stack and waits until the page (its `pageName`)
    // has logged its cleanup.
    function leaveFavorite(pageName) {
        windowChild("favoritesNavPane").pop()
        tryVerify(function () { return testSupport.logContains("Cleanup done from " + pageName) }, 3000,
                  "the page is destroyed")
    }

    function callText() {
        return child("cycleText").text
    }

    function toastText() {
        return windowChild("toastLabel").text
    }

    // The row of the favorites model stored under `name`; -1 when there is none.
    function favoriteRow(name) {
        for (var i = 0; i < favoritesModel.rowCount(); ++i)
            if (favoritesModel.getFavoriteName(i) === name)
                return i
        return -1
    }

    // A tap on Share that must copy nothing: the clipboard keeps what it held and the toast says
    // `toast`.
    function checkShareRefused(toast) {
        testSupport.setClipboardText("untouched")
        mouseClick(child("buttonShare"))
        compare(testSupport.clipboardText(), "untouched")
        compare(toastText(), toast)
    }

    // Stores the page's call with the star under the name the popup offers ("Favorite <rows + 1>").
    // Answers the name, the stored row and the row count before.
    function storeUnderOfferedName(star) {
        var rowsBefore = favoritesModel.rowCount()
        var insert = child("popupInsertFavorite")
        clickAndWaitOpened(star, insert)
        var name = "Favorite " + (rowsBefore + 1)
        compare(insert.nameField.placeholderText, name)
        confirmAndWaitClosed(insert)
        compare(favoritesModel.rowCount(), rowsBefore + 1, "the favorites model was refreshed")
        var row = favoriteRow(name)
        verify(row >= 0, "the row is stored under the default name")
        return { name: name, row: row, rowsBefore: rowsBefore }
    }

    // The page shows the call of another control than the stored favorite `stored` (of
    // storeUnderOfferedName()), whose control is `storedControl`: that favorite is another call,
    // so the star stays dark, also after the control box has been on `storedControl` (where it
    // lights), and a tap stores this call beside it. Back on `storedControl`, Delete removes that
    // favorite alone.
    function checkStarHoldsToTheControl(stored, storedControl) {
        var star = child("buttonAddFavorites")
        var box = child("controlComboBox")
        var control = page.controlIndex
        verify(!star.favorite, "a favorite of another control does not light the star")
        box.currentIndex = storedControl
        verify(star.favorite, "the star follows the control box")
        box.currentIndex = control
        verify(!star.favorite, "the star follows the control box back")
        var other = storeUnderOfferedName(star)
        compare(favoritesModel.getControlIndex(other.row), control)
        verify(favoriteRow(stored.name) >= 0, "the first favorite stays")

        box.currentIndex = storedControl
        var remove = child("popupRemoveFavorite")
        clickAndWaitOpened(star, remove)
        compare(remove.title, "Entry found in database.")
        confirmAndWaitClosed(remove)
        compare(windowChild("popupSuccessful").messageLabel.text, "Favorite removed")
        verify(!star.favorite)
        compare(favoriteRow(stored.name), -1, "the favorite of this control is gone")
        verify(favoriteRow(other.name) >= 0, "the favorite of the other control stays")
        compare(favoritesModel.rowCount(), stored.rowsBefore + 1)
    }

    function clickAndWaitOpened(button, popup) {
        mouseClick(button)
        tryVerify(function () { return popup.opened }, 2000, popup.objectName + " opens")
    }

    function confirmAndWaitClosed(popup) {
        mouseClick(popup.confirmButton)
        tryVerify(function () { return !popup.visible }, 2000, popup.objectName + " closes")
    }
}
