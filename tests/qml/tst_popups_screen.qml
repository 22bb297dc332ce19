import QtQuick 2.15
import QtTest 1.2

// The message bands of the real window: the machine form's and the contact page's messages hold
// no line break of their own.
Item {
    id: root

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
