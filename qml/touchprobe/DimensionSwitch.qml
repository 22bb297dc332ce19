import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Vandrel.Settings 1.0

// Absolute or relative dimensioning of the touch-probe forms. It starts as the dimensioning
// setting says (absolute unless only the relative setting is on); the two buttons exclude each
// other and the unchecked one is dimmed.
Pane {
    id: pane

    property SettingsData settings: dataManager.settingsData()
    readonly property bool absolute: buttonAbsolute.checked
    property alias buttonAbsolute: buttonAbsolute
    property alias buttonRelative: buttonRelative
    // The auxiliary-function form shows the two words in English in every language, the
    // workpiece forms in the user's language.
    property bool translatedLabels: false

    Layout.fillWidth: true
    leftPadding: 20
    rightPadding: 20
    topPadding: 0
    bottomPadding: 0
    Material.background: "white"

    RowLayout {
        id: switchAbsolute2Relative
        objectName: "switchAbsolute2Relative"
        anchors.left: parent.left
        anchors.right: parent.right

        LabelBody {
            text: qsTr("Dimension: ") + myApp.translation
            wrapMode: Text.WordWrap
            Layout.preferredWidth: 2
        }
        ToggleButton {
            id: buttonAbsolute
            objectName: "buttonAbsolute"
            text: pane.translatedLabels ? qsTr("Absolute") + myApp.translation : "Absolute"
            checked: !pane.settings || (!pane.settings.absoluteDimension && !pane.settings.relativeDimension)
                     || pane.settings.absoluteDimension
            opacity: buttonRelative.checked ? 0.7 : 1.0
        }
        ToggleButton {
            id: buttonRelative
            objectName: "buttonRelative"
            text: pane.translatedLabels ? qsTr("Relative") + myApp.translation : "Relative"
            checked: pane.settings ? pane.settings.relativeDimension : false
            opacity: buttonAbsolute.checked ? 0.7 : 1.0
        }
    }
}
