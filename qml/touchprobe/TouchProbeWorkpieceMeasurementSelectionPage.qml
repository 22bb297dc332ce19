import QtQuick 2.15

// Task chooser tab of the workpiece measurements; a tap goes on to the measurement choice.
TouchProbeTaskListPage {
    id: page

    property var workpieceMeasurementModel: [
        { name: qsTr("Single point") + myApp.translation, source: "qrc:/images/touchProbes/single_point.png", nr: 50100 },
        { name: qsTr("Corner in 2 axes") + myApp.translation, source: "qrc:/images/touchProbes/corner_two_axes.png", nr: 50200 },
        { name: qsTr("Corner in 3 axes") + myApp.translation, source: "qrc:/images/touchProbes/corner_three_axes.png", nr: 50300 },
        { name: qsTr("Inside diameter") + myApp.translation, source: "qrc:/images/touchProbes/inside_diameter.png", nr: 50400 },
        { name: qsTr("Inside diameter 3 measuring points") + myApp.translation, source: "qrc:/images/touchProbes/inside_diameter_3points.png", nr: 50500 },
        { name: qsTr("Inside diameter with obstacle") + myApp.translation, source: "qrc:/images/touchProbes/inside_diameter_obstacle.png", nr: 50600 },
        { name: qsTr("Outside diameter") + myApp.translation, source: "qrc:/images/touchProbes/outside_diameter.png", nr: 50700 },
        { name: qsTr("Outside diameter 3 measuring points") + myApp.translation, source: "qrc:/images/touchProbes/outside_diameter_3points.png", nr: 50800 },
        { name: qsTr("Inside width") + myApp.translation, source: "qrc:/images/touchProbes/inside_width.png", nr: 50900 },
        { name: qsTr("Inside width with obstacle") + myApp.translation, source: "qrc:/images/touchProbes/inside_width_obstacle.png", nr: 51000 },
        { name: qsTr("Outside width") + myApp.translation, source: "qrc:/images/touchProbes/outside_width.png", nr: 51100 }
    ]

    pageName: "TouchProbeWorkpieceMeasrementSelectionPage"
    titleName: qsTr("Task selection") + myApp.translation
    promptText: qsTr("Please select your task") + myApp.translation
    tasks: workpieceMeasurementModel
    nextLoader: loaderTouchProbeMeasurementSelectionPage
}
