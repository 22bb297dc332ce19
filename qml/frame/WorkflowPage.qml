import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// Base of the pages a product host shows. The host may make such a page ahead of its push
// (PageLoader): the page then gets its values only at init(), never while it is being made.
Page {
    // Raised by init(). A binding that reads a value object (toolLaser, toolZProbe,
    // workpieceMeasurement: getters that tell no change) reads it through fresh(), so that it reads
    // it again at init(): a page made ahead of its push shows the values of the push.
    property int valuesRead: 0
    function fresh(valueObject) {
        return valuesRead >= 0 ? valueObject : null
    }

    // False for a page made ahead and never pushed (no init()): its destruction then leaves the
    // value objects alone, which hold the values of the page that is shown.
    readonly property bool pushed: valuesRead > 0

    // The width the page is laid out for. A page is made before the stack gives it its size: till
    // then it takes the window's width, so that it is not laid out twice, at 0 and again.
    readonly property real shownWidth: width > 0 ? width : Window.width
}
