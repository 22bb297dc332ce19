import QtQuick 2.15
import QtQuick.Controls 2.15
import Vandrel.Settings 1.0
import "HostStack.js" as HostStack

// Host of the laser tool-measuring workflow: owns its page stack and one loader per page.
LoggedPage {
    id: navPage

    property int myIndex: index
    pageName: "Raylance"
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

    function clearStack() {
        HostStack.clearStack(navPane, navPage, [loaderLaserToolSelectionPage, loaderRaylanceSelectionPage])
    }

    function setCurrentDepth() {
        HostStack.setCurrentDepth(myApp, navPane,
                                  !(settings.enableDefaultControl && settings.enableDefaultMachine), true)
    }

    function setMaxDepth(max) {
        HostStack.setMaxDepth(myApp, settings, max, 5)
    }

    function buildStack() {
        if (HostStack.hasDefault(settings)) {
            console.log("Default control is enabled")
            navPane.pushLaserToolSelectionPage()
        } else {
            console.log("Default control is disabled")
            navPane.pushRaylanceSelectionPage()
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
            "ControlSelectionPage": [loaderLaserToolSelectionPage],
            "ToolSelectionPage": [loaderLaserMeasurementSelectionPage, loaderLaserInputReferenceToolPage,
                                  loaderLaserCyclePage],
            "MeasurementSelectionPage": [loaderLaserInputInitialMeasurementPage,
                                         loaderLaserInputWearMeasurementPage, loaderLaserInputOtherPage,
                                         loaderLaserInputBreakageDetectionPage, loaderLaserCyclePage],
            "InputOtherPage": [loaderLaserCyclePage],
            "InputInitialMeasurementPage": [loaderLaserCyclePage],
            "InputWearMeasurementPage": [loaderLaserCyclePage],
            "InputBreakageDetectionPage": [loaderLaserCyclePage],
            "InputReferenceToolPage": [loaderLaserCyclePage],
            "CyclePage": [loaderLaserCycleCallPage]
        })

        function settleAhead() {
            HostStack.settle(navPane, aheadPages)
        }

        onDepthChanged: Qt.callLater(settleAhead)
        onBusyChanged: Qt.callLater(settleAhead)

        function pushRaylanceSelectionPage() {
            HostStack.pushLoader(navPane, loaderRaylanceSelectionPage)
        }

        function pushLaserToolSelectionPage() {
            HostStack.pushLoader(navPane, loaderLaserToolSelectionPage)
        }

        function popOnePage() {
            HostStack.popOnePage(navPane, [
                { name: "ControlSelectionPage", loader: loaderRaylanceSelectionPage },
                { name: "MachineInputPage", loader: loaderLaserMachineInputPage, showBottomBar: true },
                { name: "ToolSelectionPage", loader: loaderLaserToolSelectionPage },
                { name: "CameraPage", loader: loaderCameraPage, hideOnly: true, showBottomBar: true },
                { name: "MeasurementSelectionPage", loader: loaderLaserMeasurementSelectionPage },
                { name: "InputOtherPage", loader: loaderLaserInputOtherPage },
                { name: "InputInitialMeasurementPage", loader: loaderLaserInputInitialMeasurementPage },
                { name: "InputWearMeasurementPage", loader: loaderLaserInputWearMeasurementPage },
                { name: "InputBreakageDetectionPage", loader: loaderLaserInputBreakageDetectionPage },
                { name: "InputReferenceToolPage", loader: loaderLaserInputReferenceToolPage, restore: true },
                { name: "CyclePage", loader: loaderLaserCyclePage,
                    restore: [10110, 10210, 20211, 20810, 40300] },
                { name: "CycleCallPage", loader: loaderLaserCycleCallPage,
                    showTitleBar: true, showBottomBar: true }
            ], navPage, appWindow, toolLaser)
        }

        PageLoader {
            id: loaderRaylanceSelectionPage
            objectName: "loaderRaylanceSelectionPage"
            source: "RaylanceSelectionPage.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        PageLoader {
            id: loaderLaserToolSelectionPage
            objectName: "loaderLaserToolSelectionPage"
            source: "LaserToolSelectionPage.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        Loader {
            id: loaderLaserMachineInputPage
            objectName: "loaderLaserMachineInputPage"
            property int id
            property int index: -1
            source: "MachineInputPage.qml"
            visible: false
            active: false
            onLoaded: HostStack.openMachineForm(loaderLaserMachineInputPage, navPane)
        }

        PageLoader {
            id: loaderLaserMeasurementSelectionPage
            objectName: "loaderLaserMeasurementSelectionPage"
            source: "LaserMeasurementSelectionPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserInputOtherPage
            objectName: "loaderLaserInputOtherPage"
            source: "LaserInputOtherPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserInputInitialMeasurementPage
            objectName: "loaderLaserInputInitialMeasurementPage"
            source: "LaserInputInitialMeasurementPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserInputWearMeasurementPage
            objectName: "loaderLaserInputWearMeasurementPage"
            source: "LaserInputWearMeasurementPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserInputBreakageDetectionPage
            objectName: "loaderLaserInputBreakageDetectionPage"
            source: "LaserInputBreakageDetectionPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserInputReferenceToolPage
            objectName: "loaderLaserInputReferenceToolPage"
            source: "LaserInputReferenceToolPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderLaserCyclePage
            objectName: "loaderLaserCyclePage"
            property bool noOptionalHDParams: false
            source: "LaserCyclePage.qml"
            visible: false
            active: false
            onLoaded: {
                item.noOptionalHDParams = noOptionalHDParams
                item.init()
                navPane.push(item)
            }
        }

        PageLoader {
            id: loaderLaserCycleCallPage
            objectName: "loaderLaserCycleCallPage"
            source: "CycleCallPage.qml"
            visible: false
            active: false
            onLoaded: navPane.push(item)
        }

        // The camera page is kept after its first use: popping only hides the loader, and
        // making it visible again shows the same page.
        Loader {
            id: loaderCameraPage
            objectName: "loaderCameraPage"
            source: "CameraPage.qml"
            visible: false
            active: false
            onLoaded: {
                item.init()
                appWindow.hideBottomBar = true
                visible = true
            }
            // Guarded: the loader also turns visible again when the whole destination is shown.
            onVisibleChanged: {
                if (visible && item && navPane.find(function (page) { return page === item }) === null)
                    navPane.push(item)
            }
        }
    }
}
