import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "FavoriteRules.js" as FavoriteRules

// The stored favorites grouped by product, first page of the favorites destination. A tap on a
// row reopens the favorite in its product's cycle page; a row swiped fully open is deleted by a
// tap. Without favorites, or while the database cannot be read, the page says so. Reaches the
// cycle-page loaders of the destination by name.
LoggedPage {
    id: page

    pageName: "FavoritesPage"

    clip: true
    Material.background: backgroundColor

    function init() {
        logInit()
        favoritesModel.ensureRead()
    }

    // Second line of a row: the tool (or touch-probe task) and its measurement, then the control.
    // Reference tools and touch-probe tasks have no measurement line.
    function detailsText(productID, contentID, control) {
        var first = productID === 3
                ? qsTr("Task: %1").arg(myApp.getWorkpieceMeasurementName(contentID))
                : qsTr("Tool: %1").arg(myApp.getToolName(contentID))
        var measurement = myApp.getMeasurementName(contentID)
        var second = measurement === "" ? "" : qsTr("\nMeasurement: %1").arg(measurement)
        return first + " " + second + "\n" + qsTr("Control: %1").arg(control)
    }

    // A value of a row for a typed property, or `none` where the row answers none: a row whose
    // values went while the list showed it (the file was locked) answers none until it goes too.
    function valueOr(value, none) {
        return value === undefined || value === null ? none : value
    }

    function callText(cycleCall) {
        return qsTr("Macro call: %1").arg(cycleCall)
    }

    // Opens the favorite at `row` of favoritesModel through `loader`. A favorite holding a value
    // that no form could have stored opens nothing and says which value it is; the row stays, to
    // be deleted. A page that cannot be made leaves its loader free for the next try.
    function openFavorite(loader, product, row) {
        var unusable = FavoriteRules.unusableValue(product, favoritesModel, row, loader.controlCount)
        if (unusable !== "") {
            console.log("Favorite not opened, its value cannot be used: " + unusable)
            appWindow.showError(qsTr("This favorite holds a value that cannot be used: %1").arg(unusable)
                                + myApp.translation)
            return
        }
        FavoriteRules.fillLoader(loader, product.fields, favoritesModel, row)
        loader.active = true
        if (loader.status !== Loader.Ready) {
            console.log("Favorite page could not be opened: " + loader.source)
            loader.active = false
        }
    }

    function loadLaserProduct(index) {
        openFavorite(loaderFavoriteLaserCyclePage, FavoriteRules.laser, index)
    }

    function loadZProbeProduct(index) {
        openFavorite(loaderFavoriteZProbeCyclePage, FavoriteRules.zProbe, index)
    }

    function loadZProbe3DProduct(index) {
        openFavorite(loaderFavoriteZProbe3DCyclePage, FavoriteRules.zProbe3D, index)
    }

    function loadTouchProbeProduct(index) {
        openFavorite(loaderFavoriteTouchProbeCyclePage, FavoriteRules.touchProbe, index)
    }

    function openRow(index) {
        switch (favoritesModel.getProductID(index)) {
        case 0: loadLaserProduct(index); break
        case 1: loadZProbeProduct(index); break
        case 2: loadZProbe3DProduct(index); break
        case 3: loadTouchProbeProduct(index); break
        }
    }

    // A list whose last read failed is read again each time it is shown.
    onVisibleChanged: {
        if (visible)
            favoritesModel.ensureRead()
    }

    header: ListPageHeader {
        iconSource: "qrc:/images/x48/favorites@4x.png"
        title: qsTr("My Favorites") + myApp.translation
        titleObjectName: "favoritesTitle"
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ListView {
        id: favoritesListView
        objectName: "favoritesListView"
        anchors.fill: parent
        bottomMargin: 40
        clip: true
        focus: true
        visible: notice.failure === 0
        model: favoritesModel
        delegate: favoriteRowSwipeComponent
        ScrollIndicator.vertical: ScrollIndicator { }
        Material.background: "white"

        section.property: "product"
        section.criteria: ViewSection.FullString
        section.delegate: sectionHeading
    }

    ListNotice {
        id: notice
        objectName: "favoritesNotice"
        anchors.centerIn: parent
        width: parent.width - 40
        listModel: favoritesModel
        view: favoritesListView
        count: favoritesListView.count
        emptyText: qsTr("No favorites yet.\nTo add one, generate a macro call and tap its star button.")
                   + myApp.translation
    }

    Component {
        id: sectionHeading

        Rectangle {
            width: favoritesListView.width
            height: headingText.implicitHeight
            color: "#dadcde"

            Text {
                id: headingText
                objectName: "sectionHeadingText"
                width: parent.width
                textFormat: Text.PlainText
                text: section
                horizontalAlignment: Text.AlignHCenter
                color: primaryColor
                font.pixelSize: 20
                font.weight: Font.Light
                font.family: primaryFont.name
                wrapMode: Text.WordWrap
                leftPadding: 20
                rightPadding: 20
                topPadding: 2
                bottomPadding: 2
            }
        }
    }

    Component {
        id: favoriteRowSwipeComponent

        SwipeDeleteRow {
            id: swipeDelegate
            width: favoritesListView.width
            deleteText: qsTr("Delete Favorite") + myApp.translation
            lastRow: index === favoritesListView.count - 1
            // The product code of the row's favorite: 0 laser, 1 and 2 tool setting, 3 touch probe.
            readonly property int productNr: page.valueOr(model.productID, -1)

            onOpened: page.openRow(index)
            onDeleteRequested: deletionDone(database.deleteFavorite(favoritesModel.getId(index)))

            LabelListButton {
                objectName: "labelFavoriteName"
                width: parent.width
                textFormat: Text.PlainText
                text: page.valueOr(model.favoriteName, "")
                font.weight: Font.Medium
                font.family: primaryFont.name
                wrapMode: Text.WordWrap
                leftPadding: 20
                rightPadding: 20
                topPadding: 6
            }
            LabelBody {
                objectName: "labelFavoriteDetails"
                width: parent.width
                textFormat: Text.PlainText
                text: page.detailsText(model.productID, model.contentID, model.control) + myApp.translation
                leftPadding: 20
                rightPadding: 20
            }
            LabelBody {
                objectName: "labelFavoriteCall"
                width: parent.width
                textFormat: Text.PlainText
                text: page.callText(model.cycleCall) + myApp.translation
                leftPadding: 20
                rightPadding: 20
                bottomPadding: 6
            }
        }
    }
}
