import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import "qrc:/qml"

// The four message popups as the main window holds them, inside a stand-in of its globals.
ControlsStandIn {
    id: appWindow

    readonly property string longText: "The database could not store the favorite because the disk is full, "
                                       + "please free some space and try again later"

    // The page under the popups; it must stay usable while they are shown.
    MouseArea {
        id: page
        anchors.fill: parent
        property int clicks: 0
        onClicked: clicks++
    }

    PopupToast { id: popupToast }
    PopupError { id: popupError }
    PopupSuccessful { id: popupSuccessful }
    PopupInfo { id: popupInfo }

    // The window's own set of popups, which shows one band at a time.
    WindowPopups { id: windowPopups }
    function resetFocus() { }

    TestCase {
        id: timed
        name: "TimedPopups"
        when: windowShown

        // When and where each timed popup last began to close, by its objectName ({ at: Date.now(),
        // band: its band }), taken as it happens: on a loaded machine the test may look only much
        // later, when the popup is gone.
        property var closing: ({})

        function noteClosing(popup) {
            closing[popup.objectName] = { at: Date.now(), band: bandOf(popup) }
        }

        Connections {
            target: popupToast
            function onAboutToHide() { timed.noteClosing(popupToast) }
        }
        Connections {
            target: popupError
            function onAboutToHide() { timed.noteClosing(popupError) }
        }
        Connections {
            target: popupSuccessful
            function onAboutToHide() { timed.noteClosing(popupSuccessful) }
        }

        // Waits until `popup` closes by itself; answers how many ms after `since` it began to.
        function closedAfter(popup, since) {
            tryVerify(function() { return closing[popup.objectName] !== undefined }, 10000,
                      popup.objectName + " closes by itself")
            return closing[popup.objectName].at - since
        }

        // Keeps open popups open while the test measures them or taps them (cleanup() closes
        // them): what is checked then does not depend on how soon a loaded machine gets there.
        function holdOpen(popups) {
            for (var i = 0; i < popups.length; ++i)
                child(popups[i], popups[i].timerName).stop()
        }

        // The band of `popup` in the window's coordinates.
        function bandOf(popup) {
            var p = popup.background.mapToItem(null, 0, 0)
            return { x: p.x, y: p.y, w: popup.background.width, h: popup.background.height }
        }

        function init() {
            appWindow.width = 410
            closing = {}
        }

        function cleanup() {
            popupToast.close()
            popupError.close()
            popupSuccessful.close()
            tryVerify(function() { return !popupToast.visible && !popupError.visible
                                          && !popupSuccessful.visible })
        }

        function test_objectNames() {
            compare(popupToast.objectName, "popupToast")
            compare(popupError.objectName, "popupError")
            compare(popupSuccessful.objectName, "popupSuccessful")
            compare(popupInfo.objectName, "popupInfo")
            child(popupToast, "toastLabel")
            compare(child(popupToast, "toastTimer").interval, 3000)
            compare(child(popupError, "errorTimer").interval, 2000)
            compare(child(popupSuccessful, "timer").interval, 3000)
            child(popupError, "errorLabel")
            child(popupSuccessful, "label")
            child(popupInfo, "pLabel")
            child(popupInfo, "pText")
        }

        function test_closesAfterItsTime_data() {
            return [
                { tag: "toast", popup: popupToast, label: "toastLabel", time: 3000, icon: "" },
                { tag: "error", popup: popupError, label: "errorLabel", time: 2000, icon: "errorImage" },
                { tag: "successful", popup: popupSuccessful, label: "label", time: 3000, icon: "image" }
            ]
        }

        // Open for its whole time, then closed by its timer (a timer may fire a few ms early).
        function test_closesAfterItsTime(data) {
            var message = "Entry missing:\nPlease choose a control\nfrom the box"
            var started = Date.now()
            data.popup.start(message)
            verify(data.popup.visible)
            var label = child(data.popup, data.label)
            compare(label.text, message)
            compare(label.lineCount, 3)
            // as wide as the longest line, not as the whole text on one line
            verify(data.popup.width < 300, "band " + data.popup.width + " wide")
            verify(Qt.colorEqual(label.color, "white"))
            if (data.icon !== "") {
                var icon = child(data.popup, data.icon)
                compare(icon.status, Image.Ready)
                compare(icon.width, 36)
                compare(icon.height, 36)
            }
            var elapsed = closedAfter(data.popup, started)
            verify(elapsed >= data.time - 50, "closed after " + elapsed)
            tryVerify(function() { return !data.popup.visible })
        }

        // A second message while the toast is up replaces the text at once and starts the full
        // time anew.
        function test_secondToastRestartsTime() {
            var second
            for (var attempt = 1; ; ++attempt) {
                closing = {}
                var first = Date.now()
                popupToast.start("Copied to clipboard")
                // the second message comes a second into the first one's time
                tryVerify(function() { return Date.now() - first >= 1000 })
                second = Date.now()
                popupToast.start("Favorite saved")
                if (closing.popupToast === undefined)
                    break
                // the machine stood still past the first message's time: once more
                verify(attempt < 5, "the first message was still up")
                popupToast.close()
                tryVerify(function() { return !popupToast.visible })
            }
            compare(child(popupToast, "toastLabel").text, "Favorite saved")
            verify(popupToast.visible)
            var elapsed = closedAfter(popupToast, second)
            verify(elapsed >= 3000 - 50, "closed " + elapsed + " ms after the second call")
        }

        // Each band at its own distance from the window's bottom edge, horizontally centred; put
        // up side by side (the window's set never shows two), the toast lies above the error.
        function test_independentPopups() {
            popupError.start("Error")
            popupToast.start("Toast")
            verify(popupError.visible && popupToast.visible)
            holdOpen([popupError, popupToast])
            tryVerify(function() { return popupToast.opened && popupError.opened })
            verify(popupToast.z > popupError.z)
            compare(popupToast.z, 1)

            var toastBand = bandOf(popupToast)
            var errorBand = bandOf(popupError)
            verify(near(toastBand.y + toastBand.h, appWindow.height - 100))
            verify(near(errorBand.y + errorBand.h, appWindow.height - 80))
            verify(near(toastBand.x + popupToast.width / 2, appWindow.width / 2))
            verify(near(errorBand.x + popupError.width / 2, appWindow.width / 2),
                   "error band at " + errorBand.x + ", " + popupError.width + " wide")

            // stays centred when the window gets narrower
            appWindow.width = 380
            toastBand = bandOf(popupToast)
            verify(near(toastBand.x + popupToast.width / 2, 190))
            popupSuccessful.start("Saved")
            holdOpen([popupSuccessful])
            tryVerify(function() { return popupSuccessful.opened })
            var successBand = bandOf(popupSuccessful)
            verify(near(successBand.x + popupSuccessful.width / 2, 190))
        }

        // A message that comes while the popup is closing opens it again, centred and at its
        // distance from the bottom edge, for its full time.
        function test_reopenWhileClosing() {
            popupError.start("Entry missing:\nPlease choose a control\nfrom the box")
            holdOpen([popupError])
            tryVerify(function() { return popupError.opened })
            popupError.close()
            closing = {}
            var reopened = Date.now()
            popupError.start("Error")
            verify(popupError.visible)
            var elapsed = closedAfter(popupError, reopened)
            verify(elapsed >= 2000 - 50, "closed " + elapsed + " ms after it was reopened")
            // where the band stood when its time was up
            var band = closing.popupError.band
            verify(near(band.y + band.h, appWindow.height - 80), "band " + JSON.stringify(band))
            verify(near(band.x + band.w / 2, appWindow.width / 2), "band " + JSON.stringify(band))
        }

        function test_emptyMessageStillShows() {
            var started = Date.now()
            popupError.start("")
            verify(popupError.visible)
            verify(child(popupError, "errorImage").visible)
            var elapsed = closedAfter(popupError, started)
            verify(elapsed >= 2000 - 50, "closed after " + elapsed)
        }

        // Neither a tap on the popup nor Escape closes it, and the page under it stays usable.
        function test_notClosedByTapOrEscape() {
            appWindow.Window.window.requestActivate()
            tryVerify(function() { return appWindow.Window.active })
            popupToast.start("Copied to clipboard")
            holdOpen([popupToast])
            tryVerify(function() { return popupToast.opened })
            mouseClick(popupToast.background)
            keyClick(Qt.Key_Escape)
            verify(popupToast.opened)
            var clicks = page.clicks
            mouseClick(page, 20, 20)
            compare(page.clicks, clicks + 1)
            verify(popupToast.opened)
        }

        // A long message wraps: the toast's label is at most the window width minus 40, and no
        // band is wider than the window.
        function test_longMessagesWrap() {
            popupToast.start(appWindow.longText)
            popupError.start(appWindow.longText)
            popupSuccessful.start(appWindow.longText)
            var popups = [popupToast, popupError, popupSuccessful]
            holdOpen(popups)
            var toastLabel = child(popupToast, "toastLabel")
            tryVerify(function() { return popupToast.opened && popupError.opened && popupSuccessful.opened })
            verify(toastLabel.lineCount > 1)
            verify(toastLabel.width <= appWindow.width - 40)
            verify(child(popupError, "errorLabel").lineCount > 1)
            verify(child(popupSuccessful, "label").lineCount > 1)
            for (var i = 0; i < popups.length; ++i) {
                var band = bandOf(popups[i])
                verify(band.x >= 0 && band.x + popups[i].width <= appWindow.width,
                       popups[i].objectName + " is " + popups[i].width + " wide at " + band.x)
            }
            // a short message keeps a narrow band
            popupToast.start("Saved")
            verify(popupToast.width < appWindow.width / 2)
        }
    }

    TestCase {
        id: bands
        name: "OneBandAtATime"
        when: windowShown

        readonly property var names: ["popupToast", "popupError", "popupSuccessful"]

        function band(name) {
            return windowPopups[name]
        }

        function cleanup() {
            for (var i = 0; i < names.length; ++i)
                band(names[i]).close()
            tryVerify(function () {
                return names.every(function (name) { return !band(name).visible })
            })
        }

        // Every band put up while another still shows: the one that still showed is gone at once,
        // with no fade under the new one, and its timer is stopped.
        function test_newBandReplacesTheOneShowing_data() {
            var rows = []
            for (var a = 0; a < names.length; ++a) {
                for (var b = 0; b < names.length; ++b) {
                    if (a !== b)
                        rows.push({ tag: names[a] + " then " + names[b], first: names[a], second: names[b] })
                }
            }
            return rows
        }

        function test_newBandReplacesTheOneShowing(data) {
            var first = band(data.first)
            var second = band(data.second)
            first.start("The database is locked by another program")
            tryVerify(function () { return first.opened })
            second.start("Favorite saved")
            verify(!first.visible, data.first + " still drawn under " + data.second)
            verify(!child(first, first.timerName).running)
            verify(second.visible)
            tryVerify(function () { return second.opened })
            var shown = names.filter(function (name) { return band(name).visible })
            compare(shown, [data.second])
            compare(second.messageLabel.text, "Favorite saved")
        }

        // Messages put up in turn wait until the window has shown, then come one after the other,
        // each once no band shows any more.
        function test_messagesInTurn() {
            windowPopups.windowShown = false
            windowPopups.startInTurn(windowPopups.popupError, "The settings file is read-only")
            windowPopups.startInTurn(windowPopups.popupToast, "The database is damaged")
            verify(!windowPopups.popupError.visible && !windowPopups.popupToast.visible)
            windowPopups.windowShown = true
            verify(windowPopups.popupError.visible)
            compare(windowPopups.popupError.messageLabel.text, "The settings file is read-only")
            verify(!windowPopups.popupToast.visible)
            // as when its time runs out
            windowPopups.popupError.close()
            tryVerify(function () { return windowPopups.popupToast.visible })
            verify(!windowPopups.popupError.visible)
            compare(windowPopups.popupToast.messageLabel.text, "The database is damaged")
        }

        // A band that was just replaced comes back, in turn replacing the one that replaced it;
        // a second message to the band showing leaves it up.
        function test_replacedBandComesBack() {
            windowPopups.popupError.start("Locked")
            windowPopups.popupSuccessful.start("Favorite saved")
            windowPopups.popupError.start("Locked again")
            verify(!windowPopups.popupSuccessful.visible)
            verify(windowPopups.popupError.visible)
            windowPopups.popupError.start("Locked once more")
            tryVerify(function () { return windowPopups.popupError.opened })
            compare(windowPopups.popupError.messageLabel.text, "Locked once more")
        }
    }

    TestCase {
        name: "PopupInfo"
        when: windowShown

        function init() {
            appWindow.width = 410
        }

        function cleanup() {
            popupInfo.close()
            tryVerify(function() { return !popupInfo.visible })
        }

        function openCard(label, text) {
            popupInfo.label = label
            popupInfo.text = text
            popupInfo.open()
            tryVerify(function() { return popupInfo.opened })
            verify(testSupport.nextFrame(appWindow), "a frame")
        }

        function test_card() {
            openCard("Machine", "No machine stored")
            compare(child(popupInfo, "heading").text, "Warning")
            compare(child(popupInfo, "pLabel").text, "Machine")
            compare(child(popupInfo, "pText").text, "No machine stored")
            compare(popupInfo.width, 0.95 * appWindow.width)
            compare(popupInfo.height, 200)
            compare(popupInfo.x, (appWindow.width - popupInfo.width) / 2)
            compare(popupInfo.y, (appWindow.height - 200) / 2)

            appWindow.width = 380
            compare(popupInfo.width, 0.95 * 380)
            compare(popupInfo.x, (380 - popupInfo.width) / 2)

            // "Ok": highlighted while held, closes on the click
            var ok = child(popupInfo, "buttonOk")
            mousePress(ok)
            verify(Qt.colorEqual(ok.color, popupInfo.Material.listHighlightColor))
            mouseRelease(ok)
            verify(Qt.colorEqual(ok.color, "transparent"))
            verify(!popupInfo.opened)
            // the texts remain as last set
            compare(popupInfo.label, "Machine")
        }

        function test_headingRetranslated() {
            var heading = child(popupInfo, "heading")
            myApp.changeLanguage(1)
            compare(heading.text, "Warnung")
            myApp.changeLanguage(0)
            compare(heading.text, "Warning")
        }

        function test_closedByEscapeAndOutsidePress() {
            openCard("a", "b")
            // Escape reaches the popup only through the active window, which tests running
            // side by side on one display may take away for a moment
            tryVerify(function() {
                appWindow.Window.window.requestActivate()
                keyClick(Qt.Key_Escape)
                return !popupInfo.opened
            }, 5000)
            tryVerify(function() { return !popupInfo.visible })
            openCard("a", "b")
            mouseClick(page, 5, 5)
            verify(!popupInfo.opened)
        }

        // A text longer than the card scrolls, and the heading scrolls with it.
        function test_longTextScrolls() {
            var text = ""
            for (var i = 0; i < 12; ++i)
                text += "Line " + i + " of a long explanation\n"
            openCard("Long", text)
            var flick = child(popupInfo, "flick")
            var heading = child(popupInfo, "heading")
            verify(flick.contentHeight > flick.height)
            var headingY = heading.mapToItem(null, 0, 0).y
            mouseDrag(flick, flick.width / 2, flick.height - 10, 0, -100)
            tryVerify(function() { return flick.contentY > 20 })
            verify(heading.mapToItem(null, 0, 0).y < headingY - 20)
        }
    }
}
