import QtQuick 2.15
import Vandrel.Data 1.0
import "qrc:/qml"

// The favorites list in front of a database whose deletions all fail; it counts them and keeps
// the outcomes the list reports (`reports`: outcome and the list's own failure text). The root
// holds the window globals that the list reads by name, with the main window's values.
Item {
    id: appWindow

    readonly property color primaryColor: "#4c565c"
    readonly property color backgroundColor: "#f4f5f5"
    readonly property int fontSizeSubheading: 18
    readonly property int fontSizeListButton: 16
    readonly property int fontSizeBody: 15
    readonly property FontLoader primaryFont: FontLoader { source: "qrc:/fonts/Roboto-Light.ttf" }

    property int removeCalls: 0
    property var reports: []

    function reportWrite(outcome, failureText) {
        reports = reports.concat([{ outcome: outcome, failureText: failureText }])
        return outcome === DataBase.Done
    }

    width: 410
    height: 680

    QtObject {
        id: database

        function deleteFavorite() {
            ++removeCalls
            return DataBase.Failed
        }
    }

    FavoritesPage {
        anchors.fill: parent
    }
}
