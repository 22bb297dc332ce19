import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import Vandrel.Settings 1.0
import "ControlRule.js" as ControlRule

// One tab of the touch-probe task chooser: a prompt over the list of its tasks. A tap stores the
// task number and its name as shown and opens the next page of the road through the host's
// loader; the calibrations and auxiliary functions skip the measurement choice, so their road is
// one page shorter.
LoggedPage {
    id: page

    property string titleName
    property string promptText
    // Rows of { name, source, nr }.
    property var tasks: []
    // The host's loader of the page that follows a tap.
    property var nextLoader: null
    property bool shortRoad: false
    property SettingsData settings: dataManager.settingsData()

    Material.background: backgroundColor

    function chooseTask(task) {
        workpieceMeasurement.setNr(task.nr)
        workpieceMeasurement.setName(task.name)
        // control choice (unless a default skips it), chooser, form, call text
        if (shortRoad)
            setMaxDepth(ControlRule.defaultInForce(settings) ? 3 : 4)
        nextLoader.active = true
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        ScrollIndicator.vertical: ScrollIndicator { }

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            LabelBody {
                objectName: "promptLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                text: page.promptText
                horizontalAlignment: Qt.AlignHCenter
                wrapMode: Text.WordWrap
                topPadding: 20
                bottomPadding: 20
            }

            SelectionListPane {
                objectName: "taskList"
                expanded: true
                // Always open, so nothing to slide: the pane follows its rows at once (1 ms; 0
                // would leave the slide to the animation's speed alone). Rows are laid out again
                // in the first frames after the chooser is made ahead, unseen, and a slide of each
                // change kept the window ticking, so that the tap that pushes it waited for a tick.
                duration: 1
                model: page.tasks
                textRole: "name"
                pictureRole: "source"
                pictureSize: 50
                onEntryClicked: page.chooseTask(entry)
            }
        }
    }
}
