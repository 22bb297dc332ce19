import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The about destination: a page stack whose first page tells about the application; the terms of
// use and the privacy statement open on top of it. Created afresh each time it is shown.
Page {
    id: navPage
    objectName: "About"

    property int myIndex: index
    property string pageName: "AboutGUI"
    property alias depth: navPaneAbout.depth

    function init() {
        console.log("Init done from " + pageName)
        var first = navPaneAbout.get(0)
        if (first)
            first.init()
    }

    function cleanup() {
        console.log("Cleanup done from " + pageName)
    }

    // Takes the top page off the stack and destroys it through its loader.
    function goBack() {
        if (navPaneAbout.depth <= 1)
            return
        var page = navPaneAbout.pop()
        var loader = navPaneAbout.loaderOfPage(page ? page.pageName : "")
        if (loader)
            loader.active = false
    }

    Component.onDestruction: cleanup()

    StackView {
        id: navPaneAbout
        objectName: "navPaneAbout"
        anchors.fill: parent
        focus: true
        initialItem: aboutPageComponent

        function loaderOfPage(name) {
            return null
        }
    }

    Component {
        id: aboutPageComponent

        Page {
            id: page
            objectName: "aboutPage"
            property string pageName: "About"
            focus: true
            Material.background: backgroundColor

            function init() {
                console.log("Init done from " + pageName)
            }

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 20
                spacing: 10

                LabelSubheading {
                    Layout.topMargin: 20
                    text: "tarnwick"
                }

                LabelBody {
                    objectName: "versionLabel"
                    text: qsTr("Version %1 (build %2)").arg(myApp.getVersionString()).arg(myApp.getBuildNumber())
                          + myApp.translation
                }
            }
        }
    }
}
