import QtQuick 2.15
import QtTest 1.2

// What the user sees of the shell on phone screens: sharp icons, messages clear of the round
// action buttons, an opaque error band, home tiles and the form footer in landscape.
TestCase {
    id: testCase
    name: "ShellLook"
    when: windowShown

    LaserWorkflow { id: flow; test: testCase }

    readonly property int fanuc: 1

    function initTestCase() {
        flow.start()
        // Phones give the window the whole screen, whatever its usual minimum.
        flow.window.minimumWidth = 0
        flow.window.minimumHeight = 0
        flow.window.maximumWidth = 2000
        flow.window.maximumHeight = 2000
    }

    function cleanupTestCase() {
        flow.stop()
    }

    function cleanup() {
        myApp.changeLanguage(0)
        var popups = ["popupToast", "popupError", "popupSuccessful"]
        for (var i = 0; i < popups.length; ++i)
            flow.find(popups[i]).close()
        resize(410, 680)
    }

    function resize(w, h) {
        flow.window.width = w
        flow.window.height = h
        tryVerify(function () { return flow.window.contentItem.width === w })
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
    }

    function rectOf(item) {
        var p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: item.width, h: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
    }

    // Every icon that is drawn at a fixed size comes from a picture at least four times as large.
    function test_iconsSharp_data() {
        return [
            { tag: "done", source: "qrc:/images/done.png", shown: 24 },
            { tag: "share", source: "qrc:/images/share.png", shown: 24 },
            { tag: "star", source: "qrc:/images/star.png", shown: 24 },
            { tag: "add", source: "qrc:/images/add.png", shown: 24 },
            { tag: "machine", source: "qrc:/images/machine.png", shown: 24 },
            { tag: "camera", source: "qrc:/images/camera.png", shown: 24 },
            { tag: "arrow down", source: "qrc:/images/arrow_down.png", shown: 24 },
            { tag: "arrow forward", source: "qrc:/images/arrow_forward.png", shown: 24 },
            { tag: "arrow back", source: "qrc:/images/arrow_back@4x.png", shown: 24, density: 4 },
            { tag: "full screen", source: "qrc:/images/aspect_ratio.png", shown: 24 },
            { tag: "warning", source: "qrc:/images/x48/warn.png", shown: 24 },
            { tag: "error", source: "qrc:/images/x48/error@4x.png", shown: 36, density: 4 },
            { tag: "success", source: "qrc:/images/x48/done@4x.png", shown: 36, density: 4 },
            { tag: "web link", source: "qrc:/images/web.png", shown: 18 },
            { tag: "facebook link", source: "qrc:/images/facebook.png", shown: 18 },
            { tag: "youtube link", source: "qrc:/images/youtube.png", shown: 18 },
            { tag: "drawer home", source: "qrc:/images/home.png", shown: 24 }
        ]
    }

    function test_iconsSharp(data) {
        var image = Qt.createQmlObject('import QtQuick 2.15; Image { }', testCase)
        image.source = data.source
        tryCompare(image, "status", Image.Ready)
        // a picture named @4x reports a quarter of its pixels as its size
        var pixels = image.sourceSize.width * (data.density || 1)
        verify(pixels >= 4 * data.shown, data.source + ": " + pixels + " px for " + data.shown)
        image.destroy()
    }

    // Toast, error and success messages in long languages, on phone screens, with the step bar:
    // none of them covers the share, star or Done button.
    function test_messagesClearOfButtons_data() {
        return [
            { tag: "360x640 German", w: 360, h: 640, language: 1 },
            { tag: "411x731 Japanese", w: 411, h: 731, language: 6 },
            { tag: "landscape Russian", w: 731, h: 411, language: 9 }
        ]
    }

    function test_messagesClearOfButtons(data) {
        resize(data.w, data.h)
        myApp.changeLanguage(data.language)
        flow.openRoad(1, 0, 20100, "initial", 13)
        var form = flow.topPage()
        flow.type(form, "textFieldRadius", "5")
        flow.type(form, "textFieldCornerRadius", "1")
        flow.type(form, "textFieldH", "1")
        var done = flow.field(form, "buttonDone")
        var buttons = [done]
        flow.done(form)
        var cycle = flow.cyclePage()
        verify(cycle, "cycle page")
        buttons.push(findChild(cycle, "buttonShare"), findChild(cycle, "buttonAddFavorites"))
        var messages = [
            ["popupToast", function () { flow.window.showToast(qsTranslate("LaserCyclePage", "Copied to clipboard")) }],
            ["popupError", function () { flow.window.showError(qsTranslate("MachineInputPage", "Entry missing: Please enter something into the 'Name' field")) }],
            ["popupSuccessful", function () { flow.window.showSuccessful(qsTranslate("MachineInputPage", "Machine saved")) }]
        ]
        for (var m = 0; m < messages.length; ++m) {
            var popup = flow.find(messages[m][0])
            messages[m][1]()
            // held open while it is measured (a loaded machine may look only after the error's
            // two seconds)
            findChild(popup, popup.timerName).stop()
            tryVerify(function () { return popup.opened })
            var band = rectOf(popup.background)
            verify(band.y + band.h <= flow.window.height, messages[m][0] + " inside the window")
            for (var b = 0; b < buttons.length; ++b) {
                // the form's Done lies under the cycle page, at the same place as the star
                var r = rectOf(buttons[b])
                verify(!overlaps(band, r), messages[m][0] + " covers " + buttons[b].objectName
                       + " (band " + JSON.stringify(band) + ", button " + JSON.stringify(r) + ")")
            }
            popup.close()
        }
        flow.reset()
    }

    function test_errorBandOpaque() {
        flow.window.showError("Error")
        var popup = flow.popup("popupError")
        tryVerify(function () { return popup.opened })
        compare(popup.background.opacity, 1)
        compare(popup.background.color.a, 1)
    }

    // Wider than tall, the three tiles stand side by side in one row inside the window, the
    // captions inside their bands, and the links show without scrolling; back in portrait they
    // stand one under the other again.
    function test_homeTilesLandscape() {
        resize(731, 411)
        flow.window.navigationIndex = 0
        tryVerify(function () { return flow.find("HomePage") && flow.window.contentItem.children.length > 0
                                       && !flow.find("rootPane").busy })
        var home = flow.find("HomePage")
        var column = findChild(home, "columnButtons")
        tryVerify(function () { return !isPolishScheduled(column) })
        var names = ["delegateRaylance", "delegateTouchProbe", "delegateToolSettingProbe"]
        var tiles = []
        for (var i = 0; i < names.length; ++i) {
            var tile = findChild(home, names[i])
            var r = rectOf(tile)
            tiles.push(r)
            verify(r.x >= 0 && r.x + r.w <= flow.window.width, names[i] + " inside the window " + JSON.stringify(r))
            compare(r.y, tiles[0].y, names[i] + " in the row of the first tile")
            if (i > 0)
                verify(r.x >= tiles[i - 1].x + tiles[i - 1].w, names[i] + " right of the tile before")
            var caption = findChild(tile, "label")
            var band = findChild(tile, "rectangle")
            compare(band.width, tile.width, names[i] + " band as wide as its tile")
            verify(caption.width <= band.width && caption.height <= band.height, names[i] + " caption fits its band")
        }
        var links = findChild(home, "paneSocialMedia")
        verify(links.mapToItem(home, 0, links.height).y <= home.height, "the links show without scrolling")

        resize(360, 640)
        tryVerify(function () { return !isPolishScheduled(column) })
        var first = rectOf(findChild(home, names[0]))
        var second = rectOf(findChild(home, names[1]))
        compare(second.x, first.x)
        verify(second.y >= first.y + first.h, "in portrait the tiles stand one under the other")
        flow.window.navigationIndex = flow.window.indexRaylance
        tryVerify(function () { return !flow.find("rootPane").busy })
    }

    // Under the caption band of every home tile the picture is plain: no shape of it shows through
    // the band as a block beside the caption.
    function test_homeTileCaptionsOnPlainStrip() {
        resize(360, 640)
        flow.window.navigationIndex = 0
        tryVerify(function () { return flow.find("HomePage") && !flow.find("rootPane").busy })
        var home = flow.find("HomePage")
        var names = ["delegateRaylance", "delegateTouchProbe", "delegateToolSettingProbe"]
        for (var i = 0; i < names.length; ++i) {
            var tile = findChild(home, names[i])
            tryVerify(function () { return findChild(tile, "backgroundImage").status === Image.Ready })
        }
        verify(testSupport.nextFrame(flow.window.contentItem), "a frame")
        // the whole window, whose top left corner is that of the scene
        var image = grabImage(flow.window.contentItem.parent)
        for (var t = 0; t < names.length; ++t) {
            var r = rectOf(findChild(home, names[t]))
            // a line through the band below its caption
            var y = r.y + r.h - 3
            var first = image.pixel(r.x + 2, y)
            for (var x = r.x + 2; x < r.x + r.w - 2; x += 2) {
                var c = image.pixel(x, y)
                verify(Math.abs(c.r - first.r) + Math.abs(c.g - first.g) + Math.abs(c.b - first.b) < 0.06,
                       names[t] + ": " + c + " at " + x + " on a strip of " + first)
            }
        }
        flow.window.navigationIndex = flow.window.indexRaylance
        tryVerify(function () { return !flow.find("rootPane").busy })
    }

    // The machine form's footer is an opaque bar of its own colour, and the form's content ends
    // above it: nothing that scrolls is drawn under it.
    function test_machineFormFooterLandscape() {
        resize(731, 411)
        flow.reset()
        flow.loader("loaderLaserMachineInputPage").active = true
        flow.waitStack()
        var form = flow.topPage()
        var footer = findChild(form, "footerButtons")
        verify(footer.visible)
        compare(footer.opacity, 1)
        compare(footer.background.color.a, 1)
        verify(!Qt.colorEqual(footer.background.color, flow.window.backgroundColor), "the bar stands out of the page")
        var flick = findChild(form, "machineFormFlickable")
        var flickBottom = flick.mapToItem(null, 0, flick.height).y
        verify(flickBottom <= footer.mapToItem(null, 0, 0).y + 0.5, "content ends above the footer")
        verify(flick.clip, "what scrolls past the footer is not drawn under it")
        flow.host.goBack()
        flow.waitStack()
    }

    // A fast double tap on the star opens the name popup once and leaves it open; on share it
    // shares once. A later tap acts again.
    function test_doubleTapOnStarAndShare() {
        flow.openRoad(fanuc, 0, 10100, "initial")
        var cycle = flow.cyclePage()
        verify(cycle, "cycle page")
        var star = findChild(cycle, "buttonAddFavorites")
        var popup = findChild(cycle, "popupInsertFavorite")
        mouseClick(star)
        mouseClick(star)
        tryVerify(function () { return popup.opened }, 5000, "the popup opens")
        tryVerify(function () { return !popup.opening })
        verify(popup.visible, "the second tap did not close it")
        // once open, a press outside closes it as before
        mouseClick(flow.window.contentItem, 5, 5)
        tryVerify(function () { return !popup.visible })

        // a tap on the star right after share is no double tap: the popup opens
        var share = findChild(cycle, "buttonShare")
        var toast = flow.popup("popupToast")
        mouseClick(share)
        tryVerify(function () { return toast.visible })
        mouseClick(star)
        tryVerify(function () { return popup.opened }, 5000, "the star right after share opens its popup")
        tryVerify(function () { return !popup.opening })
        mouseClick(flow.window.contentItem, 5, 5)
        tryVerify(function () { return !popup.visible })

        // a double tap on share shares once: the toast's text, emptied between the two taps,
        // stays empty; a later tap shares again
        var shareRested = function () {
            return Date.now() - cycle.lastActionTaps["share"] > Qt.styleHints.mouseDoubleClickInterval
        }
        var said = toast.messageLabel
        for (var attempt = 1; ; ++attempt) {
            tryVerify(shareRested)
            said.text = ""
            var tapped = Date.now()
            mouseClick(share)
            verify(said.text !== "", "the first tap shares")
            said.text = ""
            mouseClick(share)
            if (Date.now() - tapped < Qt.styleHints.mouseDoubleClickInterval)
                break
            // the machine stood still between the taps, which made them no double tap: once more
            verify(attempt < 5, "two taps within a double tap's time")
        }
        compare(said.text, "", "the second tap of a double tap shares nothing")
        tryVerify(shareRested)
        mouseClick(share)
        verify(said.text !== "", "a later tap shares again")
        flow.reset()
    }
}
