import QtQuick 2.15
import QtQuick.Window 2.15

// The maker's logo as the title bar and the drawer show it: fitted into 100 x 26, decoded at
// that size (the picture is drawn several times larger) so that it is neither kept nor scaled
// down in the frame at its full size.
Item {
    width: 100
    height: 26

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(parent.width * Screen.devicePixelRatio, parent.height * Screen.devicePixelRatio)
        source: "qrc:/images/background/logo_Vandrel.png"
    }
}
