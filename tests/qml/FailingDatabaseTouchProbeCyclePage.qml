import QtQuick 2.15
import Vandrel.Data 1.0
import "qrc:/qml"

// The touch-probe cycle page in front of a database that finds every task stored and whose
// insert and delete statements fail; it counts the statements the page runs.
TouchProbeCyclePage {
    property int insertCalls: 0
    property int removeCalls: 0

    QtObject {
        id: database

        // (its statements fail as they run: the file is not known to refuse them)
        function knownWriteRefusal() {
            return DataBase.Done
        }

        function findTouchProbeContent() {
            return DataBase.Found
        }

        function addTouchProbeFavorite() {
            ++insertCalls
            return DataBase.Failed
        }

        function getFavoriteID() {
            return 1
        }

        function deleteFavorite() {
            ++removeCalls
            return DataBase.Failed
        }
    }
}
