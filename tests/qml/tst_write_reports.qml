import QtQuick 2.15
import QtTest 1.2
import Vandrel.Data 1.0

// What the window says of each answer of the database that a page hands it: reportWrite() of a
// write's outcome, with the page's own words for a failure, and reportSearch() of what a search
// of the star found. Each answers whether the page may go on as if it went through, and says in
// the error band why not; only a failure without a reason of its own takes the page's words.
TestCase {
    id: testCase
    name: "WriteReports"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    readonly property string pageText: "DataBase insert error"
    readonly property string lockedText: "The database is locked by another program"
    readonly property string damagedText: "Error:\nThe database is damaged"
    readonly property string newerText: "Error:\nThe database is from a newer version of the app. It is only read; "
                                        + "nothing is saved in it"

    function initTestCase() {
        app.start(true)
    }

    function cleanupTestCase() {
        app.stop()
    }

    // Each report starts with no band up.
    function init() {
        var band = app.popup("popupError")
        band.close()
        tryCompare(band, "visible", false)
    }

    // Calls `report` and answers what it answered and the text of the error band it put up ("" for
    // none).
    function reported(report) {
        var band = app.popup("popupError")
        var answer = report()
        return { answer: answer, band: band.visible ? band.messageLabel.text : "" }
    }

    function test_reportWrite_data() {
        return [
            { tag: "done", outcome: DataBase.Done, written: true, band: "" },
            { tag: "locked", outcome: DataBase.Locked, written: false, band: lockedText },
            { tag: "damaged", outcome: DataBase.Damaged, written: false, band: damagedText },
            { tag: "failed", outcome: DataBase.Failed, written: false, band: pageText },
            { tag: "newer", outcome: DataBase.Newer, written: false, band: newerText },
            { tag: "gone", outcome: DataBase.Gone, written: false, band: "This machine no longer exists" }
        ]
    }

    function test_reportWrite(data) {
        var report = reported(function () { return app.window.reportWrite(data.outcome, pageText) })
        compare(report.answer, data.written)
        compare(report.band, data.band)
    }

    function test_reportSearch_data() {
        return [
            { tag: "found", outcome: DataBase.Found, read: true, band: "" },
            { tag: "not found", outcome: DataBase.NotFound, read: true, band: "" },
            { tag: "locked", outcome: DataBase.ReadLocked, read: false, band: lockedText },
            { tag: "failed", outcome: DataBase.ReadFailed, read: false, band: "The database cannot be opened" },
            { tag: "damaged", outcome: DataBase.ReadDamaged, read: false, band: damagedText }
        ]
    }

    function test_reportSearch(data) {
        var report = reported(function () { return app.window.reportSearch(data.outcome) })
        compare(report.answer, data.read)
        compare(report.band, data.band)
    }
}
