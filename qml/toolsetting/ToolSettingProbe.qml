import QtQuick 2.15
import QtQuick.Controls 2.15
import Vandrel.Settings 1.0
import "HostStack.js" as HostStack

// Host of the tool-setting-probe workflow (one- and three-dimensional series): owns its page
// stack and one loader per page.
LoggedPage {
    id: navPage

    property int myIndex: index
    pageName: "ToolSettingProbe"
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
        HostStack.editMachine(loaderZProbeMachineInputPage, id, index)
    }

    function clearStack() {
        HostStack.clearStack(navPane, navPage, [loaderZProbeToolSelectionPage, loaderZProbeProductSelectionPage,
                                                loaderZProbeControlSelectionPage])
    }

    function setCurrentDepth() {
        HostStack.setCurrentDepth(myApp, navPane,
                                  !(settings.enableDefaultControl && settings.enableDefaultMachine), true)
    }

    function setMaxDepth(max) {
        HostStack.setMaxDepth(myApp, settings, max, 6)
    }

    function buildStack() {
        if (HostStack.hasDefault(settings)) {
            console.log("Default control is enabled")
            navPane.pushZProbeProductSelectionPage()
        } else {
            console.log("Default control is disabled")
            navPane.pushZProbeControlSelectionPage()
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
            "ControlSelectionPage": [loaderZProbeProductSelectionPage],
            "ProductSelectionPage": [loaderZProbeToolSelectionPage],
            // one tool selection page serves both series
            "ZProbeToolSelectionPage": function () {
                return loaderZProbeToolSelectionPage.zProbe3D
                        ? [loaderZProbe3DMeasurementSelectionPage, loaderZProbe3DInputPage]
                        : [loaderZProbeMeasurementSelectionPage, loaderZProbeInputPage, loaderZProbeCyclePage]
            },
            "ZProbeMeasurementSelectionPage": [loaderZProbeInputPage, loaderZProbeCyclePage],
            "ZProbe3DMeasurementSelectionPage": [loaderZProbe3DInputPage, loaderZProbe3DCyclePage],
            "ZProbeInputPage": [loaderZProbeCyclePage],
            "ZProbe3DInputPage": [loaderZProbe3DCyclePage],
            "ZProbeCyclePage": [loaderZProbeCycleCallPage],
            "ZProbe3DCyclePage": [loaderZProbeCycleCallPage]
        })

        function settleAhead() {
            HostStack.settle(navPane, aheadPages)
        }

        onDepthChanged: Qt.callLater(settleAhead)
        onBusyChanged: Qt.callLater(settleAhead)

        function pushZProbeProductSelectionPage() {
            HostStack.pushLoader(navPane, loaderZProbeProductSelectionPage)
        }

        function pushZProbeToolSelectionPage() {
            HostStack.pushLoader(navPane, loaderZProbeToolSelectionPage)
        }

        function pushZProbe3DToolSelectionPage() {
            loaderZProbeToolSelectionPage.zProbe3D = true
            pushZProbeToolSelectionPage()
        }

        function pushZProbeControlSelectionPage() {
            HostStack.pushLoader(navPane, loaderZProbeControlSelectionPage)
        }

        function popOnePage() {
            HostStack.popOnePage(navPane, [
                { name: "ControlSelectionPage", loader: loaderZProbeControlSelectionPage },
                { name: "MachineInputPage", loader: loaderZProbeMachineInputPage, showBottomBar: true },
                { name: "ProductSelectionPage", loader: loaderZProbeProductSelectionPage },
                { name: "ZProbeToolSelectionPage", loader: loaderZProbeToolSelectionPage,
                    after: function () { loaderZProbeToolSelectionPage.zProbe3D = false } },
                { name: "ZProbeMeasurementSelectionPage", loader: loaderZProbeMeasurementSelectionPage },
                { name: "ZProbe3DMeasurementSelectionPage", loader: loaderZProbe3DMeasurementSelectionPage },
                { name: "ZProbeInputPage", loader: loaderZProbeInputPage, restore: [40600] },
                { name: "ZProbe3DInputPage", loader: loaderZProbe3DInputPage, restore: [40400, 40500, 40600] },
                { name: "ZProbeCyclePage", loader: loaderZProbeCyclePage,
                    restore: [10110, 10210, 20210, 20810, 40400, 40500] },
                { name: "ZProbe3DCyclePage", loader: loaderZProbe3DCyclePage,
                    restore: [10110, 10210, 20211, 20810] },
                { name: "CycleCallPage", loader: loaderZProbeCycleCallPage,
                    showTitleBar: true, showBottomBar: true }
            ], navPage, appWindow, toolZProbe)
        }

        PageLoader {
            id: loaderZProbeControlSelectionPage
            objectName: "loaderZProbeControlSelectionPage"
            source: "ZProbeControlSelectionPage.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        PageLoader {
            id: loaderZProbeProductSelectionPage
            objectName: "loaderZProbeProductSelectionPage"
            source: "ZProbeProductSelectionPage.qml"
            visible: false
            active: false
            onLoaded: item.init()
        }

        Loader {
            id: loaderZProbeMachineInputPage
            objectName: "loaderZProbeMachineInputPage"
            property int id
            property int index: -1
            source: "MachineInputPage.qml"
            visible: false
            active: false
            onLoaded: HostStack.openMachineForm(loaderZProbeMachineInputPage, navPane)
        }

        PageLoader {
            id: loaderZProbeToolSelectionPage
            objectName: "loaderZProbeToolSelectionPage"
            property bool zProbe3D: false
            source: "ZProbeToolSelectionPage.qml"
            visible: false
            active: false
            onLoaded: {
                item.isZProbe3D = zProbe3D
                item.init()
            }
        }

        PageLoader {
            id: loaderZProbeMeasurementSelectionPage
            objectName: "loaderZProbeMeasurementSelectionPage"
            source: "ZProbeMeasurementSelectionPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderZProbe3DMeasurementSelectionPage
            objectName: "loaderZProbe3DMeasurementSelectionPage"
            source: "ZProbe3DMeasurementSelectionPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderZProbeInputPage
            objectName: "loaderZProbeInputPage"
            source: "ZProbeInputPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderZProbe3DInputPage
            objectName: "loaderZProbe3DInputPage"
            source: "ZProbe3DInputPage.qml"
            visible: false
            active: false
            onLoaded: { item.init(); navPane.push(item) }
        }

        PageLoader {
            id: loaderZProbeCyclePage
            objectName: "loaderZProbeCyclePage"
            property bool noOptionalHDParams: false
            source: "ZProbeCyclePage.qml"
            visible: false
            active: false
            onLoaded: {
                item.noOptionalHDParams = noOptionalHDParams
                item.init()
                navPane.push(item)
            }
        }

        PageLoader {
            id: loaderZProbe3DCyclePage
            objectName: "loaderZProbe3DCyclePage"
            property bool noOptionalHDParams: false
            source: "ZProbe3DCyclePage.qml"
            visible: false
            active: false
            onLoaded: {
                item.noOptionalHDParams = noOptionalHDParams
                item.init()
                navPane.push(item)
            }
        }

        PageLoader {
            id: loaderZProbeCycleCallPage
            objectName: "loaderZProbeCycleCallPage"
            source: "CycleCallPage.qml"
            visible: false
            active: false
            onLoaded: navPane.push(item)
        }
    }
}
