import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2

// TestCase.waitForRendering() waits for frameSwapped() with a signal spy connected directly, and
// that spy is not thread-safe: when a render thread swaps the frames, the spy's list is appended
// on that thread while the test reads and frees it (heap corruption in long page tests, e.g.
// "malloc_consolidate(): unaligned fastbin chunk detected"). The test program must therefore swap
// every frame on the GUI thread.
TestCase {
    id: testCase
    name: "Frames"
    when: windowShown

    // The test case itself is not drawn: a window of its own makes the frames.
    Window {
        id: frameWindow
        width: 100
        height: 100
        visible: true

        Rectangle {
            id: box
            width: 40
            height: 40
            color: "red"
        }
    }

    function test_frames_swapped_on_gui_thread() {
        testSupport.watchFrames(box)
        for (var i = 1; i <= 5; ++i) {
            box.color = i % 2 ? "blue" : "red"
            tryVerify(function () { return testSupport.framesSwapped() >= i }, 3000, "frame " + i)
        }
        compare(testSupport.framesSwappedOffGuiThread(), 0)
    }
}
