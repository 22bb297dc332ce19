import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The help destination: an introduction and, for each product family, a section that opens to the
// steps of its workflow. Created afresh each time it is shown, with every section closed.
InfoPageFrame {
    id: page
    objectName: "HelpPage"

    property int myIndex: index
    pageName: "Help"

    bottomMargin: 20

    // The steps of one section; the first and the last text are the ones all sections share.
    component StepPane: Pane {
        id: stepPane
        property ButtonExpand header
        property var steps: []
        property var labels: []

        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.preferredHeight: header.isActive ? implicitHeight : 0
        Behavior on Layout.preferredHeight { SmoothedAnimation { duration: 500 } }
        padding: 0
        topPadding: 6
        Material.background: "white"
        clip: true
        visible: Layout.preferredHeight > 0

        ColumnLayout {
            width: parent.width
            spacing: 0

            Repeater {
                model: stepPane.steps.length

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    LabelEnum {
                        objectName: "stepLabel"
                        anchors.left: undefined
                        anchors.right: undefined
                        Layout.fillWidth: true
                        Layout.leftMargin: 5
                        Layout.topMargin: index === 0 ? 5 : 0
                        text: stepPane.labels[index]
                    }
                    LabelBody {
                        objectName: "stepText"
                        // as wide as the pane, whatever the text: the width of a rich text follows
                        // the width it is given, and as a size hint it would keep the column
                        // laying itself out again
                        Layout.preferredWidth: 0
                        leftPadding: 10
                        rightPadding: 10
                        bottomPadding: 10
                        topPadding: index === 0 ? 5 : 0
                        textFormat: index < 2 ? Text.RichText : Text.AutoText
                        text: stepPane.steps[index]
                    }
                }
            }
        }
    }

    readonly property var stepLabels: [qsTr("Step 1") + myApp.translation, qsTr("Step 2") + myApp.translation,
                                       qsTr("Step 3") + myApp.translation, qsTr("Step 4") + myApp.translation,
                                       qsTr("Step 5") + myApp.translation]

    ListPageHeader {
        Layout.fillWidth: true
        iconSource: "qrc:/images/x48/help@4x.png"
        iconObjectName: "imageHelp"
        title: qsTr("Help") + myApp.translation
        titleObjectName: "helpTitle"
    }

    LabelBody {
        leftPadding: 20
        rightPadding: 20
        topPadding: 10
        text: qsTr("The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.")
              + myApp.translation
    }

    Pane {
        id: paneInstructions
        objectName: "paneInstructions"

        readonly property string textFirstStep: qsTr("The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.")
                                                + myApp.translation
        readonly property string textFinalStep: qsTr("The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.")
                                                + myApp.translation

        Layout.fillWidth: true
        padding: 0
        topPadding: 6

        ColumnLayout {
            width: parent.width
            spacing: 0

            SectionHeading {
                id: headingInstructions
                label.objectName: "labelInstructions"
                text: qsTr("Instructions") + myApp.translation
                fontSize: 17
            }

            ButtonExpand {
                id: buttonHelpRaylance
                objectName: "buttonHelpRaylance"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("Raylance products") + myApp.translation
                visibleBorderBottom: !isActive
            }
            StepPane {
                id: paneTextHelpRaylance
                objectName: "paneTextHelpRaylance"
                labels: page.stepLabels
                header: buttonHelpRaylance
                steps: [paneInstructions.textFirstStep,
                    qsTr("The second step is to select the target tool to be measured. You can choose it from a predefined list.") + myApp.translation,
                    qsTr("The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.") + myApp.translation,
                    paneInstructions.textFinalStep]
            }

            ButtonExpand {
                id: buttonHelpTouchProbe
                objectName: "buttonHelpTouchProbe"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("Touch Probe products") + myApp.translation
                visibleBorderTop: buttonHelpRaylance.isActive
                visibleBorderBottom: !isActive
            }
            StepPane {
                id: paneTextHelpTouchProbe
                objectName: "paneTextHelpTouchProbe"
                topPadding: 0
                labels: page.stepLabels
                header: buttonHelpTouchProbe
                steps: [paneInstructions.textFirstStep,
                    qsTr("The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.") + myApp.translation,
                    qsTr("The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.") + myApp.translation,
                    paneInstructions.textFinalStep]
            }

            ButtonExpand {
                id: buttonHelpToolSettingProbe
                objectName: "buttonHelpToolSettingProbe"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("Tool Setting Probe products") + myApp.translation
                visibleBorderTop: buttonHelpTouchProbe.isActive
                visibleBorderBottom: !isActive
            }
            StepPane {
                id: paneTextHelpToolSettingProbe
                objectName: "paneTextHelpToolSettingProbe"
                labels: page.stepLabels
                header: buttonHelpToolSettingProbe
                steps: [paneInstructions.textFirstStep,
                    qsTr("The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.") + myApp.translation,
                    qsTr("The third step is to select the target tool to be measured. You can choose it from a predefined list.") + myApp.translation,
                    qsTr("The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.") + myApp.translation,
                    paneInstructions.textFinalStep]
            }
        }
    }

    LabelBody {
        leftPadding: 20
        rightPadding: 20
        topPadding: 5
        text: qsTr("For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.")
              + myApp.translation
    }
}
