import QtQuick 2.15
import QtQuick.Controls 2.15

// What a list over the database says in place of its rows: that the database is locked by another
// program or cannot be opened (the readFailure of its model: 1 locked, 2 cannot be opened), else,
// while the list has no rows, `emptyText`. Visible exactly while it has something to say
// (`showing`); a page that shows the list only at times binds `visible` to both. While it shows
// that the database is locked, the list tries to read it again now and then, and fills by itself
// once the other program has let go. Given the list's `view`, it keeps the list's place: when a
// read that fails takes the rows, the rows come back with the row then at the top at the top again.
Label {
    id: notice

    // favoritesModel or machineModel.
    property var listModel: null
    // Rows the list shows.
    property int count: 0
    property string emptyText: ""
    // Put before the failure texts: the empty text of a page may begin with space of its own.
    property string failurePrefix: ""
    // The ListView over `listModel` whose place is kept, or null.
    property ListView view: null

    readonly property int failure: listModel ? listModel.readFailure : 0
    readonly property bool showing: failure !== 0 || count === 0

    visible: showing
    textFormat: Text.PlainText
    text: failure === 1 ? failurePrefix + qsTr("The database is locked by another program") + myApp.translation
        : failure !== 0 ? failurePrefix + qsTr("The database cannot be opened") + myApp.translation
        : emptyText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    font.family: primaryFont.name
    font.italic: true
    font.bold: true
    font.pixelSize: 14
    // Read as body text is, at full contrast with the page.
    color: primaryColor

    // The row at the view's top before the model's latest reset, and the one before a reset that
    // a failed read made (-1: none), to be brought back once the rows are read again.
    property int topRow: -1
    property int lostTopRow: -1

    Connections {
        target: notice.view ? notice.listModel : null
        function onModelAboutToBeReset() {
            notice.topRow = notice.view.count > 0 ? notice.view.indexAt(0, notice.view.contentY) : -1
        }
        function onModelReset() {
            if (notice.listModel.readFailure !== 0) {
                if (notice.topRow >= 0)
                    notice.lostTopRow = notice.topRow
                return
            }
            var row = notice.lostTopRow
            notice.lostTopRow = -1
            // once the view has made the rows of the reset
            if (row > 0)
                Qt.callLater(function () {
                    if (notice.view && notice.view.count > 0)
                        notice.view.positionViewAtIndex(Math.min(row, notice.view.count - 1), ListView.Beginning)
                })
        }
    }

    Timer {
        objectName: "lockRetry"
        interval: 1000
        repeat: true
        running: notice.visible && notice.failure === 1
        onTriggered: notice.listModel.retryRead()
    }
}
