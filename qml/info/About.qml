import QtQuick 2.15
import QtQuick.Controls 2.15
import "HostStack.js" as HostStack

// The about destination: a page stack whose first page tells about the application; the terms of
// use and the privacy statement open on top of it. Created afresh each time it is shown.
LoggedPage {
    id: navPage
    objectName: "About"

    property int myIndex: index
    pageName: "AboutGUI"
    property alias depth: navPaneAbout.depth

    function init() {
        logInit()
        navPaneAbout.initialItem.init()
    }

    function goBack() {
        navPaneAbout.popOnePage()
    }

    StackView {
        id: navPaneAbout
        objectName: "navPaneAbout"
        anchors.fill: parent
        focus: true
        initialItem: AboutPage { }

        // A pushed page lives exactly while it is on the stack: its loader is switched on to push
        // it and off when it is taken off again.
        function pushTermsOfUsePage() {
            HostStack.pushLoader(navPaneAbout, loaderTermsOfUsePage)
        }

        function pushPrivacyPage() {
            HostStack.pushLoader(navPaneAbout, loaderPrivacyPage)
        }

        function popOnePage() {
            HostStack.popOnePage(navPaneAbout, [
                { name: "TermsOfUsePage", loader: loaderTermsOfUsePage },
                { name: "PrivacyPage", loader: loaderPrivacyPage }
            ], navPage, appWindow, null)
        }

        Loader {
            id: loaderTermsOfUsePage
            objectName: "loaderTermsOfUsePage"
            active: false
            visible: false
            source: "TermsOfUsePage.qml"
            onLoaded: item.init()
        }

        Loader {
            id: loaderPrivacyPage
            objectName: "loaderPrivacyPage"
            active: false
            visible: false
            source: "PrivacyPage.qml"
            onLoaded: item.init()
        }
    }
}
