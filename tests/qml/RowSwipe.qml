import QtQuick 2.15

// Swipes the rows of a list as a finger does, for the tests of lists whose rows are deleted by
// swiping them fully open and tapping them. Hand it the test case: RowSwipe { test: testCase }.
QtObject {
    property var test: null

    // Drags `row` horizontally by `dx` in small steps; the drag starts clear of the window's
    // right edge, where the drawer would take it.
    function swipe(row, dx) {
        var x = dx < 0 ? row.width - 40 : 10
        var y = row.height / 2
        test.mousePress(row, x, y)
        for (var step = 1; step <= 10; ++step)
            test.mouseMove(row, x + dx * step / 10, y, 10)
        test.mouseRelease(row, x + dx, y)
    }

    // Opens `row` fully to the left.
    function open(row) {
        swipe(row, -(row.width - 50))
        test.tryVerify(function () { return row.swipe.complete }, 3000, "the row is swiped fully open")
    }

    // Swipes an open row back and waits until it is closed.
    function close(row) {
        swipe(row, row.width - 50)
        test.tryVerify(function () { return row.swipe.position === 0 }, 3000, "the row is closed again")
    }

    // Drags `row` a quarter of the way and lets go: the swipe is not complete.
    function partly(row) {
        swipe(row, -row.width / 4)
        test.verify(row.swipe.position !== 0 && !row.swipe.complete, "the row is swiped part of the way")
    }
}
