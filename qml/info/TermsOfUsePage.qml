import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "MakerLinks.js" as MakerLinks

// The terms of use, opened from the about page, with a link to the maker's terms of sale.
InfoPageFrame {
    id: page
    objectName: "TermsOfUsePage"

    pageName: "TermsOfUsePage"
    property string titleName: "Terms of use"

    columnSpacing: 8
    bottomMargin: 20

    LegalPageHeader { text: qsTr("Terms of Use") + myApp.translation }

    TermsOfUseText { }

    LabelBody {
        objectName: "termsOfSaleSentence"
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: 20
        textFormat: Text.RichText
        text: qsTr("The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found <a href=\"terms\">here</a>.")
              + myApp.translation
        // The document's address is fixed here, whatever target a translation gives the link.
        onLinkActivated: Qt.openUrlExternally(MakerLinks.termsOfSale)
    }
}
