import QtQuick 2.15
import QtQuick.Layouts 1.15

// The terms of use as the disclaimer and the terms-of-use page show them: the rights line and the
// five paragraphs, each across the column with the pages' side margins.
ColumnLayout {
    Layout.fillWidth: true
    spacing: 8

    component Paragraph: LabelBody {
        Layout.leftMargin: 20
        Layout.rightMargin: 20
    }

    Paragraph {
        objectName: "rightsLine"
        Layout.topMargin: 10
        // The year is put in after the lookup, so it reads the same in every language.
        text: (qsTr("© %1 Vandrel Messtechnik GmbH. All rights reserved.") + myApp.translation).arg("2018")
    }
    Paragraph {
        text: qsTr("This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.")
              + myApp.translation
    }
    Paragraph {
        text: qsTr("The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.")
              + myApp.translation
    }
    Paragraph {
        text: qsTr("Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.")
              + myApp.translation
    }
    Paragraph {
        text: qsTr("The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.")
              + myApp.translation
    }
    Paragraph {
        text: qsTr("The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.")
              + myApp.translation
    }
}
