import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The favorites destination: a page stack whose first page lists the stored favorites; a reopened
// favorite and its full-screen call lie on top of it.
Page {
    id: navPage
    objectName: "Favorites"

    property int myIndex: index
    property string pageName: "Favorites"
    property alias depth: navPane.depth

    function init() {
        console.log("Init done from " + pageName)
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    function goBack() {
        navPane.popOnePage()
    }

    Component.onDestruction: cleanup()

    StackView {
        id: navPane
        objectName: "favoritesNavPane"
        anchors.fill: parent
        focus: true
        initialItem: favoritesPageComponent

        // The loader that made a page on top of the list, found by the page's name.
        function loaderOfPage(name) {
            if (name === "CycleCallPage")
                return loaderFavoriteCycleCallPage
            return null
        }

        function popOnePage() {
            if (navPane.depth <= 1)
                return
            var page = navPane.pop()
            var name = page ? page.pageName : ""
            var loader = loaderOfPage(name)
            if (loader)
                loader.active = false
            if (name === "CycleCallPage") {
                appWindow.hideTitleBar = false
                appWindow.hideBottomBar = false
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

        Page {
            id: favoritesPage
            objectName: "favoritesPage"
            property string pageName: "FavoritesPage"
            Material.background: backgroundColor

            function init() {
                console.log("Init done from " + pageName)
            }

            Component.onCompleted: init()

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 20
                spacing: 10

                LabelSubheading {
                    Layout.topMargin: 20
                    text: qsTr("Favorites") + myApp.translation
                }

                LabelBody {
                    text: qsTr("Keep a macro call with the star button of its page; your favorites are listed here.")
                          + myApp.translation
                }
            }
        }
    }
}
