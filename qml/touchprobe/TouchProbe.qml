import QtQuick 2.15
import QtQuick.Controls 2.15
import Vandrel.Settings 1.0
import "HostStack.js" as HostStack

// Host of the spindle touch-probe workflow: owns its page stack and one loader per page.
LoggedPage {
    id: navPage

    property int myIndex: index
    pageName: "TouchProbe"
    property SettingsData settings: dataManager.settingsData()
    property alias depth: navPane.depth

    onDepthChanged: setCurrentDepth()

    function backToRootPage() {
        HostStack.backToRootPage(navPane, navPage)
    }

    function goBack() {
        navPane.popOnePage()
    }

    function getTitleName() {
        return HostStack.topTitle(navPane)
    }

    function updateMachineDetailPage(id, index) {
        HostStack.editMachine(loaderTouchProbeMachineInputPage, id, index)
    }

    function clearStack() {
        HostStack.clearStack(navPane, navPage, [loaderTouchProbeViews, loaderTouchProbeControlSelectionPage])
    }

    // The full-screen call view counts as a step of its own here.
    function setCurrentDepth() {
        HostStack.setCurrentDepth(myApp, navPane, !settings.enableDefaultControl, false)
    }

    function setMaxDepth(max) {
        HostStack.setMaxDepth(myApp, settings, max, 5)
    }

    function buildStack() {
        if (HostStack.hasDefault(settings)) {
            console.log("Default control is enabled")
            navPane.pushTouchProbeViews()
        } else {
            console.log("Default control is disabled")
            navPane.pushTouchProbeControlSelectionPage()
        }
    }

    function init() {
        logInit()
        buildStack()
    }

    StackView {
        id: navPane
        objectName: "navPane"
        anchors.fill: parent
        focus: true

        // Pages made ahead: what each page's rows or Done can open (see HostStack.settle).
        readonly property var aheadPages: ({
            "ControlSelectionPage": [loaderTouchProbeViews],
            "TouchProbeViews": [loaderTouchProbeMeasurementSelectionPage, loaderTouchProbeInputCalibrationPage,
                                loaderTouchProbeInputAuxilaryFunctionsPage],
            "TouchProbeMeasurementSelectionPage": [loaderTouchProbeInputReferencingPage,
                                                   loaderTouchProbeInputMeasuringPage],
            "TouchProbeInputReferencingPage": [loaderTouchProbeCyclePage],
            "TouchProbeInputMeasuringPage": [loaderTouchProbeCyclePage],
            "TouchProbeInputCalibrationPage": [loaderTouchProbeCyclePage],
            "TouchProbeInputAuxilaryFunctionsPage": [loaderTouchProbeCyclePage],
            "TouchProbeCyclePage": [loaderTouchProbeCycleCallPage]
        })

        function settleAhead() {
            HostStack.settle(navPane, aheadPages)
        }

        onDepthChanged: Qt.callLater(settleAhead)
        onBusyChanged: Qt.callLater(settleAhead)

        function pushTouchProbeControlSelectionPage() {
            HostStack.pushLoader(navPane, loaderTouchProbeControlSelectionPage)
        }

        function pushTouchProbeViews() {
            HostStack.pushLoader(navPane, loaderTouchProbeViews)
        }

        function popOnePage() {
            HostStack.popOnePage(navPane, [
                { name: "ControlSelectionPage", loader: loaderTouchProbeControlSelectionPage },
                { name: "MachineInputPage", loader: loaderTouchProbeMachineInputPage, showBottomBar: true },
                { name: "TouchProbeViews", loader: loaderTouchProbeViews },
                { name: "TouchProbeMeasurementSelectionPage", loader: loaderTouchProbeMeasurementSelectionPage },
                { name: "TouchProbeInputReferencingPage", loader: loaderTouchProbeInputReferencingPage },
                { name: "TouchProbeInputMeasuringPage", loader: loaderTouchProbeInputMeasuringPage },
                { name: "TouchProbeInputCalibrationPage", loader: loaderTouchProbeInputCalibrationPage,
                    restore: true, restoreFirst: true },
                { name: "TouchProbeInputAuxilaryFunctionsPage", loader: loaderTouchProbeInputAuxilaryFunctionsPage,
                    restore: true, restoreFirst: true },
                { name: "TouchProbeCyclePage", loader: loaderTouchProbeCyclePage },
                { name: "CycleCallPage", loader: loaderTouchProbeCycleCallPage,
                    showTitleBar: true, showBottomBar: true }
            ], navPage, appWindow, null)
        }

        PageLoader {
            id: loaderTouchProbeControlSelectionPage
            objectName: "loaderTouchProbeControlSelectionPage"
            source: "TouchProbeControlSelectionPage.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        Loader {
            id: loaderTouchProbeMachineInputPage
            objectName: "loaderTouchProbeMachineInputPage"
            property int id
            property int index: -1
            source: "MachineInputPage.qml"
            visible: false
            active: false
            onLoaded: HostStack.openMachineForm(loaderTouchProbeMachineInputPage, navPane)
        }

        PageLoader {
            id: loaderTouchProbeViews
            objectName: "loaderTouchProbeViews"
            source: "TouchProbeViews.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        PageLoader {
            id: loaderTouchProbeMeasurementSelectionPage
            objectName: "loaderTouchProbeMeasurementSelectionPage"
            source: "TouchProbeMeasurementSelectionPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeInputReferencingPage
            objectName: "loaderTouchProbeInputReferencingPage"
            source: "TouchProbeInputReferencingPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeInputMeasuringPage
            objectName: "loaderTouchProbeInputMeasuringPage"
            source: "TouchProbeInputMeasuringPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeInputCalibrationPage
            objectName: "loaderTouchProbeInputCalibrationPage"
            source: "TouchProbeInputCalibrationPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeInputAuxilaryFunctionsPage
            objectName: "loaderTouchProbeInputAuxilaryFunctionsPage"
            source: "TouchProbeInputAuxilaryFunctionsPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeCyclePage
            objectName: "loaderTouchProbeCyclePage"
            source: "TouchProbeCyclePage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderTouchProbeCycleCallPage
            objectName: "loaderTouchProbeCycleCallPage"
            source: "CycleCallPage.qml"
            visible: false
            active: false
            onLoaded: navPane.push(item)
        }
    }
}
