import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15

// Touch-probe task chooser: three tabs (workpiece measurements, calibrations, auxiliary
// functions) over a swipe view of their task lists. The page title follows the tab shown.
LoggedPage {
    id: page

    pageName: "TouchProbeViews"
    // The title of the tab shown, in the language of the moment.
    property string titleName: swipeView.currentIndex !== -1 ? viewModel[swipeView.currentIndex].title : ""

    property var viewModel: [
        { name: qsTr("Task") + myApp.translation, title: qsTr("Task selection") + myApp.translation },
        { name: qsTr("Calibration") + myApp.translation, title: qsTr("Spindle probe calibration") + myApp.translation },
        { name: qsTr("Auxilary") + myApp.translation, title: qsTr("Auxilary functions selection") + myApp.translation }
    ]

    Material.background: backgroundColor

    // The lists are init() with the chooser, at its push: also when it was made ahead of it.
    function init() {
        logInit()
        var lists = [loaderWorkpieceMeasurementSelectionPage, loaderCalibrationSelectionPage,
                     loaderAuxilaryFunctionsSelectionPage]
        for (var i = 0; i < lists.length; ++i) {
            if (lists[i].item)
                lists[i].item.init()
        }
    }

    // A tab of the chooser. The tab shown is marked in the colour of what is chosen (its text and
    // the line under it), the others keep the dark text; a tab shows a tint only while it is
    // pressed, never while it is hovered or has the focus, where a grey block would make the tab
    // shown read as pressed or disabled.
    component ChooserTab: TabButton {
        id: tab
        width: Math.max(implicitWidth, tabBar.width / 3)
        background: Ripple {
            implicitHeight: tab.Material.touchTarget
            clip: true
            pressed: tab.pressed
            anchor: tab
            active: tab.down
            color: tab.Material.rippleColor
        }
    }

    header: TabBar {
        id: tabBar
        objectName: "tabBar"
        currentIndex: swipeView.currentIndex
        Material.background: "white"
        Material.accent: vandrelMagenta

        // Three fixed buttons: a rebuilt model (language switch) would make them anew and lose the tab.
        ChooserTab {
            objectName: "tabButton0"
            text: page.viewModel[0].name
        }
        ChooserTab {
            objectName: "tabButton1"
            text: page.viewModel[1].name
        }
        ChooserTab {
            objectName: "tabButton2"
            text: page.viewModel[2].name
        }
    }

    SwipeView {
        id: swipeView
        objectName: "swipeView"
        // The page's own width, not the content item's: that one gets its width only once the
        // page is complete, and a swipe view widened after it was made re-snaps to its tab with
        // animations that run for most of a second, unseen while the chooser is made ahead, and
        // the tap that pushes it waits for their next tick before its first frame.
        width: page.width
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        currentIndex: tabBar.currentIndex

        Loader {
            id: loaderWorkpieceMeasurementSelectionPage
            objectName: "loaderWorkpieceMeasurementSelectionPage"
            source: "TouchProbeWorkpieceMeasurementSelectionPage.qml"
        }

        Loader {
            id: loaderCalibrationSelectionPage
            objectName: "loaderCalibrationSelectionPage"
            source: "TouchProbeCalibrationSelectionPage.qml"
        }

        Loader {
            id: loaderAuxilaryFunctionsSelectionPage
            objectName: "loaderAuxilaryFunctionsSelectionPage"
            source: "TouchProbeAuxilaryFunctionsSelectionPage.qml"
        }
    }
}
