import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The privacy statement, opened from the about page.
InfoPageFrame {
    id: page
    objectName: "PrivacyPage"

    pageName: "PrivacyPage"
    property string titleName: "Privacy"

    columnSpacing: 8
    bottomMargin: 20
    showScrollIndicator: false

    LegalPageHeader { text: qsTr("Privacy") + myApp.translation }

    LabelBody {
        Layout.topMargin: 10
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: qsTr("Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.")
              + myApp.translation
    }

    LabelBody {
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.bottomMargin: 20
        text: qsTr("What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.")
              + myApp.translation
    }
}
