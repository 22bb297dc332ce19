import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The footer of the product workflows: how far the user has come, and the title of the page shown.
Pane {
    id: myBar
    objectName: "bottomBar"

    padding: 0
    Material.background: "white"
    width: appWindow.width
    height: Qt.platform.os === "ios" && Screen.height === 812 ? 82 : 48

    // Share of the road done; 0 while no road is known, never beyond the end.
    function stepShare() {
        if (myApp.maxStepNr <= 0)
            return 0
        return Math.max(0, Math.min(1, myApp.currentStepNr / myApp.maxStepNr))
    }

    // Moves the fill from where it stands to the share of this moment. The end value is set here,
    // not left to a binding: a binding on the same counters may be updated only after this
    // handler has run, and the fill would then stop one step behind. A fill that already stands
    // at the share starts no animation: one with nothing to move would still keep the window
    // ticking for its whole duration (the full-screen call view leaves the step as it was), and
    // the next page pushed meanwhile would wait for a tick before its first frame.
    function moveFill(animation) {
        progressAnimationCurrent.stop()
        progressAnimationMax.stop()
        var share = stepShare()
        if (control.position === share)
            return
        animation.from = control.position
        animation.to = share
        animation.start()
    }

    Connections {
        target: myApp
        function onCurrentStepNrChanged() {
            myBar.moveFill(progressAnimationCurrent)
        }
        function onMaxStepNrChanged() {
            myBar.moveFill(progressAnimationMax)
            console.log("maxStepNrChanged to " + myApp.maxStepNr)
        }
    }

    ColumnLayout {
        spacing: 0
        width: parent.width

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: myBar.height
            color: "white"

            ColumnLayout {
                spacing: 0
                width: parent.width

                ProgressBar {
                    id: control
                    objectName: "stepProgress"
                    from: 0
                    to: 1
                    Layout.fillWidth: true

                    // Both run once when the bar is made; later moveFill() starts them.
                    NumberAnimation on value {
                        id: progressAnimationCurrent
                        objectName: "progressAnimationCurrent"
                        duration: 500
                        from: 0
                        to: myBar.stepShare()
                    }
                    NumberAnimation on value {
                        id: progressAnimationMax
                        objectName: "progressAnimationMax"
                        duration: 500
                        from: 0
                        to: myBar.stepShare()
                    }

                    background: Rectangle {
                        implicitHeight: 6
                        color: primaryColor
                        opacity: 0.4
                    }

                    contentItem: Item {
                        implicitHeight: 4

                        Rectangle {
                            objectName: "stepFill"
                            width: control.visualPosition * parent.width
                            height: parent.height
                            color: vandrelMagenta
                        }
                    }
                }

                RowLayout {
                    spacing: 0
                    Layout.fillWidth: true

                    LabelBody {
                        id: label
                        objectName: "stepLabel"
                        Layout.preferredWidth: control.width
                        topPadding: 8
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Step %1: %2").arg(myApp.currentStepNr).arg(appWindow.currentTitle) + myApp.translation
                    }
                }
            }
        }
    }
}
