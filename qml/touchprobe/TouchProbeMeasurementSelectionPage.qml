import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// Touch-probe workflow, after a workpiece task: set a work offset from the measured feature or
// measure the workpiece. The page stores nothing; it opens the form of the choice.
LoggedPage {
    id: page

    pageName: "TouchProbeMeasurementSelectionPage"
    property string titleName: qsTr("Measurement selection") + myApp.translation
    // Taken from workpieceMeasurement by init(), also on a page made ahead of its push.
    property string taskName

    property var measurementModel: [
        { name: qsTr("Workoffset") + myApp.translation, source: "qrc:/images/touchProbes/workoffset.png" },
        { name: qsTr("Measurement") + myApp.translation, source: "qrc:/images/touchProbes/measurement.png" }
    ]

    Material.background: backgroundColor

    function init() {
        logInit()
        taskName = workpieceMeasurement.getName()
    }

    function chooseMeasurement(row) {
        if (row === 0)
            loaderTouchProbeInputReferencingPage.active = true
        else if (row === 1)
            loaderTouchProbeInputMeasuringPage.active = true
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.OvershootBounds

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            LabelBody {
                objectName: "taskLine"
                anchors.left: parent.left
                anchors.right: parent.right
                text: qsTr("Task: %1").arg(page.taskName) + myApp.translation
                font.bold: true
                font.weight: Font.Bold
                horizontalAlignment: Qt.AlignHCenter
                wrapMode: Text.WordWrap
                topPadding: 15
                leftPadding: 10
                rightPadding: 10
            }
            LabelBody {
                anchors.left: parent.left
                anchors.right: parent.right
                text: qsTr("Please select the measurement:") + myApp.translation
                horizontalAlignment: Qt.AlignHCenter
                wrapMode: Text.WordWrap
                topPadding: 5
                bottomPadding: 20
                leftPadding: 10
                rightPadding: 10
            }

            ButtonListView {
                id: buttonListMeasurements
                objectName: "buttonListMeasurements"
                anchors.left: parent.left
                anchors.right: parent.right
                text: qsTr("Measurements") + myApp.translation
                isActive: true
                visibleBorderBottom: !isActive
            }
            SelectionListPane {
                id: paneMeasurementsList
                objectName: "paneMeasurementsList"
                expanded: buttonListMeasurements.isActive
                duration: 400
                model: page.measurementModel
                textRole: "name"
                pictureRole: "source"
                pictureSize: 64
                textPixelSize: 18
                onEntryClicked: page.chooseMeasurement(row)
            }
        }
    }
}
