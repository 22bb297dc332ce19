import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import Vandrel.Settings 1.0
import Vandrel.Data 1.0
import StatusBar 1.0
import "ControlRule.js" as ControlRule
import "MachineRules.js" as MachineRules

ApplicationWindow {
    id: appWindow
    objectName: "appWindow"

    readonly property bool isPhone: Qt.platform.os === "android" || Qt.platform.os === "ios"

    visible: true
    width: 410
    height: 680
    minimumWidth: 410
    minimumHeight: 680
    maximumWidth: 560
    maximumHeight: 840
    flags: isPhone ? (Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint) : Qt.Window
    title: Qt.platform.os === "windows" ? "VANDREL tarnwick" : "tarnwick"
    font.family: primaryFont.name
    font.weight: Font.Light

    Material.primary: primaryColor
    Material.accent: vandrelMagenta

    // --- Palette ---------------------------------------------------------------------------
    readonly property color primaryColor: "#4c565c"
    readonly property color vandrelMagenta: "#e2007a"
    readonly property color marketingGreen: "#96bf0d"
    readonly property color backgroundColor: "#f4f5f5"
    readonly property color warningColor: "#ff0000"
    readonly property color dropShadow: Material.dropShadowColor
    readonly property color drawerButtonPressedColor: "#b5babd"
    readonly property color dividerColor: primaryColor
    readonly property color toastColor: "#323232"
    readonly property real toastOpacity: 0.75
    readonly property real dividerOpacity: 0.12

    // --- Font sizes (pixels) ---------------------------------------------------------------
    readonly property int fontSizeTitle: 24
    readonly property int fontSizeHeadline: 20
    readonly property int fontSizeButtonListView: 20
    readonly property int fontSizeSubheading: 18
    readonly property int fontSizeListButton: 16
    readonly property int fontSizeBody: 15

    // --- Window state ----------------------------------------------------------------------
    property SettingsData settings: null
    property bool hideTitleBar: false
    property bool hideBottomBar: false
    property int indexOfMeasurement: settings ? settings.indexOfMeasurement : 0
    property string unitOfMeasurement: indexOfMeasurement > 0 ? "inch" : "mm"
    property alias navigationBar: loaderDrawer.item
    property bool initDone: false
    // What the first page does not show (drawer, bottom bar) is made after the first frame,
    // so that the window appears sooner.
    property bool firstFrameShown: false
    onFrameSwapped: firstFrameShown = true
    // The favorites list reads the keys of all its rows once the window shows, so that opening the
    // list does not wait for a large table.
    onFirstFrameShownChanged: Qt.callLater(favoritesModel.ensureRead)

    property int indexHomePage: 0
    property int indexRaylance: 1
    property int indexTouchProbe: 2
    property int indexToolSettingProbe: 3
    property int indexFavorites: 4
    property int indexMachines: 5
    property int indexSettings: 6

    property int navigationIndex: 0
    property int lastNavigationIndex: 0
    property int firstActiveDestination: indexHomePage

    readonly property var loaderActivationPolicy: ({ IMMEDIATELY: 0, AT_FIRST_USE: 1, WHILE_CURRENT: 2 })

    property var navigationModel: [
        { type: "DrawerNavigationButton", name: qsTr("Home") + myApp.translation, icon: "home.png",
          source: "HomePage.qml", titleName: title, loaderActivation: loaderActivationPolicy.IMMEDIATELY },
        { type: "DrawerNavigationButton", name: qsTr("Raylance") + myApp.translation, icon: "raylance.png",
          source: "Raylance.qml", titleName: "Raylance", loaderActivation: loaderActivationPolicy.AT_FIRST_USE },
        { type: "DrawerNavigationButton", name: qsTr("Touch Probes") + myApp.translation, icon: "touchProbes.png",
          source: "TouchProbe.qml", titleName: "Touch Probe", loaderActivation: loaderActivationPolicy.AT_FIRST_USE },
        { type: "DrawerNavigationButton", name: qsTr("Tool Setting Probes") + myApp.translation, icon: "toolSettingProbes.png",
          source: "ToolSettingProbe.qml", titleName: "Tool Setting Probes", loaderActivation: loaderActivationPolicy.AT_FIRST_USE },
        { type: "DrawerNavigationButton", name: qsTr("Favorites") + myApp.translation, icon: "favorites.png",
          source: "Favorites.qml", titleName: qsTr("Favorites") + myApp.translation, loaderActivation: loaderActivationPolicy.AT_FIRST_USE },
        { type: "DrawerNavigationButton", name: qsTr("Machines") + myApp.translation, icon: "machine.png",
          source: "Machines.qml", titleName: qsTr("Machines") + myApp.translation, loaderActivation: loaderActivationPolicy.AT_FIRST_USE },
        { type: "DrawerNavigationButton", name: qsTr("Settings") + myApp.translation, icon: "settings.png",
          source: "SettingsPage.qml", titleName: qsTr("Settings") + myApp.translation, loaderActivation: loaderActivationPolicy.IMMEDIATELY },
        { type: "DrawerNavigationButton", name: qsTr("Contact") + myApp.translation, icon: "contact.png",
          source: "ContactPage.qml", titleName: qsTr("Contact") + myApp.translation, loaderActivation: loaderActivationPolicy.WHILE_CURRENT },
        { type: "DrawerNavigationButton", name: qsTr("Help") + myApp.translation, icon: "help.png",
          source: "HelpPage.qml", titleName: qsTr("Help") + myApp.translation, loaderActivation: loaderActivationPolicy.WHILE_CURRENT },
        { type: "DrawerNavigationButton", name: qsTr("About this App") + myApp.translation, icon: "info.png",
          source: "About.qml", titleName: qsTr("About") + myApp.translation, loaderActivation: loaderActivationPolicy.WHILE_CURRENT }
    ]

    // Control names are never translated; each product family indexes its own list.
    readonly property var controlModel: [
        { name: "Brother" }, { name: "Fagor" }, { name: "Fanuc" }, { name: "Heidenhain" },
        { name: "Mazak" }, { name: "Mitsubishi" }, { name: "Okuma" }, { name: "Siemens" }
    ]
    readonly property var controlModelLaser: [
        { name: "Brother" }, { name: "Fanuc" }, { name: "Heidenhain" }, { name: "Mazak" },
        { name: "Mitsubishi" }, { name: "Okuma" }, { name: "Siemens" }
    ]
    readonly property var controlModelJX: [
        { name: "Brother" }, { name: "Fagor" }, { name: "Fanuc" }, { name: "Mazak" },
        { name: "Mitsubishi" }, { name: "Okuma" }, { name: "Siemens" }
    ]
    property var machineTypeModel: [
        { name: qsTr("Milling machine") + myApp.translation },
        { name: qsTr("Turning machine") + myApp.translation }
    ]
    property var measurementUnitModel: [
        { name: qsTr("Metric") + myApp.translation },
        { name: qsTr("Inch") + myApp.translation }
    ]

    property var arrayOfMaxStepNumbers: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]

    // On a product destination the title of the page on top of its stack, else the row's title.
    property string currentTitle: {
        if (isProductRow(navigationIndex)) {
            if (destinations.count <= navigationIndex)
                return ""
            var loader = destinations.itemAt(navigationIndex)
            var page = loader ? loader.item : null
            if (!page || typeof page.getTitleName !== "function")
                return ""
            var t = page.depth > 0 ? page.getTitleName() : ""
            return t ? t : ""
        }
        var row = navigationModel[navigationIndex]
        return row ? row.titleName : ""
    }

    function isProductRow(row) {
        return row === indexRaylance || row === indexToolSettingProbe || row === indexTouchProbe
    }

    // True while the default control (or the control of the default machine) rules out the
    // product of this destination row.
    function isDestinationClosed(row) {
        return ControlRule.closesDestination(settings, row)
    }

    onNavigationIndexChanged: {
        if (destinations.count === 0) {
            // No destination exists before the disclaimer is accepted.
            navigationIndex = indexHomePage
            return
        }
        var current = rootPane.currentItem
        lastNavigationIndex = current && current.myIndex !== undefined ? current.myIndex : indexHomePage
        rootPane.activateDestination(navigationIndex)
    }

    Connections {
        target: appWindow.settings
        ignoreUnknownSignals: true
        function onEnableDefaultControlChanged() { appWindow.clearStackViews() }
        function onEnableDefaultMachineChanged() { appWindow.clearStackViews() }
    }

    // The check after the start found the file damaged, or of a newer version of the app: nothing
    // will be written into it. (A write that finds it so says it through reportWrite().) Said after
    // what the start had to say of the settings file.
    Connections {
        target: database
        function onDamageFound() { showStartError(damagedDataBaseText()) }
        function onNewerVersionFound() { showStartError(newerDataBaseText()) }
    }

    function damagedDataBaseText() {
        return qsTr("Error:\nThe database is damaged") + myApp.translation
    }

    function newerDataBaseText() {
        return qsTr("Error:\nThe database is from a newer version of the app. It is only read; nothing is saved in it")
                + myApp.translation
    }

    // Says how a write of the user's data went (`outcome`, a DataBase.WriteOutcome), unless it
    // went through, and answers whether it did. A page that keeps what it would have stored, to be
    // tried again, keeps it whenever this answers false. `failureText`: the page's own words for
    // any other failure (Failed): not a lock of another program, damage, a newer file or a machine
    // that another program removed (Gone, which only a change of a machine answers).
    function reportWrite(outcome, failureText) {
        if (outcome === DataBase.Done)
            return true
        showDatabaseRefusal(outcome === DataBase.Locked,
                            outcome === DataBase.Damaged ? damagedDataBaseText()
                            : outcome === DataBase.Newer ? newerDataBaseText()
                            : outcome === DataBase.Gone ? qsTr("This machine no longer exists") + myApp.translation
                            : failureText)
        return false
    }

    // Says why the database takes no write, where that is known before one is tried (the file is
    // damaged or of a newer version), and answers whether a write may be tried: a page asks before
    // it lets the user type what would be stored.
    function mayTryWrite() {
        return reportWrite(database.knownWriteRefusal(), "")
    }

    // Says why a search of the star could not read the database (`outcome`, a
    // DataBase.SearchOutcome), unless it could, and answers whether it could.
    function reportSearch(outcome) {
        if (outcome === DataBase.Found || outcome === DataBase.NotFound)
            return true
        showDatabaseRefusal(outcome === DataBase.ReadLocked,
                            outcome === DataBase.ReadDamaged ? damagedDataBaseText()
                            : qsTr("The database cannot be opened") + myApp.translation)
        return false
    }

    // The database refused what a page asked: because another program holds it `locked`, else
    // for the reason `otherText` gives.
    function showDatabaseRefusal(locked, otherText) {
        showError(locked ? qsTr("The database is locked by another program") + myApp.translation : otherText)
    }

    FontLoader {
        id: primaryFont
        source: Qt.platform.os === "ios" ? "" : "qrc:/fonts/Roboto-Light.ttf"
        Component.onCompleted: {
            if (Qt.platform.os === "ios")
                name = "Roboto-Light"
        }
    }

    // --- Bars ------------------------------------------------------------------------------
    header: Loader {
        id: loaderTitleBar
        objectName: "loaderTitleBar"
        active: initDone
        visible: !hideTitleBar && initDone
        source: "TitleBar.qml"
        onLoaded: console.log("Init done from TitleBar")
    }

    Loader {
        id: loaderStatusBar
        objectName: "loaderStatusBar"
        active: initDone
        visible: initDone
        sourceComponent: statusBar
        onLoaded: console.log("Init done from StatusBar")
    }

    Component {
        id: statusBar
        Item {
            StatusBar {
                theme: StatusBar.Dark
                color: initDone ? "#444d52" : "black"
                Behavior on color { ColorAnimation { duration: 180 } }
            }
        }
    }

    footer: Loader {
        id: loaderBottomBar
        objectName: "loaderBottomBar"
        active: initDone && (firstFrameShown || isProductRow(navigationIndex))
        visible: !hideBottomBar && initDone && isProductRow(navigationIndex)
        source: "BottomBar.qml"
        onLoaded: console.log("Init done from BottomBar")
    }

    Loader {
        id: loaderDrawer
        objectName: "loaderDrawer"
        active: initDone && firstFrameShown
        visible: initDone
        source: "DrawerNavigationBar.qml"
        onLoaded: console.log("Init done from Drawer")
    }

    // --- Destinations ----------------------------------------------------------------------
    Component {
        id: destinationComponent
        PageLoader {
            id: pageLoader
            objectName: "destinationLoader" + index
            property int pageActivationPolicy: modelData.loaderActivation
            // Destinations made at start: the first page at once, the others right after the
            // first frame, so that the window shows its first page sooner.
            active: pageActivationPolicy === loaderActivationPolicy.IMMEDIATELY
                    && (index === firstActiveDestination || firstFrameShown)
            source: modelData.source
            onLoaded: {
                item.init()
                if (pageActivationPolicy !== loaderActivationPolicy.IMMEDIATELY)
                    rootPane.replaceDestination(pageLoader)
            }
        }
    }

    StackView {
        id: rootPane
        objectName: "rootPane"
        anchors.fill: parent
        focus: true

        replaceEnter: Transition {
            PropertyAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        }
        replaceExit: Transition {
            PropertyAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
        }

        // The system back key never reaches the framework's own handling.
        Keys.onBackPressed: {
            event.accepted = true
            backKeyPressed(Qt.platform.os)
        }

        function backKeyPressed(platform) {
            if (!initDone)
                return
            if (navigationIndex > 0) {
                backNavigation()
            } else if (navigationIndex === 0 && platform === "android") {
                resetFocus()
                popups().dialogExitApp.open()
            }
        }

        function activateDestination(navigationIndex) {
            var loader = destinations.itemAt(navigationIndex)
            if (!loader)
                return
            // asked for before the first frame: what waits for it is made now
            if (!loader.item && loader.pageActivationPolicy === loaderActivationPolicy.IMMEDIATELY)
                firstFrameShown = true
            if (loader.item) {
                console.log("Replace item with index " + navigationIndex + " on root stack")
                replaceDestination(loader)
            } else {
                console.log("First time item to be replaced: " + navigationIndex)
                loader.active = true
            }
        }

        function replaceDestination(pageLoader) {
            if (!pageLoader.item)
                return
            rootPane.replace(pageLoader.item)
            fillArrayOfMaxStepNumbers(lastNavigationIndex)
            if (isProductRow(appWindow.navigationIndex)) {
                var host = destinations.itemAt(appWindow.navigationIndex).item
                if (host) {
                    host.setCurrentDepth()
                    if (arrayOfMaxStepNumbers[appWindow.navigationIndex] !== 0)
                        host.setMaxDepth(arrayOfMaxStepNumbers[appWindow.navigationIndex])
                    else
                        host.setMaxDepth()
                }
            }
            var last = destinations.itemAt(lastNavigationIndex)
            if (last && last !== pageLoader
                    && last.pageActivationPolicy === loaderActivationPolicy.WHILE_CURRENT && last.active) {
                last.active = false
                console.log("Item at last navigation index " + lastNavigationIndex + " has been deactivated")
            }
            console.log("Current item Name: " + (rootPane.currentItem ? rootPane.currentItem.pageName : ""))
        }

        function backNavigation() {
            console.log("back clicked")
            if (destinations.count === 0)
                return
            var loader = destinations.itemAt(navigationIndex)
            var page = loader ? loader.item : null
            if (page && page.depth > 1) {
                page.goBack()
                return
            }
            var fromListPage = navigationIndex === indexSettings || navigationIndex === indexMachines
                    || navigationIndex === indexFavorites
            // Back to the product shown before, unless the default control now rules it out.
            if (fromListPage && isProductRow(lastNavigationIndex) && !isDestinationClosed(lastNavigationIndex))
                navigationIndex = lastNavigationIndex
            else
                navigationIndex = indexHomePage
        }

        Loader {
            id: loaderInitialItemPage
            objectName: "loaderInitialItemPage"
            source: "InitialItemPage.qml"
            active: true
            visible: false
            onLoaded: {
                var message = ""
                if (item.init() === 1)
                    message = "Unsupported System-Version - Video unavailable!"
                else if (item.errorMediaPlayer)
                    message = "Error: Video codec unavailable!"
                if (message === "") {
                    rootPane.push(item, {}, StackView.Immediate)
                    return
                }
                console.log(message)
                console.log("Start application")
                startApplication()
            }
            onStatusChanged: {
                // Without the intro page (no multimedia support) the start goes on at once.
                if (status === Loader.Error) {
                    console.log("Intro page unavailable")
                    console.log("Start application")
                    startApplication()
                }
            }
        }

        Connections {
            target: loaderInitialItemPage.item
            ignoreUnknownSignals: true
            function onVideoStopped() { startApplication() }
        }

        Loader {
            id: loaderDisclaimerPage
            objectName: "loaderDisclaimerPage"
            source: "DisclaimerPage.qml"
            active: false
            visible: false
            onLoaded: item.init()
        }

        Repeater {
            id: destinations
            objectName: "destinations"
            delegate: destinationComponent
        }
    }

    // --- Window functions ------------------------------------------------------------------
    function fillArrayOfMaxStepNumbers(index) {
        if (index >= indexRaylance && index <= indexToolSettingProbe)
            arrayOfMaxStepNumbers[index] = myApp.maxStepNr
    }

    function clearStackViews() {
        var rows = [indexRaylance, indexToolSettingProbe, indexTouchProbe]
        for (var i = 0; i < rows.length; ++i) {
            var loader = destinations.itemAt(rows[i])
            if (loader && loader.item)
                loader.item.clearStack()
        }
        for (var j = 0; j < arrayOfMaxStepNumbers.length; ++j)
            arrayOfMaxStepNumbers[j] = 0
    }

    function startApplication() {
        if (initDone)
            return
        settings = dataManager.settingsData()
        // before any workflow reads the default switches
        MachineRules.dropDefaultMachineWithoutMachines(settings, machineModel)
        // A record with both switches of a pair on (written outside the application) keeps the
        // second, as the settings page's switches leave it.
        if (settings.enableDefaultControl && settings.enableDefaultMachine)
            settings.enableDefaultControl = false
        if (settings.absoluteDimension && settings.relativeDimension)
            settings.absoluteDimension = false
        MachineRules.followDefaultMachine(settings, machineModel)
        initDone = true
        // The file may hold what the user set, or the user made it or its folder read-only: it
        // stays as it is, so nothing set now is kept. A file system without room lets no save
        // land until room is freed. The band wraps the text to its width.
        if (dataManager.settingsFileUnreadable)
            showStartError(qsTr("Error:\nThe settings file cannot be read. It is left as it is; changes to the settings are not saved")
                           + myApp.translation)
        else if (dataManager.settingsFolderReadOnly)
            showStartError(qsTr("Error:\nThe folder of the settings file is read-only; changes to the settings are not saved")
                           + myApp.translation)
        else if (dataManager.settingsFileReadOnly)
            showStartError(qsTr("Error:\nThe settings file is read-only. It is left as it is; changes to the settings are not saved")
                           + myApp.translation)
        else if (dataManager.settingsFolderFull)
            showStartError(qsTr("Error:\nThere is no room left for the settings file; changes to the settings may not be saved")
                           + myApp.translation)
        if (settings.disclaimerAccept) {
            destinations.model = navigationModel
            rootPane.activateDestination(firstActiveDestination)
        } else {

            loaderDisclaimerPage.active = true
            rootPane.replace(loaderDisclaimerPage, {}, StackView.Immediate)
        }
    }

    function disclaimerAccepted() {
        settings.disclaimerAccept = true
        if (destinations.count > 0)
            return
        navigationIndex = indexHomePage
        lastNavigationIndex = indexHomePage
        destinations.model = navigationModel
        rootPane.activateDestination(firstActiveDestination)
    }

    function showToast(info) { popups().popupToast.start(info) }
    // `field`, optional: the field of the page the error names; the band never lies over it.
    function showError(info, field) { popups().popupError.start(info, field) }
    function showSuccessful(info) { popups().popupSuccessful.start(info) }
    // An error due at start, that no action of the user's asked for (the settings file's, the
    // database check's): such errors are shown one after the other, each for its full time, from
    // when the window shows. A message of the user's meanwhile takes over at once; those still
    // waiting follow after it.
    function showStartError(info) {
        var windowPopups = popups()
        windowPopups.startInTurn(windowPopups.popupError, info)
    }
    function showInfo(label, info) {
        var popupInfo = popups().popupInfo
        popupInfo.label = label
        popupInfo.text = info
        popupInfo.open()
    }
    function resetFocus() { rootPane.focus = true }

    // The pages made afresh at each visit (contact, help, about), and the lists made at their first
    // visit (favorites, machines) until then, are made while the drawer that leads to them is open,
    // so that the one chosen is shown at once; the others are dropped unseen when the drawer has
    // closed. A kept page that makes its content only when needed (settings) makes it then too,
    // and keeps it. The products are not made ahead: each is a whole workflow, far larger than a
    // list, and most are first reached from the home page.
    function makeDestinationsAhead(make) {
        for (var row = 0; row < destinations.count; ++row) {
            var loader = destinations.itemAt(row)
            if (!loader)
                continue
            var firstUse = loader.pageActivationPolicy === loaderActivationPolicy.AT_FIRST_USE
                    && !loader.active && !isProductRow(row)
            if (loader.pageActivationPolicy === loaderActivationPolicy.WHILE_CURRENT || firstUse) {
                if (make)
                    loader.makeAhead()
                else
                    loader.drop()
            } else if (make && loader.item && loader.item.makeContentAhead) {
                loader.item.makeContentAhead()
            }
        }
    }

    // The item of a loader that waits for the first frame (the drawer); made at once when asked
    // for earlier.
    function loadedNow(loader) {
        firstFrameShown = true
        return loader.item
    }

    function openNavigationBar() {
        // The drawer leads to destinations, which exist only once the disclaimer is accepted.
        if (destinations.count > 0 && loadedNow(loaderDrawer))
            navigationBar.open()
    }
    function closeNavigationBar() {
        if (navigationBar)
            navigationBar.close()
    }

    // --- Popups and exit dialog ---------------------------------------------------------------
    // They are made at the first message (or the first exit dialog), not before: many runs never
    // show one, and the start stays lighter.
    Loader {
        id: loaderPopups
        objectName: "loaderPopups"
        anchors.fill: parent
        active: false
        source: "WindowPopups.qml"
        onLoaded: item.windowShown = Qt.binding(function () { return appWindow.firstFrameShown })
    }

    function popups() {
        loaderPopups.active = true
        return loaderPopups.item
    }
}
