import QtQuick 2.15
import QtTest 1.2

// The messages due at start in the real window (the settings file's, the database check's): they
// come one after the other, each until its own time runs out; a message of the user's meanwhile
// takes over at once, and those still waiting follow after it.
Item {
    id: root

    // The data manager of a start that found the settings file as a test wants it.
    Component {
        id: dataManagerStandIn
        QtObject {
            property QtObject manager
            property bool settingsFileUnreadable: false
            property bool settingsFileReadOnly: false
            property bool settingsFolderReadOnly: false
            function settingsData() { return manager.settingsData() }
        }
    }

    // Notes what one band of the window does, in order, in `events`: "<band> up: <text>" once it
    // has come up (its fade-in drawn), "<band> time out: <text>" when its own time runs out, and
    // "<band> gone" once it has gone.
    Component {
        id: bandWatch
        QtObject {
            id: watch
            property var band
            property var timer
            property var events
            property Connections bandSignals: Connections {
                target: watch.band
                function onOpened() { watch.events.push(watch.band.objectName + " up: " + watch.band.messageLabel.text) }
                function onClosed() { watch.events.push(watch.band.objectName + " gone") }
            }
            property Connections timerSignals: Connections {
                target: watch.timer
                function onTriggered() {
                    watch.events.push(watch.band.objectName + " time out: " + watch.band.messageLabel.text)
                }
            }
        }
    }

    TestCase {
        id: start
        name: "StartMessages"
        when: windowShown

        AppFixture { id: app; testCase: start }

        readonly property string readOnlyFile: "Error:\nThe settings file is read-only. It is left as it is; "
                                               + "changes to the settings are not saved"
        readonly property string newerDatabase: "Error:\nThe database is from a newer version of the app. "
                                                + "It is only read; nothing is saved in it"
        readonly property string damagedDatabase: "Error:\nThe database is damaged"

        property QtObject manager: null
        property var watches: []
        property var events: []

        function cleanup() {
            app.stop()
            testSupport.publishDataManager(null)
            if (manager)
                manager.destroy()
            manager = null
            for (var i = 0; i < watches.length; ++i)
                watches[i].destroy()
            watches = []
            events = []
        }

        // Starts the window on a settings file found with `flags`, and notes from then on what its
        // bands do. Answers the error band, which shows the settings file's message.
        function startWith(flags, settingsMessage) {
            flags.manager = dataManager
            manager = dataManagerStandIn.createObject(start, flags)
            testSupport.publishDataManager(manager)
            app.start(true)
            var popups = app.window.popups()
            var names = ["popupToast", "popupError", "popupSuccessful"]
            for (var i = 0; i < names.length; ++i) {
                var band = popups[names[i]]
                watches.push(bandWatch.createObject(start, { band: band, timer: findChild(band, band.timerName),
                                                             events: events }))
            }
            var error = popups.popupError
            compare(error.messageLabel.text, settingsMessage)
            verify(findChild(error, error.timerName).running, "the settings file's message still shows")
            if (error.opened)
                events.push("popupError up: " + settingsMessage)
            return error
        }

        // Waits until `count` events have come, for 15 s at most; what came is then compared.
        function waitForEvents(count) {
            for (var waits = 0; events.length < count && waits < 300; ++waits)
                wait(50)
        }

        // The settings file's message and the database check's (which the entry point runs once the
        // window shows) are both shown, one after the other, each until its own time runs out.
        function test_startMessagesInTurn_data() {
            return [
                { tag: "read-only settings file, newer database", flags: { settingsFileReadOnly: true },
                  settings: readOnlyFile, check: "newerVersionFound", database: newerDatabase },
                { tag: "read-only settings file, damaged database", flags: { settingsFileReadOnly: true },
                  settings: readOnlyFile, check: "damageFound", database: damagedDatabase }
            ]
        }

        function test_startMessagesInTurn(data) {
            var error = startWith(data.flags, data.settings)
            database[data.check]()
            compare(error.messageLabel.text, data.settings, "the settings file's message keeps its time")
            var expected = ["popupError up: " + data.settings, "popupError time out: " + data.settings,
                            "popupError gone", "popupError up: " + data.database,
                            "popupError time out: " + data.database, "popupError gone"]
            waitForEvents(expected.length)
            compare(events, expected)
        }

        // A message of the user's while the start's messages show takes over at once, for its full
        // time; the start's messages still waiting follow after it.
        function test_userMessageTakesOver_data() {
            var settingsUp = "popupError up: " + readOnlyFile
            var databaseShown = ["popupError up: " + newerDatabase, "popupError time out: " + newerDatabase,
                                 "popupError gone"]
            return [
                { tag: "toast", call: "showToast", text: "Copied to clipboard",
                  expected: [settingsUp, "popupError gone", "popupToast up: Copied to clipboard",
                             "popupToast time out: Copied to clipboard", "popupToast gone"].concat(databaseShown) },
                { tag: "error", call: "showError", text: "The database is locked by another program",
                  expected: [settingsUp, "popupError time out: The database is locked by another program",
                             "popupError gone"].concat(databaseShown) },
                { tag: "success", call: "showSuccessful", text: "Favorite saved",
                  expected: [settingsUp, "popupError gone", "popupSuccessful up: Favorite saved",
                             "popupSuccessful time out: Favorite saved", "popupSuccessful gone"]
                            .concat(databaseShown) }
            ]
        }

        function test_userMessageTakesOver(data) {
            var error = startWith({ settingsFileReadOnly: true }, readOnlyFile)
            tryVerify(function () { return error.opened })
            database.newerVersionFound()
            app.window[data.call](data.text)
            var popups = app.window.popups()
            var shown = ["popupToast", "popupError", "popupSuccessful"].filter(function (name) {
                return popups[name].visible
            })
            compare(shown, [data.call === "showToast" ? "popupToast"
                            : data.call === "showError" ? "popupError" : "popupSuccessful"])
            waitForEvents(data.expected.length)
            compare(events, data.expected)
        }
    }
}
