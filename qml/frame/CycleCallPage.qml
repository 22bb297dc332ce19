import QtQuick 2.15
import QtQuick.Window 2.15

// Full-screen view of one call text, turned so that its lines run along the long side of the
// page. A tap anywhere goes back to the page below.
Rectangle {
    id: page

    property string pageName: "CycleCallPage"
    property string titleName: "CycleCallFullscreen"
    property alias text: textCycle.text

    Text {
        id: textCycle
        objectName: "textCycle"
        width: page.height
        anchors.centerIn: parent
        rotation: 90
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
