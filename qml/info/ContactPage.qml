import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import "ContactMail.js" as ContactMail
import "MakerLinks.js" as MakerLinks
import "TextRules.js" as TextRules

// The contact destination: composes a mail to the maker and hands it to the mail program. Nothing
// is sent or kept here; the page is created afresh each time it is shown.
InfoPageFrame {
    id: page
    objectName: "ContactPage"

    property int myIndex: index
    pageName: "ContactPage"
    // Recipient and encoded subject of the mail, set when a request kind is chosen.
    property string mailToUser: ""
    // What the e-mail field accepts as an address.
    readonly property var patternEmail: ContactMail.emailPattern
    readonly property var recipients: [MakerLinks.salesMail, MakerLinks.serviceMail, MakerLinks.infoMail,
                                       MakerLinks.appMail]
    readonly property var requestModel: [
        { name: qsTr("Product information") + myApp.translation },
        { name: qsTr("Service request") + myApp.translation },
        { name: qsTr("General Issues") + myApp.translation },
        { name: qsTr("This App") + myApp.translation }
    ]

    Material.accent: primaryColor
    bottomMargin: 40

    function chooseRequest(index) {
        if (index < 0 || index > 3)
            return
        var subject = index === 3 ? ContactMail.appSubject : requestModel[index].name
        mailToUser = ContactMail.addressPart(recipients[index], subject)
    }

    function checkMessage(check) {
        switch (check) {
        case 0: return qsTr("Entry missing: Please select a request from the box")
        case 1: return qsTr("Entry missing: Please enter your name into the field")
        case 2: return qsTr("Entry missing: Please enter your last name into the field")
        case 3: return qsTr("Entry missing: Please enter your email address into the field")
        default: return qsTr("Invalid email address: Please enter your correct address into the field")
        }
    }

    function send() {
        var check = ContactMail.failedCheck(comboBoxRequest.currentIndex, textFieldFirstName.text,
                                            textFieldLastName.text, textFieldEMail.text)
        if (check >= 0) {
            // the band never lies over the box or field it names
            var named = [comboBoxRequest, textFieldFirstName, textFieldLastName, textFieldEMail]
            appWindow.showError(checkMessage(check), named[Math.min(check, named.length - 1)])
            return
        }
        var link = ContactMail.mailLink(mailToUser, textFieldFirstName.text, textFieldLastName.text,
                                        textFieldCompany.text, textFieldCountry.text, textFieldCity.text,
                                        textFieldEMail.text, textAreaMessage.text)
        if (!Qt.openUrlExternally(link))
            appWindow.showError(qsTr("No mail program could open the message. Please write to %1")
                                .arg(recipients[comboBoxRequest.currentIndex]))
    }

    component FormLabel: LabelBody {
        Layout.preferredWidth: 200
        Layout.alignment: Qt.AlignVCenter
    }

    component FormField: UserTextField {
        Layout.fillWidth: true
        Layout.preferredWidth: 300
        selectByMouse: true
        font.family: primaryFont.name
        onEditingFinished: focus = false
    }

    component FormRow: RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
    }

    ListPageHeader {
        Layout.fillWidth: true
        iconSource: "qrc:/images/x48/contact@4x.png"
        iconObjectName: "imageContact"
        title: qsTr("Contact") + myApp.translation
        titleObjectName: "contactTitle"
    }

    FormRow {
        Layout.topMargin: 6
        FormLabel { text: qsTr("Your request*: ") + myApp.translation }
        LazyComboBox {
            id: comboBoxRequest
            objectName: "comboBoxRequest"
            Layout.fillWidth: true
            Layout.preferredWidth: 300
            Material.accent: vandrelMagenta
            model: page.requestModel
            textRole: "name"
            currentIndex: -1
            displayText: currentIndex < 0 ? qsTr("Please select...") + myApp.translation : currentText
            popupMinimumWidth: 240
            // A long request takes a smaller font instead of being cut at the box's edge. The box
            // asks for the size of the request at full size, not at the size it is shrunk to fit.
            contentItem: Item {
                implicitWidth: requestWidth.advanceWidth + requestText.leftPadding + requestText.rightPadding
                implicitHeight: requestWidth.height

                Text {
                    id: requestText
                    objectName: "comboBoxRequestText"
                    anchors.fill: parent
                    leftPadding: 12
                    rightPadding: 1
                    text: comboBoxRequest.displayText
                    font.family: primaryFont.name
                    font.pixelSize: Math.max(10, Math.min(16, Math.floor(16 * (width - leftPadding - rightPadding)
                                                                         / Math.max(1, requestWidth.advanceWidth))))
                    color: comboBoxRequest.Material.foreground
                    verticalAlignment: Text.AlignVCenter
                }

                TextMetrics {
                    id: requestWidth
                    font.family: primaryFont.name
                    font.pixelSize: 16
                    text: comboBoxRequest.displayText
                }
            }
            onCurrentIndexChanged: page.chooseRequest(currentIndex)
        }
    }
    FormRow {
        FormLabel { text: qsTr("First name*: ") + myApp.translation }
        FormField { id: textFieldFirstName; objectName: "textFieldFirstName" }
    }
    FormRow {
        FormLabel { text: qsTr("Last name*: ") + myApp.translation }
        FormField { id: textFieldLastName; objectName: "textFieldLastName" }
    }
    FormRow {
        FormLabel { text: qsTr("Company: ") + myApp.translation }
        FormField { id: textFieldCompany; objectName: "textFieldCompany" }
    }
    FormRow {
        FormLabel { text: qsTr("Country: ") + myApp.translation }
        FormField { id: textFieldCountry; objectName: "textFieldCountry" }
    }
    FormRow {
        FormLabel { text: qsTr("City: ") + myApp.translation }
        FormField { id: textFieldCity; objectName: "textFieldCity" }
    }
    FormRow {
        FormLabel { text: qsTr("E-mail*: ") + myApp.translation }
        FormField {
            id: textFieldEMail
            objectName: "textFieldEMail"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            validator: RegularExpressionValidator { regularExpression: page.patternEmail }
        }
    }

    LabelBody {
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: qsTr("Your message: ") + myApp.translation
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.preferredHeight: 200
        color: "white"
        border.width: 1
        border.color: "darkgrey"

        ScrollView {
            id: messageScroll
            anchors.fill: parent
            anchors.margins: 6
            clip: true

            TextArea {
                id: textAreaMessage
                objectName: "textAreaMessage"
                width: messageScroll.availableWidth
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                hoverEnabled: false
                font.family: primaryFont.name
                background: null
                onTextChanged: TextRules.repairText(textAreaMessage)
            }
        }
    }

    InfoButton {
        id: buttonSend
        objectName: "buttonSend"
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 20
        Layout.topMargin: 10
        leftPadding: 30
        rightPadding: 30
        fontWeight: Font.Medium
        text: qsTr("Send") + myApp.translation
        onClicked: page.send()
    }
}
