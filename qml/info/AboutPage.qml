import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "MakerLinks.js" as MakerLinks

// First page of the about destination: who makes the app, which macro packages it serves, the
// imprint, and the way to the terms of use and the privacy statement. Reaches the destination's
// stack by its id `navPaneAbout`.
InfoPageFrame {
    id: page
    objectName: "AboutPage"

    pageName: "About"

    bottomMargin: bottomClearance

    // An empty product pair: that family's macro package does not serve the control.
    ListModel {
        id: compatibilityModel
        ListElement { controlName: "Brother:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Fagor:"; productNameRY: ""; versionRY: ""; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Fanuc:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Heidenhain:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: ""; versionTP: ""; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Mazak:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Mitsubishi:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Okuma:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
        ListElement { controlName: "Siemens 840D:"; productNameRY: "Raylance:"; versionRY: "V5"; productNameTP: "Touch Probe:"; versionTP: "V3"; productNameVelt1D: "Ostrel/Ferrin:"; versionVelt1D: "V2"; productNameVelt3D: "Halvik/Dunmore:"; versionVelt3D: "V3" }
    }

    component Line: LabelBody {
        leftPadding: 20
        rightPadding: 20
    }

    component SubHeading: Line {
        font.weight: Font.Medium
    }

    component TableText: LabelBody {
        Layout.fillWidth: false
        font.pixelSize: 14
        wrapMode: Text.NoWrap
    }

    ListPageHeader {
        Layout.fillWidth: true
        iconSource: "qrc:/images/x48/info@4x.png"
        title: qsTr("About this App") + myApp.translation
        titleObjectName: "aboutTitle"
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Line {
            topPadding: 6
            font.pixelSize: 16
            font.weight: Font.Medium
            text: "VANDREL tarnwick"
        }
        Line { text: "© Vandrel Messtechnik GmbH 2018" }
        Line {
            objectName: "versionLine"
            text: qsTr("Version: %1").arg(myApp.getVersionString()) + myApp.translation
        }
        Line {
            objectName: "buildLine"
            text: qsTr("Build: %1").arg(myApp.getBuildNumber()) + myApp.translation
        }
        Line {
            topPadding: 10
            text: qsTr("Developer & contact:") + myApp.translation
        }
        Line {
            bottomPadding: 15
            text: "Vandrel Messtechnik GmbH, " + MakerLinks.appMail
        }
    }

    SectionHeading {
        id: labelGeneralInformation
        text: qsTr("General information") + myApp.translation
    }
    Line {
        topPadding: 5
        text: qsTr("This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.")
              + myApp.translation
    }
    Line {
        objectName: "contactLinkSentence"
        topPadding: 5
        bottomPadding: 15
        textFormat: Text.RichText
        text: qsTr("Please use the contact menu or this <a href=\"https://www.example.com\">link</a> to get in touch with us.")
              + myApp.translation
        // The address is fixed here, whatever target a translation gives the link.
        onLinkActivated: Qt.openUrlExternally(MakerLinks.internationalSite)
    }

    SectionHeading {
        id: labelSupportedControls
        text: qsTr("Compatibility") + myApp.translation
    }
    Line {
        topPadding: 6
        text: qsTr("This app is compatible only with these Vandrel measuring-macro packages for milling machines: ")
              + myApp.translation
    }
    Pane {
        Layout.fillWidth: true
        topPadding: 10
        bottomPadding: 15
        leftPadding: 20
        rightPadding: 20

        Column {
            id: compatibilityTable
            width: parent.width

            // The control names stand in a column as wide as the widest of them as it is laid out,
            // the last row's too, and the products and versions right beside it: on a wide screen
            // too, a row reads as one line, and no name wraps. Counted from the rows made, so the
            // width is taken again as each row comes.
            readonly property real controlColumnWidth: {
                var widest = 0
                for (var i = 0; i < compatibilityRows.rowsMade; ++i) {
                    var row = compatibilityRows.itemAt(i)
                    if (row)
                        widest = Math.max(widest, row.nameWidth)
                }
                return Math.ceil(widest)
            }

            Repeater {
                id: compatibilityRows
                objectName: "compatibilityRows"
                model: compatibilityModel

                property int rowsMade: 0
                onItemAdded: ++rowsMade
                onItemRemoved: --rowsMade

                Column {
                    width: parent.width
                    // The name's width on one line.
                    readonly property real nameWidth: controlName.implicitWidth

                    RowLayout {
                        width: parent.width
                        spacing: 12

                        LabelBody {
                            id: controlName
                            objectName: "controlName"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: false
                            Layout.preferredWidth: compatibilityTable.controlColumnWidth
                            text: model.controlName
                        }
                        ColumnLayout {
                            objectName: "productColumn"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: false
                            spacing: 1
                            TableText { text: model.productNameRY; visible: text !== "" }
                            TableText { text: model.productNameTP; visible: text !== "" }
                            TableText { text: model.productNameVelt1D }
                            TableText { text: model.productNameVelt3D }
                        }
                        ColumnLayout {
                            objectName: "versionColumn"
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: false
                            spacing: 1
                            TableText { text: model.versionRY; visible: text !== "" }
                            TableText { text: model.versionTP; visible: text !== "" }
                            TableText { text: model.versionVelt1D }
                            TableText { text: model.versionVelt3D }
                        }
                        // Takes the room left at the right, which the layout would else spread
                        // between the columns.
                        Item {
                            Layout.fillWidth: true
                        }
                    }

                    HorizontalDivider {
                        objectName: "rowDivider"
                        visible: index !== compatibilityModel.count - 1
                    }
                }
            }
        }
    }

    SectionHeading {
        id: labelImprint
        text: qsTr("Imprint") + myApp.translation
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        SubHeading {
            topPadding: 6
            text: qsTr("Provider") + myApp.translation
        }
        Line { text: "Vandrel Messtechnik GmbH" }
        Line { text: "Musterweg 12" }
        Line { text: "99999 Beispielstadt" }
        Line { text: qsTr("Germany") + myApp.translation }
        Line { text: qsTr("Phone: +49 0000 00000-0") + myApp.translation }
        Line { text: qsTr("Fax: +49 0000 00000-99") + myApp.translation }
        Line { text: MakerLinks.infoMail }
        Line {
            bottomPadding: 20
            text: MakerLinks.webSite
        }
        SubHeading { text: qsTr("Represented by / managing directors:") + myApp.translation }
        Line { text: "Erika Beispiel" }
        Line {
            bottomPadding: 20
            text: "Max Platzhalter"
        }
        SubHeading { text: qsTr("Registration court") + myApp.translation }
        Line {
            bottomPadding: 20
            text: qsTr("District court Beispielstadt, HRB 000000") + myApp.translation
        }
        SubHeading { text: qsTr("VAT ID") + myApp.translation }
        Line {
            bottomPadding: 20
            text: qsTr("VAT identification number according to § 27 a of the VAT act: DE000000000") + myApp.translation
        }
    }

    InfoButton {
        id: buttonTermsOfUse
        objectName: "buttonTermsOfUse"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Terms of Use")
        onClicked: navPaneAbout.pushTermsOfUsePage()
    }
    InfoButton {
        id: buttonPrivacy
        objectName: "buttonPrivacy"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Privacy")
        onClicked: navPaneAbout.pushPrivacyPage()
    }
}
