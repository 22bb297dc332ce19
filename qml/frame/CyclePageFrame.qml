import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import Vandrel.Data 1.0
import Vandrel.Settings 1.0

// Common frame of every cycle page, whatever the product: the header, the control box, the
// call in a white box that opens full screen on a tap, the panes a product adds below it, and
// the share and star buttons with the two favorite popups.
//
// A product page builds on it and supplies, as functions of its own: setValues() (rebuild the
// call for controlIndex), favoriteInit(), searchDatabase() (the database's search for an equal
// favorite: a DataBase.SearchOutcome), insertIntoDatabase() (ends with finishInsert() of the
// store's outcome), callTextToStore() (the call as a favorite stores it, where it is not the shown
// text), shareText() (the text to share, "" to refuse after saying why), resetFocus() and
// cleanup(). The page calls checkDatabase() to bring the star up to date and learn whether its
// call is stored.
WorkflowPage {
    id: page
    focus: true
    Material.background: backgroundColor

    property SettingsData settings: dataManager.settingsData()
    pageName: "CyclePage"
    property string titleName: qsTr("Macro call") + myApp.translation
    // The product's control list and the chosen position in it (-1: none).
    property var controlModel
    property int controlIndex: -1
    // The unit the call's values are in (0 mm, 1 inch): the unit setting, or the unit a reopened
    // favorite was stored in, whatever the setting is now.
    property int unitIndex: appWindow.indexOfMeasurement
    property bool isFavorite: false
    // True while the page shows a call of the current control (not the initial warning).
    property bool callWritten: false
    readonly property string noControlText: qsTr("You haven't select a default control in settings!") + myApp.translation
    property string headerText
    // False where the product shows its call in other panes (the Heidenhain rows).
    property bool callBoxVisible: true
    // The loader of the full-screen view on the product's own stack; null for a page reopened
    // from the favorites, which has no host of its own.
    property var callPageLoader
    // Refusal for a control without a call for the chosen tool or task.
    property string noCallMessage: qsTr("There is no macro call for this tool.") + myApp.translation

    property alias cycleText: cycleText
    property alias controlComboBox: controlComboBox
    property alias buttonShare: buttonShare
    property alias buttonAddFavorites: buttonAddFavorites
    property alias popupInsertFavorite: popupInsertFavorite
    property alias popupRemoveFavorite: popupRemoveFavorite
    property alias flickable: flickable
    default property alias content: productContent.data

    function setValues() { }
    function favoriteInit() { }
    function searchDatabase() { return DataBase.NotFound }
    function insertIntoDatabase() { }
    function callTextToStore() { return cycleText.text }
    function shareText() { return cycleText.text }
    function resetFocus() { }

    // The name the insert popup stores: what the user typed, else the offered default.
    function favoriteName() {
        var nameField = popupInsertFavorite.nameField
        popupInsertFavorite.favoriteName = nameField.text !== "" ? nameField.text : nameField.placeholderText
        return popupInsertFavorite.favoriteName
    }

    // What the star last knew of each call the page has shown, by starKey(): true stored, false
    // not; a call missing was never read.
    property var knownStars: ({})

    // The call the star speaks of: its control, unit and text.
    function starKey() {
        return controlIndex + "/" + unitIndex + "/" + callTextToStore()
    }

    function setStar(stored) {
        knownStars[starKey()] = stored
        buttonAddFavorites.favorite = stored
    }

    // Searches the database for the page's call, once, and lights the star when it is stored. A
    // search that cannot read the file leaves the star as the page last knew it for this call, dark
    // when it never knew. Answers the search's outcome (a DataBase.SearchOutcome), which tells a
    // file that could not be read from one without the call.
    function readStar() {
        var outcome = searchDatabase()
        if (outcome === DataBase.Found || outcome === DataBase.NotFound)
            setStar(outcome === DataBase.Found)
        else
            buttonAddFavorites.favorite = knownStars[starKey()] === true
        return outcome
    }

    // Brings the star up to date; true exactly when the page's call is stored (false also when the
    // file could not be read).
    function checkDatabase() {
        return readStar() === DataBase.Found
    }

    // The number of stored favorites, which the name popup proposes the next of: counted when the
    // page is shown (a page made ahead of its push is built for it only then) and when the language
    // changes, as far as the list of favorites has read them; -1 while it could not read them, and
    // then counted again as the popup opens.
    property int storedFavorites: -1

    function countFavorites() {
        storedFavorites = favoritesModel.readFailure === 0 ? favoritesModel.rowCount() : -1
    }

    onShownChanged: {
        if (shown)
            countFavorites()
    }

    Connections {
        target: myApp
        function onTranslationChanged() { page.countFavorites() }
    }

    // Last step of every insert, with the store's outcome: the star is lit only when the call is
    // stored. A store refused keeps the popup open with the typed name, to be tried again.
    function finishInsert(outcome) {
        if (!appWindow.reportWrite(outcome, qsTr("DataBase insert error") + myApp.translation))
            return
        appWindow.showSuccessful(qsTr("Favorite saved") + myApp.translation)
        setStar(true)
        popupInsertFavorite.close()
    }

    function removeFromDatabase() {
        var outcome = database.deleteFavorite(database.getFavoriteID())
        if (!appWindow.reportWrite(outcome, qsTr("DataBase remove error") + myApp.translation))
            return
        appWindow.showSuccessful(qsTr("Favorite removed") + myApp.translation)
        setStar(false)
    }

    // Share and favorite need a call: with no control chosen the page shows only its warning.
    function refuseWithoutCall() {
        if (callWritten)
            return false
        appWindow.showToast(controlIndex < 0 ? qsTr("Please select a control first!") + myApp.translation
                                             : noCallMessage)
        return true
    }

    // Time of the last taken tap per action ("share", "star"; ms since the epoch).
    property var lastActionTaps: ({})

    // False for a tap on the same action within a double tap's time of the last taken one: a
    // fast double tap acts once.
    function takesActionTap(action) {
        var now = Date.now()
        var last = lastActionTaps[action]
        if (last !== undefined && now - last < Qt.styleHints.mouseDoubleClickInterval)
            return false
        lastActionTaps[action] = now
        return true
    }

    function share() {
        if (!takesActionTap("share") || refuseWithoutCall())
            return
        var text = shareText()
        if (text === "")
            return
        shareUtil.share("", text)
        // the desktop share puts the text on the clipboard
        if (Qt.platform.os === "windows" || Qt.platform.os === "osx" || Qt.platform.os === "linux")
            appWindow.showToast(qsTr("Copied to clipboard") + myApp.translation)
    }

    // The database, searched again, chooses the popup; while it cannot be read, the tap says why
    // and offers neither. A file known to take no write (damaged, of a newer version) says so at
    // once: neither a store nor a removal could go through.
    function toggleFavorite() {
        if (!takesActionTap("star") || refuseWithoutCall())
            return
        if (!appWindow.mayTryWrite())
            return
        var outcome = readStar()
        if (!appWindow.reportSearch(outcome))
            return
        if (outcome === DataBase.Found) {
            popupRemoveFavorite.open()
            return
        }
        if (storedFavorites < 0) {
            favoritesModel.ensureRead()
            countFavorites()
        }
        popupInsertFavorite.open()
    }

    function showFullScreen() {
        resetFocus()
        appWindow.hideBottomBar = true
        var loader = isFavorite ? loaderFavoriteCycleCallPage : callPageLoader
        loader.active = true
        loader.item.text = cycleText.text
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        // Scrolled to its end, the content stops above the round share and star buttons, so that
        // neither they nor their shadows cover its last lines.
        bottomMargin: buttonShare.clearance
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: root
            padding: 0
            width: page.shownWidth

            Column {
                id: columnRoot
                spacing: 0
                width: parent.width

                LabelBody {
                    id: headerLabel
                    objectName: "headerLabel"
                    width: parent.width
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 10
                    bottomPadding: 10
                    text: page.headerText
                }

                // A favorite stored in the other unit says so: its numbers are in that unit.
                LabelBody {
                    objectName: "unitNote"
                    width: parent.width
                    visible: page.unitIndex !== appWindow.indexOfMeasurement
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    bottomPadding: 10
                    text: (page.unitIndex > 0 ? qsTr("Saved in inch") : qsTr("Saved in mm")) + myApp.translation
                }

                HorizontalDivider { }

                Pane {
                    id: pane
                    padding: 0
                    width: parent.width

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right

                        ComboBox {
                            id: controlComboBox
                            objectName: "controlComboBox"
                            Layout.fillWidth: true
                            model: page.controlModel
                            textRole: "name"
                            currentIndex: page.controlIndex
                            contentItem: Text {
                                text: controlComboBox.displayText
                                font.pixelSize: 20
                                font.family: primaryFont.name
                                font.weight: Font.Light
                                color: primaryColor
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                leftPadding: 20
                                rightPadding: 20
                                topPadding: 10
                                bottomPadding: 10
                            }
                            background: Rectangle { color: backgroundColor }
                            // The star follows the control: a favorite of another control is
                            // another call.
                            onCurrentIndexChanged: {
                                if (page.controlIndex !== currentIndex) {
                                    page.controlIndex = currentIndex
                                    if (page.isFavorite) {
                                        page.favoriteInit()
                                    } else {
                                        page.setValues()
                                        page.checkDatabase()
                                    }
                                }
                            }
                        }
                    }
                }

                Pane {
                    id: cyclePane
                    objectName: "cyclePane"
                    padding: 0
                    width: parent.width
                    visible: page.callBoxVisible

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right

                        Rectangle {
                            id: cycleRect
                            objectName: "cycleRect"
                            Layout.fillWidth: true
                            implicitHeight: cycleText.implicitHeight + 35
                            color: "white"

                            Item {
                                width: 24
                                height: 24
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: 3

                                Image {
                                    id: imageAspectRatio
                                    anchors.fill: parent
                                    source: "qrc:/images/aspect_ratio.png"
                                    fillMode: Image.PreserveAspectFit
                                    visible: false
                                }
                                ColorOverlay {
                                    objectName: "colorOverlayAspectRatio"
                                    anchors.fill: imageAspectRatio
                                    source: imageAspectRatio
                                    color: primaryColor
                                }
                            }

                            TextEdit {
                                id: cycleText
                                objectName: "cycleText"
                                width: parent.width
                                anchors.centerIn: parent
                                readOnly: true
                                text: page.noControlText
                                font.pixelSize: 18
                                font.family: primaryFont.name
                                font.weight: Font.Light
                                color: page.controlIndex === -1 ? warningColor : primaryColor
                                horizontalAlignment: TextEdit.AlignHCenter
                                verticalAlignment: TextEdit.AlignVCenter
                                wrapMode: TextEdit.WordWrap
                                leftPadding: 20
                                rightPadding: 20
                                topPadding: 10
                                bottomPadding: 10
                            }

                            MouseArea {
                                id: cycleMouseArea
                                anchors.fill: parent
                                onClicked: page.showFullScreen()
                            }
                        }
                    }
                }

                // The product's own panes (notes, tool-offset entry, Heidenhain rows, results).
                Column {
                    id: productContent
                    width: parent.width
                    spacing: 0
                }
            }
        }
    }

    FloatingActionButton {
        id: buttonShare
        objectName: "buttonShare"
        imageSource: "qrc:/images/share.png"
        backgroundColor: vandrelMagenta
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onClicked: page.share()
    }

    ButtonFavorite {
        id: buttonAddFavorites
        objectName: "buttonAddFavorites"
        imageSource: "qrc:/images/star.png"
        backgroundColor: favorite ? marketingGreen : primaryColor
        visible: !page.isFavorite
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onClicked: page.toggleFavorite()
    }

    FavoritePopup {
        id: popupInsertFavorite
        objectName: "popupInsertFavorite"
        pane.objectName: "popupPane"
        column.objectName: "contentColumn"
        nameField.objectName: "popupTextField"
        cancelButtonName: "popupButtonCancel"
        confirmButtonName: "popupButtonOk"
        property string favoriteName: ""
        title: qsTr("Enter a name:") + myApp.translation
        nameFieldVisible: true
        // Without a count, a name without a number.
        nameField.placeholderText: (page.storedFavorites >= 0 ? qsTr("Favorite %1").arg(page.storedFavorites + 1)
                                                              : qsTr("Favorite %1").arg("").trim())
                                   + myApp.translation
        confirmText: qsTr("Ok") + myApp.translation
        confirmColor: marketingGreen
        onConfirmed: page.insertIntoDatabase()
    }

    FavoritePopup {
        id: popupRemoveFavorite
        objectName: "popupRemoveFavorite"
        pane.objectName: "popupRemovePane"
        column.objectName: "contentColumnPopupRemove"
        title: qsTr("Entry found in database.") + myApp.translation
        confirmText: qsTr("Delete") + myApp.translation
        confirmColor: primaryColor
        onConfirmed: {
            page.removeFromDatabase()
            popupRemoveFavorite.close()
        }
    }
}
