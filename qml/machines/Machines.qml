import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "HostStack.js" as HostStack

// The machines destination: a page stack whose first page lists the user's machines; the machine
// form opens on top of it to add or edit one.
LoggedPage {
    id: navPage
    objectName: "Machines"

    property int myIndex: index
    pageName: "Machines"
    property alias depth: navPane.depth

    // The list is shown with the destination, and init() with it.
    function init() {
        logInit()
        navPane.get(0).init()
        navPane.settleAhead()
    }

    function goBack() {
        navPane.popOnePage()
    }

    // Opens the machine form on the machine with database id `id` at row `index` of machineModel.
    function updateMachineDetailPage(id, index) {
        HostStack.editMachine(loaderMachineInputPage, id, index)
    }

    StackView {
        id: navPane
        objectName: "machinesNavPane"
        anchors.fill: parent
        focus: true
        initialItem: machinesPageComponent

        // While the list is shown the machine form is made ahead, in idle time, so that the add
        // button and a row's tap show it at once (see HostStack.settle).
        readonly property var aheadPages: ({ "MachinesPage": [loaderMachineInputPage] })

        function settleAhead() {
            if (navPage.shown)
                HostStack.settle(navPane, aheadPages)
        }

        onDepthChanged: Qt.callLater(settleAhead)
        onBusyChanged: Qt.callLater(settleAhead)

        function popOnePage() {
            if (navPane.depth <= 1)
                return
            navPane.pop()
            loaderMachineInputPage.active = false
            appWindow.hideBottomBar = false
        }

        PageLoader {
            id: loaderMachineInputPage
            objectName: "loaderMachineInputPage"
            property int id: 0
            property int index: -1
            source: "MachineInputPage.qml"
            active: false
            visible: false
            onLoaded: HostStack.openMachineForm(loaderMachineInputPage, navPane)
        }
    }

    Component {
        id: machinesPageComponent

        MachinesPage {
            objectName: "machinesPage"
        }
    }
}
