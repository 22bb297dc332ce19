import QtQuick 2.15
import Vandrel.Data 1.0
import "qrc:/qml"

// The machine input form in front of a database whose machine statements all fail; it counts
// the statements the form runs.
MachineInputPage {
    property int updateCalls: 0
    property int insertCalls: 0

    QtObject {
        id: database

        function changeMachine() {
            ++updateCalls
            return DataBase.Failed
        }

        function addMachine() {
            ++insertCalls
            return DataBase.Failed
        }
    }
}
