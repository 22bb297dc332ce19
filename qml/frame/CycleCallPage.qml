import QtQuick 2.15
import QtQuick.Window 2.15

// Full-screen view of one call text, its lines along the long side of the page: turned by a
// quarter while the window is taller than wide, upright while it is wider than tall. A tap
// anywhere goes back to the page below.
Rectangle {
    id: page

    property string pageName: "CycleCallPage"
    property string titleName: "CycleCallFullscreen"
    property alias text: textCycle.text
    readonly property bool turned: Window.height > Window.width

    Text {
        id: textCycle
        objectName: "textCycle"
        width: page.turned ? page.height : page.width
        anchors.centerIn: parent
        rotation: page.turned ? 90 : 0
        leftPadding: 16
        rightPadding: 16
        topPadding: 10
        bottomPadding: Qt.platform.os === "ios" && Screen.height === 812 ? 44 : 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: primaryColor
        font.family: primaryFont.name
        font.pixelSize: 28
        font.weight: Font.Light
    }

    MouseArea {
        anchors.fill: parent
        onClicked: goBack()
    }
}
