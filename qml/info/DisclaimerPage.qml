import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Shown at the first start until the user accepts the terms of use; there is no way to decline.
InfoPageFrame {
    id: page
    objectName: "DisclaimerPage"

    pageName: "DisclaimerPage"
    property string titleName: "Disclaimer"

    columnSpacing: 8

    LegalPageHeader { text: qsTr("Terms of Use") + myApp.translation }

    TermsOfUseText { }

    LabelBody {
        objectName: "privacySentence"
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: page.bottomClearance
        text: qsTr("Merely opening and using this app does not collect any personal data.") + myApp.translation
    }

    InfoButton {
        id: buttonDisclaimerAccept
        objectName: "buttonDisclaimerAccept"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 20
        Layout.bottomMargin: page.bottomClearance
        text: qsTr("Accept") + myApp.translation
        onClicked: appWindow.disclaimerAccepted()
    }
}
