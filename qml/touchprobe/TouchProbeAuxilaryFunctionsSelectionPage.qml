import QtQuick 2.15

// Task chooser tab of the auxiliary functions; a tap opens their form directly.
TouchProbeTaskListPage {
    id: page

    property var auxilaryFunctionsModel: [
        { name: qsTr("Protected move") + myApp.translation, source: "qrc:/images/touchProbes/spindle_Protected_move.png", nr: 51400 },
        { name: qsTr("Check of availability of components") + myApp.translation, source: "qrc:/images/touchProbes/spindle_Check_component.png", nr: 51500 }
    ]

    pageName: "TouchProbeAuxilaryFunctionsSelectionPage"
    titleName: qsTr("Auxilary functions") + myApp.translation
    promptText: qsTr("Please select a auxilary function") + myApp.translation
    tasks: auxilaryFunctionsModel
    nextLoader: loaderTouchProbeInputAuxilaryFunctionsPage
    shortRoad: true
}
