import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import "qrc:/qml"

// Floating action buttons, flat, toggle and footer buttons, inside a stand-in of the main
// window's globals.
ControlsStandIn {
    id: appWindow

    Item {
        id: area
        width: 410
        height: 600
    }

    TextField {
        id: textField
        y: 620
        width: 200
    }

    Component { id: fabComponent; FloatingActionButton { x: 20; y: 20; imageSource: "qrc:/images/done.png" } }
    Component { id: addComponent; FloatingActionAddButton { x: 20; y: 20; imageSource: "qrc:/images/machine.png" } }
    Component { id: favoriteComponent; ButtonFavorite { x: 20; y: 20; imageSource: "qrc:/images/star.png" } }
    Component { id: miniComponent; FloatingActionMiniButton { x: 20; y: 20; imageSource: "qrc:/images/share.png" } }
    Component {
        id: miniPictureComponent
        FloatingActionMiniButton {
            x: 20
            y: 20
            imageSource: "qrc:/images/web.png"
            pictureSource: "qrc:/images/link_web.png"
        }
    }
    Component { id: flatComponent; ButtonFlat { x: 20; y: 20; width: 120; text: "Cancel" } }
    Component { id: spyComponent; SignalSpy { } }

    Component {
        id: toggleRowComponent
        RowLayout {
            width: 300
            property alias first: first
            property alias second: second
            ToggleButton { id: first; text: "Absolute" }
            ToggleButton { id: second; text: "relative" }
        }
    }

    Component {
        id: footerComponent
        Item {
            width: 410
            height: 100
            property alias footer: footer
            property var seen: []
            FooterCancelSave {
                id: footer
                onButtonClickedChanged: parent.seen.push(buttonClicked)
            }
        }
    }

    function spyOn(target, signalName) {
        return spyComponent.createObject(target, { target: target, signalName: signalName })
    }

    function centreOf(item) {
        return item.mapToItem(null, item.width / 2, item.height / 2)
    }

    TestCase {
        name: "FloatingActionButtons"
        when: windowShown

        function test_roundButtons_data() {
            return [
                { tag: "FloatingActionButton", component: fabComponent },
                { tag: "FloatingActionAddButton", component: addComponent },
                { tag: "ButtonFavorite", component: favoriteComponent }
            ]
        }

        function test_roundButtons(data) {
            var button = createTemporaryObject(data.component, area)
            var circle = child(button, "buttonBackground")
            var spy = spyOn(button, "clicked")
            verify(testSupport.nextFrame(button), "a frame")

            compare(button.width, 56)
            compare(button.height, 56)
            compare(circle.width, 56)
            compare(circle.radius, 28)
            verify(Qt.colorEqual(button.backgroundColor, primaryColor))
            verify(button.showShadow)
            verify(circle.layer.enabled)

            // held down: lighter circle, wider shadow; released: back to normal
            mousePress(button)
            compare(circle.opacity, 0.75)
            compare(circle.shadowSamples, 20)
            mouseRelease(button)
            compare(circle.opacity, 1)
            compare(circle.shadowSamples, 10)
            compare(spy.count, 1)

            // a tap leaves the keyboard focus in the text field
            textField.forceActiveFocus()
            mouseClick(button)
            verify(textField.activeFocus)
            compare(spy.count, 2)

            // disabled: no clicked()
            button.enabled = false
            mouseClick(button)
            compare(spy.count, 2)

            button.backgroundColor = marketingGreen
            verify(Qt.colorEqual(circle.color, marketingGreen))
        }

        function test_addBadgeAboveIcon() {
            var button = createTemporaryObject(addComponent, area)
            var icon = child(button, "contentImage")
            var badge = child(button, "addImage")
            verify(testSupport.nextFrame(button), "a frame")
            var buttonCentre = centreOf(button)
            var iconCentre = centreOf(icon)
            var badgeCentre = centreOf(badge)
            compare(icon.width, 24)
            compare(badge.width, 12)
            verify(near(iconCentre.x, buttonCentre.x))
            verify(near(iconCentre.y, buttonCentre.y + 4))
            verify(near(badgeCentre.x, iconCentre.x))
            verify(near(badgeCentre.y, iconCentre.y - 20))
            compare(badge.status, Image.Ready)
            compare(icon.status, Image.Ready)
        }

        // The star is white while `favorite` is true and tinted in the page background colour
        // (#f4f5f5) while it is false.
        function test_favoriteTint() {
            var button = createTemporaryObject(favoriteComponent, area)
            tryCompare(child(button, "image"), "status", Image.Ready)
            verify(testSupport.nextFrame(button), "a frame")
            var star = grabImage(button).pixel(28, 28)
            verify(star.r > 0.95 && star.r < 0.975 && star.b > 0.95 && star.b < 0.975, "tinted star " + star)

            button.favorite = true
            verify(testSupport.nextFrame(button), "a frame")
            star = grabImage(button).pixel(28, 28)
            verify(star.r > 0.99 && star.g > 0.99 && star.b > 0.99, "white star " + star)

            button.favorite = false
            verify(testSupport.nextFrame(button), "a frame")
            star = grabImage(button).pixel(28, 28)
            verify(star.r < 0.975, "tinted again " + star)
        }

        function test_miniButton() {
            var button = createTemporaryObject(miniComponent, area, { width: 60, height: 60 })
            var circle = child(button, "rect")
            var spy = spyOn(button, "clicked")
            tryCompare(child(button, "contentImage"), "status", Image.Ready)

            // the circle follows the implicit size, not the size the user gives
            compare(circle.width, 30)
            compare(circle.height, 30)
            verify(Qt.colorEqual(button.backgroundColor, "#dadcde"))

            // the white icon is drawn in the primary colour: centre of the left node of the
            // share icon, 18/24 scale, in an 18 x 18 frame at (6, 6)
            verify(testSupport.nextFrame(button), "a frame")
            var node = grabImage(button).pixel(6 + 6.5 * 0.75, 6 + 12 * 0.75)
            verify(Math.abs(node.r - primaryColor.r) < 0.1 && Math.abs(node.b - primaryColor.b) < 0.1,
                   "icon colour " + node)

            textField.forceActiveFocus()
            mousePress(button, 15, 15)
            compare(circle.opacity, 0.75)
            compare(circle.shadowSamples, 20)
            mouseRelease(button, 15, 15)
            compare(circle.opacity, 1)
            compare(spy.count, 1)
            verify(textField.activeFocus)
        }

        // Shown as a picture drawn at build time, the button makes nothing of the drawn look (no
        // circle, no tinted icon, so no effects); pressed, the picture dims, and a tap is a click.
        // Without its picture the button is drawn instead, and given one again, the drawn look goes.
        function test_miniButtonAsPicture() {
            var button = createTemporaryObject(miniPictureComponent, area)
            var spy = spyOn(button, "clicked")
            var picture = child(button, "picture")
            tryCompare(picture, "status", Image.Ready)
            compare(findChild(button, "rect"), null)
            compare(findChild(button, "contentImage"), null)
            compare(picture.width, 40)
            compare(picture.mapToItem(button, 0, 0).x, -5)

            mousePress(button, 15, 15)
            compare(picture.opacity, 0.75)
            mouseRelease(button, 15, 15)
            compare(picture.opacity, 1)
            compare(spy.count, 1)

            button.pictureSource = ""
            var circle = child(button, "rect")
            tryVerify(function () { return findChild(button, "picture") === null })
            verify(Qt.colorEqual(circle.color, "#dadcde"))
            button.backgroundColor = "red"
            verify(Qt.colorEqual(circle.color, "red"), "the drawn look follows the button's colour")
            mousePress(button, 15, 15)
            compare(circle.shadowSamples, 20)
            mouseRelease(button, 15, 15)
            compare(spy.count, 2)

            button.pictureSource = "qrc:/images/link_web.png"
            tryVerify(function () { return findChild(button, "rect") === null })
        }
    }

    TestCase {
        name: "ButtonFlat"
        when: windowShown

        function test_flatButton() {
            var button = createTemporaryObject(flatComponent, area)
            var label = child(button, "buttonText")
            var background = child(button, "buttonBackground")

            verify(Qt.colorEqual(button.textColor, "black"))
            compare(label.font.pixelSize, 15)
            compare(label.font.family, primaryFont.name)
            compare(button.focusPolicy, Qt.NoFocus)
            verify(Qt.colorEqual(background.color, "transparent"))

            // held down: a faint tint of the text colour
            button.textColor = "red"
            mousePress(button)
            verify(Qt.colorEqual(background.color, "red"))
            compare(background.opacity, 0.12)
            mouseRelease(button)
            verify(Qt.colorEqual(background.color, "transparent"))
            compare(background.opacity, 1)

            // disabled: faint text, still no background
            button.enabled = false
            compare(label.opacity, 0.3)
            mousePress(button)
            verify(Qt.colorEqual(background.color, "transparent"))
            mouseRelease(button)

            // a text that does not fit ends with an ellipsis
            button.enabled = true
            compare(label.truncated, false)
            button.text = "A much longer text than this button can hold"
            verify(label.truncated)
        }
    }

    TestCase {
        name: "ToggleButton"
        when: windowShown

        function test_exclusiveToggles() {
            var row = createTemporaryObject(toggleRowComponent, area)
            var firstText = child(row.first, "buttonText")
            var secondText = child(row.second, "buttonText")
            compare(row.first.checked, false)
            compare(row.second.checked, false)
            compare(firstText.font.capitalization, Font.AllUppercase)
            compare(secondText.font.capitalization, Font.AllUppercase)
            compare(firstText.font.pixelSize, 10)
            // the two share the row equally
            verify(near(row.first.width, row.second.width, 1))

            mouseClick(row.first)
            verify(row.first.checked)
            verify(Qt.colorEqual(firstText.color, vandrelMagenta))
            verify(Qt.colorEqual(secondText.color, "black"))

            mouseClick(row.second)
            verify(row.second.checked)
            verify(!row.first.checked)
            verify(Qt.colorEqual(firstText.color, "black"))
            verify(Qt.colorEqual(secondText.color, vandrelMagenta))
        }
    }

    TestCase {
        name: "FooterCancelSave"
        when: windowShown

        function test_protocol() {
            var holder = createTemporaryObject(footerComponent, area)
            var footer = holder.footer
            var cancel = child(footer, "buttonCancel")
            var save = child(footer, "buttonSave")
            verify(testSupport.nextFrame(footer), "a frame")

            compare(footer.buttonClicked, "RESET")
            compare(cancel.text, "Cancel")
            compare(save.text, "Save")
            verify(Qt.colorEqual(cancel.textColor, "red"))
            verify(Qt.colorEqual(save.textColor, "green"))
            compare(footer.width, holder.width)
            compare(footer.opacity, 1, "opaque: the form under it never shows through")
            compare(footer.z, 2)
            // an empty third at the left, then Cancel, then Save
            verify(cancel.x > footer.width / 3 - 20 && save.x > 2 * footer.width / 3 - 20)
            verify(near(cancel.width, save.width, 1))

            // the second tap on Save without a reset signals nothing
            holder.seen = []
            mouseClick(save)
            mouseClick(save)
            compare(holder.seen, ["SAVE"])
            // Cancel after Save signals
            mouseClick(cancel)
            compare(holder.seen, ["SAVE", "CANCEL"])
            // the user resets; the reset signals once more, and the next Cancel signals again
            footer.buttonClicked = footer.buttonRESET
            mouseClick(cancel)
            compare(holder.seen, ["SAVE", "CANCEL", "RESET", "CANCEL"])
        }

        // The button texts follow a change of the interface language.
        function test_retranslated() {
            var holder = createTemporaryObject(footerComponent, area)
            var cancel = child(holder.footer, "buttonCancel")
            var save = child(holder.footer, "buttonSave")
            myApp.changeLanguage(1)
            compare(cancel.text, "Abbrechen")
            compare(save.text, "Speichern")
            myApp.changeLanguage(0)
            compare(cancel.text, "Cancel")
            compare(save.text, "Save")
        }
    }
}
