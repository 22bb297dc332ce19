import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "FavoriteRules.js" as FavoriteRules
import "HostStack.js" as HostStack

// The favorites destination: a page stack whose first page lists the stored favorites; a reopened
// favorite and its full-screen call lie on top of it.
LoggedPage {
    id: navPage
    objectName: "Favorites"

    property int myIndex: index
    pageName: "Favorites"
    property alias depth: navPane.depth

    // The list is shown with the destination, and init() with it.
    function init() {
        logInit()
        navPane.get(0).init()
    }

    function goBack() {
        navPane.popOnePage()
    }

    StackView {
        id: navPane
        objectName: "favoritesNavPane"
        anchors.fill: parent
        focus: true
        initialItem: favoritesPageComponent

        // The loader that made a page on top of the list, found by the page's name; leaving the
        // full-screen call brings the bars back.
        readonly property var pageRows: [
            { name: "CyclePage", loader: loaderFavoriteLaserCyclePage },
            { name: "ZProbeCyclePage", loader: loaderFavoriteZProbeCyclePage },
            { name: "ZProbe3DCyclePage", loader: loaderFavoriteZProbe3DCyclePage },
            { name: "TouchProbeCyclePage", loader: loaderFavoriteTouchProbeCyclePage },
            { name: "CycleCallPage", loader: loaderFavoriteCycleCallPage, showTitleBar: true, showBottomBar: true }
        ]

        function popOnePage() {
            HostStack.popOnePage(navPane, pageRows, navPage, appWindow, null)
        }

        // The list page writes every property of a cycle-page loader from the favorite's row, with
        // the stored call and unit (-1: none stored), before it activates the loader
        // (FavoriteRules.fillLoader). `controlCount` is the length of the page's control list,
        // which a stored control index must lie in.
        Loader {
            id: loaderFavoriteLaserCyclePage
            objectName: "loaderFavoriteLaserCyclePage"
            readonly property int controlCount: appWindow.controlModelLaser.length
            property int controlIndex: 0
            property bool isFavorite: false
            property int toolID: 0
            property real radius: 0
            property real cornerRadius: 0
            property int numberCuttingEdges: 0
            property real wearToleranceL: 0
            property real wearToleranceR: 0
            property real breakageToleranceL: 0
            property real breakageToleranceR: 0
            property real cylinderHeight: 0
            property int hCode: 0
            property int dCode: 0
            property string storedCall: ""
            property int unit: -1
            source: "LaserCyclePage.qml"
            active: false
            visible: false
            onLoaded: {
                FavoriteRules.openPage(loaderFavoriteLaserCyclePage, FavoriteRules.laser)
                navPane.push(item)
            }
        }

        Loader {
            id: loaderFavoriteZProbeCyclePage
            objectName: "loaderFavoriteZProbeCyclePage"
            readonly property int controlCount: appWindow.controlModel.length
            property int controlIndex: 0
            property bool isFavorite: false
            property int toolID: 0
            property real radius: 0
            property real cornerRadius: 0
            property real wearToleranceL: 0
            property real breakageToleranceL: 0
            property real tcTolerance: 0
            property int hCode: 0
            property int dCode: 0
            property string storedCall: ""
            property int unit: -1
            source: "ZProbeCyclePage.qml"
            active: false
            visible: false
            onLoaded: {
                FavoriteRules.openPage(loaderFavoriteZProbeCyclePage, FavoriteRules.zProbe)
                navPane.push(item)
            }
        }

        Loader {
            id: loaderFavoriteZProbe3DCyclePage
            objectName: "loaderFavoriteZProbe3DCyclePage"
            readonly property int controlCount: appWindow.controlModel.length
            property int controlIndex: 0
            property bool isFavorite: false
            property int toolID: 0
            property real radius: 0
            property real cornerRadius: 0
            property real wearToleranceL: 0
            property real wearToleranceR: 0
            property real breakageToleranceL: 0
            property real breakageToleranceR: 0
            property real tcTolerance: 0
            property real axialPosRadius: 0
            property int hCode: 0
            property int dCode: 0
            property string storedCall: ""
            property int unit: -1
            source: "ZProbe3DCyclePage.qml"
            active: false
            visible: false
            onLoaded: {
                FavoriteRules.openPage(loaderFavoriteZProbe3DCyclePage, FavoriteRules.zProbe3D)
                navPane.push(item)
            }
        }

        Loader {
            id: loaderFavoriteTouchProbeCyclePage
            objectName: "loaderFavoriteTouchProbeCyclePage"
            readonly property int controlCount: appWindow.controlModelJX.length
            property int controlIndex: 0
            property bool isFavorite: false
            property int workpieceMeasurementNr: 0
            property bool dimension: false
            property real touchingPositionX: 0
            property real touchingPositionY: 0
            property real touchingPositionZ: 0
            property real positionTolerance: 0
            property real nominalPosX: 0
            property real nominalPosY: 0
            property real nominalPosZ: 0
            property int toolNumber: 0
            property real wpWidth: 0
            property string numberWCS: ""
            property real firstAngle: 0
            property real secondAngle: 0
            property real thirdAngle: 0
            property real measuringPosZ: 0
            property real safetyDistance: 0
            property string measuringDirection: ""
            property int valueComponentAvailable: 0
            property bool referencing: false
            property string storedCall: ""
            property int unit: -1
            source: "TouchProbeCyclePage.qml"
            active: false
            visible: false
            onLoaded: {
                FavoriteRules.openPage(loaderFavoriteTouchProbeCyclePage, FavoriteRules.touchProbe)
                navPane.push(item)
            }
        }

        Loader {
            id: loaderFavoriteCycleCallPage
            objectName: "loaderFavoriteCycleCallPage"
            source: "CycleCallPage.qml"
            active: false
            visible: false
            onLoaded: navPane.push(item)
        }
    }

    Component {
        id: favoritesPageComponent

        FavoritesPage {
            objectName: "favoritesPage"
        }
    }
}
