import QtQuick 2.15
import QtTest 1.2

// The message bands of the real window on screens of every shape: no wider than a readable line,
// centred, their lines of about equal length, and on a window wider than tall clear of the page's
// middle; and the machine form's and the contact page's messages hold no line break of their own.
Item {
    id: root

    TestCase {
        id: placement
        name: "BandPlacement"
        when: windowShown

        AppFixture { id: home; testCase: placement }

        // The two longest messages of the window.
        readonly property var messages: [
            ["main", "Error:\nThe settings file is read-only. It is left as it is; changes to the settings are not saved"],
            ["main", "Error:\nThe database is from a newer version of the app. It is only read; nothing is saved in it"]
        ]
        readonly property var bandNames: ["popupToast", "popupError", "popupSuccessful"]
        // A line of more characters than this is hard to read.
        readonly property int readableCharacters: 75

        property int language: 0

        // Lays out `text` in `font` at `width` and answers the widths of its lines.
        property var lineWidths: []
        Text {
            id: lines
            visible: false
            wrapMode: Text.WordWrap
            onLineLaidOut: placement.lineWidths.push(line.implicitWidth)
        }

        function initTestCase() {
            home.start(true)
            var w = home.window
            // Phones and tablets give the window the whole screen, whatever its usual bounds.
            w.minimumWidth = 0
            w.minimumHeight = 0
            w.maximumWidth = 2000
            w.maximumHeight = 2000
        }

        function cleanupTestCase() {
            myApp.changeLanguage(0)
            home.stop()
        }

        function cleanup() {
            var error = home.popup("popupError")
            error.start("")
            error.dismiss()
        }

        function rectOf(item) {
            var p = item.mapToItem(null, 0, 0)
            return { x: p.x, y: p.y, w: item.width, h: item.height }
        }

        function overlaps(a, b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
        }

        // Rows of one language follow each other: a switch of the language retranslates the window.
        function test_bandFitsTheScreen_data() {
            var sizes = [[360, 640], [411, 731], [800, 1280], [731, 411], [640, 360]]
            var languages = [{ name: "English", index: 0 }, { name: "Russian", index: 9 }]
            var rows = []
            for (var l = 0; l < languages.length; ++l) {
                for (var s = 0; s < sizes.length; ++s)
                    rows.push({ tag: sizes[s][0] + "x" + sizes[s][1] + " " + languages[l].name,
                                w: sizes[s][0], h: sizes[s][1], language: languages[l].index })
            }
            return rows
        }

        // Each band with a long message: inside the window, centred, no wider than a readable line,
        // its lines of about equal length (no lone word on the last); on a window wider than tall,
        // clear of the home tiles' labels and of the middle of the page.
        function test_bandFitsTheScreen(data) {
            var w = home.window
            w.width = data.w
            w.height = data.h
            tryVerify(function () { return w.contentItem.width === data.w && w.height === data.h })
            if (language !== data.language)
                myApp.changeLanguage(data.language)
            language = data.language
            verify(testSupport.nextFrame(w.contentItem), "a frame")
            var header = rectOf(home.find("loaderTitleBar"))
            var middle = (header.y + header.h + w.height) / 2
            var tileLabels = ["delegateRaylance", "delegateTouchProbe", "delegateToolSettingProbe"].map(function (tile) {
                return rectOf(findChild(home.find(tile), "label"))
            })
            for (var b = 0; b < bandNames.length; ++b) {
                var popup = home.popup(bandNames[b])
                for (var m = 0; m < messages.length; ++m) {
                    var text = qsTranslate(messages[m][0], messages[m][1])
                    // (a band put up takes away the one before it at once)
                    popup.start(text)
                    // held open while it is measured
                    findChild(popup, popup.timerName).stop()
                    tryVerify(function () { return popup.opened })
                    var what = bandNames[b] + " with \"" + text + "\""
                    var band = rectOf(popup.background)
                    verify(band.x >= 8 && band.x + band.w <= w.width - 8,
                           what + " inside the window: " + JSON.stringify(band))
                    verify(Math.abs(band.x + band.w / 2 - w.width / 2) <= 1, what + " centred: " + JSON.stringify(band))

                    // the lines after "Error:", laid out as the band does
                    var label = popup.messageLabel
                    var textWidth = label.width - label.leftPadding - label.rightPadding
                    var body = text.substring(text.indexOf("\n") + 1)
                    lines.text = ""
                    lines.font = label.font
                    lines.width = textWidth
                    lineWidths = []
                    lines.text = body
                    compare(lineWidths.length, lines.lineCount)
                    // characters of this text in a line as wide as the band's
                    var characters = textWidth / (lines.implicitWidth / body.length)
                    verify(characters <= readableCharacters, what + ": lines " + textWidth + " wide, "
                           + Math.round(characters) + " characters")

                    var last = lineWidths[lineWidths.length - 1]
                    if (lineWidths.length > 1)
                        verify(last >= 0.5 * Math.max.apply(null, lineWidths),
                               what + ": the last line " + last + " wide, the others " + JSON.stringify(lineWidths))

                    if (data.w > data.h) {
                        verify(band.y + band.h < middle || band.y > middle,
                               what + " lies over the page's middle: " + JSON.stringify(band) + ", middle " + middle)
                        for (var t = 0; t < tileLabels.length; ++t)
                            verify(!overlaps(band, tileLabels[t]),
                                   what + " covers a tile's label: " + JSON.stringify(band) + " "
                                   + JSON.stringify(tileLabels[t]))
                    }
                }
            }
        }
    }

    TestCase {
        id: texts
        name: "BandTexts"
        when: windowShown

        LaserWorkflow { id: laser; test: texts }

        readonly property var codes: ["en", "de", "it", "es", "cz", "hu", "jp", "kr", "ro", "ru", "sk", "pl", "pt", "zh"]
        // The page whose messages the rows read, kept open from row to row.
        property Item page: null

        function initTestCase() {
            laser.start()
        }

        function cleanupTestCase() {
            myApp.changeLanguage(0)
            testSupport.refuseLinks(false)
            laser.stop()
        }

        function languages() {
            return codes.map(function (code, index) { return { tag: code, language: index } })
        }

        // The message that `show` puts up on the error band (which may show the one before).
        function errorAfter(show) {
            var popup = laser.popup("popupError")
            popup.messageLabel.text = ""
            show()
            verify(popup.visible, "an error is shown")
            return popup.messageLabel.text
        }

        // Each message shown holds no line break of its own, but the one after "Error:": the band
        // wraps it.
        function checkNoBreaks(shown) {
            var error = qsTranslate("main", "Error:\nThe database is damaged")
            var errorLine = error.substring(0, error.indexOf("\n") + 1)
            for (var i = 0; i < shown.length; ++i) {
                verify(shown[i] !== "" && shown.indexOf(shown[i]) === i, "message " + i + ": " + shown[i])
                var body = shown[i].indexOf(errorLine) === 0 ? shown[i].substring(errorLine.length) : shown[i]
                verify(body.indexOf("\n") < 0, "a line break in \"" + shown[i] + "\"")
            }
        }

        function test_machineFormMessages_data() {
            return languages()
        }

        // The machine form's messages, as shown in each language.
        function test_machineFormMessages(data) {
            if (!page || page.pageName !== "MachineInputPage")
                page = laser.openByLoader("loaderLaserMachineInputPage")
            myApp.changeLanguage(data.language)
            var shown = []
            findChild(page, "nameTextField").text = ""
            shown.push(errorAfter(page.save))
            findChild(page, "nameTextField").text = "Mill"
            shown.push(errorAfter(page.save))
            checkNoBreaks(shown)
        }

        function test_contactMessages_data() {
            return languages()
        }

        // The contact page's messages, as shown in each language: one for each entry missing or
        // wrong, in the order the page checks them, and the one for a system without a mail program.
        function test_contactMessages(data) {
            if (!page || page.pageName !== "ContactPage") {
                page = laser.app.open(7)
                verify(page)
            }
            myApp.changeLanguage(data.language)
            var request = findChild(page, "comboBoxRequest")
            var fields = ["textFieldFirstName", "textFieldLastName", "textFieldEMail"].map(function (name) {
                var field = findChild(page, name)
                field.text = ""
                return field
            })
            request.currentIndex = -1
            var steps = [
                function () { },
                function () { request.currentIndex = 0 },
                function () { fields[0].text = "Ada" },
                function () { fields[1].text = "Lovelace" },
                function () { fields[2].text = "ada@example" },
                function () {
                    fields[2].text = "ada@example.org"
                    testSupport.refuseLinks(true)
                }
            ]
            var shown = []
            for (var s = 0; s < steps.length; ++s) {
                steps[s]()
                shown.push(errorAfter(page.send))
            }
            testSupport.refuseLinks(false)
            checkNoBreaks(shown)
        }
    }
}
