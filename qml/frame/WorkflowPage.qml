import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// Base of the pages a product host shows. The host may make such a page ahead of its push
// (PageLoader): the page then gets its values only at init(), never while it is being made.
LoggedPage {
    // A binding that reads a value object (toolLaser, toolZProbe, workpieceMeasurement: getters
    // that tell no change) reads it through fresh(), so that it reads it again when init() marks
    // the page shown: a page made ahead of its push shows the values of the push.
    function fresh(valueObject) {
        return timesShown >= 0 ? valueObject : null
    }

    // The width the page is laid out for. A page is made before the stack gives it its size: till
    // then it takes the window's width, so that it is not laid out twice, at 0 and again.
    readonly property real shownWidth: width > 0 ? width : Window.width
}
