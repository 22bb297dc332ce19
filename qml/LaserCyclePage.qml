import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import Vandrel.Settings 1.0
import "CallText.js" as CallText
import "LaserCalls.js" as LaserCalls

// Last page of the laser workflow: the measuring-macro call for the chosen control, built from
// the tool in `toolLaser` (workflow mode, entered through init()) or from a stored favorite
// (favorite mode, entered through favoriteInit()).
Page {
    id: page
    objectName: "laserCyclePage"
    focus: true
    Material.background: backgroundColor

    property SettingsData settings: dataManager.settingsData()
    property string pageName: "CyclePage"
    property string titleName: qsTr("Macro call") + myApp.translation
    readonly property var pattern: /^[1-9]{1}[0-9]{0,3}$/
    // the default control moved from the list of all controls into the laser list (no Fagor)
    property int settingsControlIndex: settings.defaultControl - 1
    property int controlIndex: (settings.enableDefaultControl || settings.enableDefaultMachine)
                               ? (settings.defaultControl >= 1 ? settingsControlIndex : settings.defaultControl)
                               : toolLaser.getControlIndex()
    property int toolID: toolLaser.getNr() + toolLaser.getMeasurementNr()
    property real magicNumber: LaserCalls.magicNumber
    property real defaultFactor: LaserCalls.defaultFactor(appWindow.indexOfMeasurement)
    property real radius: toolLaser.getRadius()
    property real cornerRadius: toolLaser.getCornerRadius()
    property real lOffs: LaserCalls.lengthOffset(toolID, radius, cornerRadius, cylinderHeight, defaultFactor)
    property real rOffs: LaserCalls.radiusOffset(toolID, radius, cornerRadius, defaultFactor)
    property int numberCuttingEdges: toolLaser.getNumberCuttingEdges()
    property real wearToleranceL: LaserCalls.wearLengthTolerance(toolID, toolLaser.getWearToleranceL())
    property real wearToleranceR: toolLaser.getWearToleranceR()
    property real breakageToleranceL: LaserCalls.breakageLengthTolerance(toolID, toolLaser.getBreakageToleranceL())
    property real breakageToleranceR: LaserCalls.breakageRadiusTolerance(numberCuttingEdges,
                                                                          toolLaser.getBreakageToleranceR())
    property real cylinderHeight: toolLaser.getCylinderHeight()
    property int measuringMode: LaserCalls.measuringMode(toolID)
    property int measuringScope: LaserCalls.measuringScope(toolID)
    property int cycleNrHeidenhain: 0
    property int cycleNr: 0
    property bool isFavorite: false
    property int hCode: toolLaser.getHCode()
    property int dCode: toolLaser.getDCode()
    property bool hdAvailable: toolLaser.parameterHDAvailable()
    property bool noOptionalHDParams: false

    // true while the page shows a call of the current control (not the initial warning)
    property bool callWritten: false
    readonly property string noControlText: "You haven't select a default control in settings!"

    function init() {
        console.log("Init done from " + pageName)
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        console.log("H: " + hCode)
        console.log("D: " + dCode)
        logToolValues()
        setValues()
        checkDatabase()
    }

    function favoriteInit() {
        setValues()
        console.log("Tool ID: " + toolID)
        console.log("Control: " + controlIndex)
        logToolValues()
    }

    function logToolValues() {
        console.log("R: " + radius + " EdgeR: " + cornerRadius + " WearL: " + wearToleranceL
                    + " WearR: " + wearToleranceR + " CUT: " + numberCuttingEdges
                    + " BreakR: " + breakageToleranceR + " BreakL: " + breakageToleranceL
                    + " LOFFS: " + lOffs + " ROFFS: " + rOffs)
    }

    function callParameters() {
        return {
            toolID: toolID, hCode: hCode, dCode: dCode, radius: radius, cornerRadius: cornerRadius,
            cylinderHeight: cylinderHeight, numberCuttingEdges: numberCuttingEdges,
            wearToleranceL: wearToleranceL, wearToleranceR: wearToleranceR,
            breakageToleranceL: breakageToleranceL, breakageToleranceR: breakageToleranceR,
            lOffs: lOffs, rOffs: rOffs, measuringMode: measuringMode, measuringScope: measuringScope,
            inch: appWindow.indexOfMeasurement > 0
        }
    }

    // Rebuilds the call for `controlIndex` and `toolID`. A control outside the list or an
    // identifier without a macro leaves the text as it was.
    function setValues() {
        if (controlIndex === LaserCalls.heidenhain) {
            cycleNrHeidenhain = LaserCalls.heidenhainCycleNumber(toolID)
            modelHeidenhain.clear()
            fillListHeidenhain()
            fillListToolTable()
            callWritten = true
            return
        }
        if (LaserCalls.isFanucFamily(controlIndex))
            cycleNr = LaserCalls.fanucCycleNumber(controlIndex)
        var text = LaserCalls.callText(controlIndex, callParameters())
        callWritten = text !== ""
        if (callWritten)
            cycleText.text = text
    }

    function appendRows(model, rows) {
        for (var i = 0; i < rows.length; ++i)
            model.append({ "text": rows[i] })
    }

    function modelRows(model) {
        var rows = []
        for (var i = 0; i < model.count; ++i)
            rows.push(model.get(i).text)
        return rows
    }

    function fillListHeidenhain() {
        appendRows(modelHeidenhain, LaserCalls.heidenhainProbeRows(callParameters()))
    }

    function fillListToolTable() {
        modelToolTable.clear()
        appendRows(modelToolTable, LaserCalls.heidenhainToolTableRows(callParameters()))
    }

    // The rows of one model joined for sharing.
    function modelToHeidenhainString(model) {
        return CallText.heidenhainShareBlock(modelRows(model))
    }

    // The text stored with a Heidenhain favorite.
    function convertModelToString(model, modelT) {
        return CallText.heidenhainStoredText(modelRows(model), modelRows(modelT))
    }

    function checkDatabase() {
        var found = database.searchContent(0, toolID, radius, cornerRadius, wearToleranceR, wearToleranceL,
                                           numberCuttingEdges, breakageToleranceR, breakageToleranceL,
                                           cylinderHeight, 0, 0, hCode, dCode)
        buttonAddFavorites.favorite = found
        return found
    }

    function removeFromDatabase() {
        if (database.removeFavoriteRecord(database.getFavoriteID())) {
            appWindow.showSuccessful(qsTr("Favorite removed") + myApp.translation)
            favoritesModel.updateModel()
            buttonAddFavorites.favorite = false
        } else {
            appWindow.showError("DataBase remove error")
        }
    }

    function insertIntoDatabase() {
        var call = controlIndex === LaserCalls.heidenhain
                ? convertModelToString(modelHeidenhain, modelToolTable) : cycleText.text
        var nameField = popupInsertFavorite.nameField
        popupInsertFavorite.favoriteName = nameField.text !== "" ? nameField.text : nameField.placeholderText
        var stored = database.insertIntoFavoriteTable(0, "Raylance", toolID, toolLaser.getName(),
                                                      controlComboBox.currentText, controlIndex,
                                                      radius, cornerRadius, wearToleranceR, wearToleranceL,
                                                      numberCuttingEdges, breakageToleranceR, breakageToleranceL,
                                                      cylinderHeight, 0, 0, hCode, dCode, call,
                                                      popupInsertFavorite.favoriteName, true)
        if (stored) {
            appWindow.showSuccessful(qsTr("Favorite saved") + myApp.translation)
            favoritesModel.updateModel()
            buttonAddFavorites.favorite = true
        } else {
            appWindow.showError("DataBase insert error")
        }
        popupInsertFavorite.close()
    }

    // Share and favorite need a call: with no control chosen the page shows only its warning.
    function refuseWithoutCall() {
        if (callWritten)
            return false
        appWindow.showToast(controlIndex < 0 ? qsTr("Please select a control first!") + myApp.translation
                                             : qsTr("There is no macro call for this tool.") + myApp.translation)
        return true
    }

    function share() {
        if (refuseWithoutCall())
            return
        if (controlIndex === LaserCalls.heidenhain) {
            shareUtil.share("", modelToHeidenhainString(modelHeidenhain) + "\n\n"
                            + modelToHeidenhainString(modelToolTable))
        } else if (controlIndex !== LaserCalls.siemens && controlIndex !== LaserCalls.okuma && hCode === 0) {
            appWindow.showToast(qsTr("Please enter a correct value into the 'tool offset number length' field")
                                + myApp.translation)
            return
        } else {
            shareUtil.share("", cycleText.text)
        }
        // the desktop share puts the text on the clipboard
        if (Qt.platform.os === "windows" || Qt.platform.os === "osx" || Qt.platform.os === "linux")
            appWindow.showToast(qsTr("Copied to clipboard") + myApp.translation)
    }

    function toggleFavorite() {
        if (refuseWithoutCall())
            return
        if (checkDatabase())
            popupRemoveFavorite.open()
        else
            popupInsertFavorite.open()
    }

    function showFullScreen() {
        resetFocus()
        appWindow.hideBottomBar = true
        var loader = isFavorite ? loaderFavoriteCycleCallPage : loaderLaserCycleCallPage
        loader.active = true
        loader.item.text = cycleText.text
    }

    function resetFocus() {
        textFieldH.focus = false
        textFieldD.focus = false
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
        if (!isFavorite)
            toolLaser.setDefaults()
    }

    ListModel { id: modelHeidenhain }
    ListModel { id: modelToolTable }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds
        bottomMargin: 80
        ScrollIndicator.vertical: ScrollIndicator { }

        Pane {
            id: root
            padding: 0
            width: flickable.width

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
                    text: (LaserCalls.isReferenceTool(toolID)
                           ? qsTr("Macro call for \n%1").arg(myApp.getToolName(toolID))
                           : qsTr("Macro call for \n%1, %2").arg(myApp.getMeasurementName(toolID))
                                                            .arg(myApp.getToolName(toolID)))
                          + myApp.translation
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
                            model: appWindow.controlModelLaser
                            textRole: "name"
                            currentIndex: controlIndex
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
                            onCurrentIndexChanged: {
                                if (controlIndex !== currentIndex) {
                                    controlIndex = currentIndex
                                    if (isFavorite)
                                        favoriteInit()
                                    else
                                        setValues()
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
                    visible: controlIndex !== LaserCalls.heidenhain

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
                                color: controlIndex === -1 ? warningColor : primaryColor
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
                                onClicked: showFullScreen()
                            }
                        }
                    }
                }

                Pane {
                    id: paneInfo
                    objectName: "paneInfo"
                    leftPadding: 20
                    rightPadding: 20
                    width: parent.width
                    visible: controlIndex !== LaserCalls.heidenhain && controlIndex !== LaserCalls.siemens
                             && !hdAvailable

                    RowLayout {
                        id: rowInfo
                        objectName: "rowInfo"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        visible: controlIndex === LaserCalls.okuma ? !noOptionalHDParams : !hdAvailable

                        Rectangle {
                            objectName: "warnIcon"
                            width: 24
                            height: 24
                            color: "transparent"
                            visible: controlIndex !== LaserCalls.okuma && hCode === 0

                            Image {
                                id: imageWarn
                                anchors.fill: parent
                                source: "qrc:/images/x48/warn.png"
                                fillMode: Image.PreserveAspectFit
                                visible: false
                            }
                            ColorOverlay {
                                anchors.fill: imageWarn
                                source: imageWarn
                                color: Material.color(Material.Red, Material.Shade800)
                            }
                        }

                        LabelBody {
                            id: labelInfo
                            objectName: "labelInfo"
                            Layout.fillWidth: true
                            font.pixelSize: 15
                            wrapMode: Text.WordWrap
                            property string okumaText: qsTr("Optional, you can enter your tool offset numbers:")
                                                       + myApp.translation
                            property string fanucText: (hCode === 0 ? qsTr("Please enter your tool offset numbers:")
                                                                    : qsTr("Tool offset numbers:"))
                                                       + myApp.translation
                            text: controlIndex === LaserCalls.okuma ? okumaText : fanucText
                        }
                    }
                }

                Pane {
                    id: paneInputHD
                    objectName: "paneInputHD"
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 0
                    width: parent.width
                    visible: paneInfo.visible

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        visible: rowInfo.visible

                        RowLayout {
                            id: inputH
                            Layout.fillWidth: true

                            LabelBody {
                                text: qsTr("Tool offset length:") + myApp.translation
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                                Layout.preferredWidth: 4
                            }
                            Pane {
                                padding: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Material.accent: primaryColor

                                TextField {
                                    id: textFieldH
                                    objectName: "textFieldH"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    validator: RegularExpressionValidator { regularExpression: page.pattern }
                                    selectByMouse: true
                                    inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
                                    font.pixelSize: 15
                                    font.family: primaryFont.name
                                    font.weight: Font.Light
                                    placeholderText: isFavorite ? (hCode === 0 ? "*" : String(hCode)) : ""
                                    onTextChanged: {
                                        hCode = myApp.toInt(textFieldH.text)
                                        // D follows H only while the D field is empty
                                        dCode = myApp.toInt(CallText.offsetSourceD(textFieldH.text, textFieldD.text))
                                        textFieldD.placeholderText = textFieldH.text
                                        setValues()
                                    }
                                    onEditingFinished: focus = false
                                }
                            }
                        }

                        RowLayout {
                            id: inputD
                            Layout.fillWidth: true

                            LabelBody {
                                text: qsTr("Tool offset radius:") + myApp.translation
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                                Layout.preferredWidth: 4
                            }
                            Pane {
                                padding: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Material.accent: primaryColor

                                TextField {
                                    id: textFieldD
                                    objectName: "textFieldD"
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    validator: RegularExpressionValidator { regularExpression: page.pattern }
                                    selectByMouse: true
                                    inputMethodHints: Qt.platform.os === "ios" ? Qt.ImhPreferNumbers : Qt.ImhNone
                                    font.pixelSize: 15
                                    font.family: primaryFont.name
                                    font.weight: Font.Light
                                    placeholderText: isFavorite ? (dCode === 0 ? "*" : String(dCode)) : ""
                                    onTextChanged: {
                                        dCode = myApp.toInt(CallText.offsetSourceD(textFieldH.text, textFieldD.text))
                                        setValues()
                                    }
                                    onEditingFinished: focus = false
                                }
                            }
                        }
                    }
                }

                Pane {
                    id: paneHeidenhain
                    objectName: "paneHeidenhain"
                    leftPadding: 20
                    rightPadding: 20
                    width: parent.width
                    visible: controlIndex === LaserCalls.heidenhain
                    Material.background: "white"

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right

                        Repeater {
                            model: modelHeidenhain
                            delegate: RowLayout {
                                Layout.fillWidth: true
                                LabelHDH {
                                    text: model.text
                                    color: primaryColor
                                    wrapMode: Text.WordWrap
                                    leftPadding: index !== 0 ? 20 : 0
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                }
                            }
                        }
                    }
                }

                Pane {
                    id: paneToolTable
                    objectName: "paneToolTable"
                    leftPadding: 20
                    rightPadding: 20
                    width: parent.width
                    visible: controlIndex === LaserCalls.heidenhain

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right

                        Repeater {
                            model: modelToolTable
                            delegate: RowLayout {
                                Layout.fillWidth: true
                                LabelBody {
                                    text: model.text
                                    wrapMode: Text.WordWrap
                                    leftPadding: index !== 0 ? 20 : 0
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                }
                            }
                        }
                    }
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
        onClicked: share()
    }

    ButtonFavorite {
        id: buttonAddFavorites
        objectName: "buttonAddFavorites"
        imageSource: "qrc:/images/star.png"
        backgroundColor: favorite ? marketingGreen : primaryColor
        visible: !isFavorite
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onClicked: toggleFavorite()
    }

    FavoritePopup {
        id: popupInsertFavorite
        objectName: "popupInsertFavorite"
        property string favoriteName: ""
        title: qsTr("Enter a name:") + myApp.translation
        nameFieldVisible: true
        // the number goes in before translation: the default name stays in English
        nameField.placeholderText: qsTr("Favorite %1".arg(favoritesModel.rowCount() + 1)) + myApp.translation
        confirmText: qsTr("Ok") + myApp.translation
        confirmColor: marketingGreen
        onConfirmed: insertIntoDatabase()
    }

    FavoritePopup {
        id: popupRemoveFavorite
        objectName: "popupRemoveFavorite"
        title: qsTr("Entry found in database.") + myApp.translation
        confirmText: qsTr("Delete") + myApp.translation
        confirmColor: primaryColor
        onConfirmed: {
            removeFromDatabase()
            popupRemoveFavorite.close()
        }
    }

    Component.onDestruction: cleanup()
}
