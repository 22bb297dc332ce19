import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Controls.Material 2.2

// Tool-setting workflow: choice of the product series. It stores nothing; the series only
// decides which variant of the tool page the host opens.
LoggedPage {
    id: page

    pageName: "ProductSelectionPage"
    property string titleName: qsTr("Product selection") + myApp.translation

    // The series names are product names and stay untranslated.
    property var productsModel: [
        { name: "Velt-1D (Ostrel, Ferrin)", source: "qrc:/images/products/velt1D.png" },
        { name: "Velt-3D (Halvik, Dunmore)", source: "qrc:/images/products/velt3D.png" }
    ]

    Material.background: backgroundColor

    function chooseProduct(row) {
        if (row === 0)
            navPane.pushZProbeToolSelectionPage()
        else if (row === 1)
            navPane.pushZProbe3DToolSelectionPage()
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.OvershootBounds

        Pane {
            id: root
            anchors.fill: parent
            padding: 0

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                LabelBody {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Please select the product:") + myApp.translation
                    horizontalAlignment: Qt.AlignHCenter
                    wrapMode: Text.WordWrap
                    topPadding: 20
                    bottomPadding: 20
                    leftPadding: 10
                    rightPadding: 10
                }

                ButtonListView {
                    id: buttonListProducts
                    objectName: "buttonListProducts"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: qsTr("Products") + myApp.translation
                    isActive: true
                    visibleBorderBottom: !isActive
                }
                SelectionListPane {
                    id: paneProductsList
                    objectName: "paneProductsList"
                    expanded: buttonListProducts.isActive
                    duration: 400
                    model: page.productsModel
                    textRole: "name"
                    pictureRole: "source"
                    pictureSize: 64
                    textPixelSize: 18
                    onEntryClicked: page.chooseProduct(row)
                }
            }
        }
    }
}
