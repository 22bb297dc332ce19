import QtQuick 2.15
import Vandrel.Data 1.0
import "qrc:/qml"

// The three-dimensional cycle page in front of a database whose favorite statements all fail.
ZProbe3DCyclePage {
    property int insertCalls: 0

    QtObject {
        id: database

        // (its statements fail as they run: the file is not known to refuse them)
        function knownWriteRefusal() {
            return DataBase.Done
        }

        function findContent() {
            return DataBase.NotFound
        }

        function addFavorite() {
            ++insertCalls
            return DataBase.Failed
        }
    }
}
