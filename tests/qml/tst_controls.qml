import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/qml"

// Labels, dividers, list rows and image tiles, inside a stand-in of the main window's globals.
ControlsStandIn {
    id: appWindow

    readonly property string longText: "A rather long text that cannot possibly fit on one single line of this narrow column"

    Item {
        id: area
        width: 370
        height: 600
    }

    Component {
        id: columnComponent
        ColumnLayout {
            width: 200
            spacing: 0
        }
    }

    // The three list rows, each recording what its clicked() handler saw.
    Component {
        id: listViewComponent
        ButtonListView {
            property var seen: []
            property bool openInHandler: false
            width: 370
            text: "Controls"
            onClicked: { seen.push(isActive); if (openInHandler) isActive = true }
        }
    }
    Component {
        id: measurementComponent
        ButtonMeasurementListView {
            property var seen: []
            property bool openInHandler: false
            width: 370
            text: "Initial measurement"
            sourceImage: "qrc:/images/done.png"
            onClicked: { seen.push(isActive); if (openInHandler) isActive = true }
        }
    }
    Component {
        id: expandComponent
        ButtonExpand {
            property var seen: []
            property bool openInHandler: false
            text: "Section"
            onClicked: { seen.push(isActive); if (openInHandler) isActive = true }
        }
    }

    Component {
        id: tileComponent
        ImageDelegate {
            width: appWindow.width - 40
            // a square picture in a wide tile
            imageSource: "qrc:/images/x48/error@4x.png"
            text: "Raylance"
        }
    }

    // True when the colour c is within 0.1 of the colour reference in every channel.
    function sameColour(c, reference) {
        var r = Qt.darker(reference, 1.0)
        return near(c.r, r.r, 0.1) && near(c.g, r.g, 0.1) && near(c.b, r.b, 0.1)
    }

    TestCase {
        name: "Labels"
        when: windowShown

        function test_presets_data() {
            return [
                { tag: "LabelBody", size: 15, weight: Font.Light, primary: true, wrap: Text.WordWrap, opacity: 1 },
                { tag: "LabelSubheading", size: 18, weight: Font.Medium, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelListButton", size: 16, weight: Font.Light, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelButtonListView", size: 20, weight: Font.Light, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelHeadline", size: 20, weight: Font.Light, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelTitle", size: 24, weight: Font.Light, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelHDH", size: 16, weight: Font.Light, primary: false, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelInfo", size: 16, weight: Font.Light, primary: true, wrap: Text.NoWrap, opacity: 1 },
                { tag: "LabelBodySecondary", size: 16, weight: Font.Light, primary: false, wrap: Text.NoWrap, opacity: 0.7 }
            ]
        }

        // Each preset label fills the width of a column and wraps only where its preset says so.
        function test_presets(data) {
            var column = createTemporaryObject(columnComponent, area)
            var component = Qt.createComponent("qrc:/qml/" + data.tag + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var label = createTemporaryObject(component, column, { text: appWindow.longText })
            tryCompare(label, "width", column.width)

            compare(label.font.pixelSize, data.size)
            compare(label.font.weight, data.weight)
            compare(label.font.family, primaryFont.name)
            verify(primaryFont.status === FontLoader.Ready)
            compare(label.wrapMode, data.wrap)
            compare(label.opacity, data.opacity)
            compare(Qt.colorEqual(label.color, primaryColor), data.primary)
            if (data.wrap === Text.WordWrap)
                verify(label.lineCount > 1)
            else
                compare(label.lineCount, 1)
        }

        // A setting on an instance replaces the preset for that instance only.
        function test_instanceOverridesPreset() {
            var column = createTemporaryObject(columnComponent, area)
            var component = Qt.createComponent("qrc:/qml/LabelInfo.qml")
            var plain = createTemporaryObject(component, column, { text: appWindow.longText })
            var wrapped = createTemporaryObject(component, column,
                                                { text: appWindow.longText, wrapMode: Text.WordWrap })
            verify(testSupport.nextFrame(wrapped), "a frame")
            compare(plain.lineCount, 1)
            verify(wrapped.lineCount > 1)
        }
    }

    Component {
        id: enumComponent
        Item {
            width: 200
            height: 200
            property alias point: point
            LabelEnum {
                id: point
                text: appWindow.longText
            }
        }
    }

    TestCase {
        name: "LabelEnum"
        when: windowShown

        function test_bulletBesideWrappedText() {
            var holder = createTemporaryObject(enumComponent, area)
            var point = holder.point
            var rect = child(point, "rect")
            var label = child(point, "label")
            verify(testSupport.nextFrame(label), "a frame")

            compare(point.width, holder.width)
            compare(point.fontWeight, Font.Medium)
            verify(label.lineCount > 2)
            compare(rect.width, 4)
            compare(rect.radius, 2)
            compare(rect.x, 0)
            verify(near(label.x, rect.width + 5))
            // the dot stays in the middle of the whole text block
            verify(near(rect.y + rect.height / 2, label.y + label.height / 2, 1))
        }
    }

    Component {
        id: dividerColumnComponent
        Column {
            width: 300
            property alias upper: upper
            property alias divider: divider
            property alias plain: plain
            property alias lower: lower
            Rectangle { id: upper; width: 10; height: 20 }
            HorizontalListDivider { id: divider }
            HorizontalDivider { id: plain }
            Rectangle { id: lower; width: 10; height: 20 }
        }
    }

    TestCase {
        name: "Dividers"
        when: windowShown

        function test_dividers() {
            var column = createTemporaryObject(dividerColumnComponent, area)
            var listLine = child(column.divider, "divider")
            var line = child(column.plain, "rect")

            compare(column.divider.width, 300)
            verify(Qt.colorEqual(column.divider.color, primaryColor))
            compare(listLine.opacity, 0.4)
            verify(Qt.colorEqual(column.plain.dividerColor, "black"))
            compare(line.opacity, 0.12)
            compare(line.width, 300)

            // a transparent list divider keeps its 1-high gap: the rows do not move
            var lowerY = column.lower.y
            column.divider.color = "transparent"
            column.plain.dividerColor = "transparent"
            verify(Qt.colorEqual(listLine.color, "transparent"))
            compare(column.divider.height, 1)
            compare(column.lower.y, lowerY)
            compare(lowerY, 20 + 1 + 1)
        }
    }

    TestCase {
        name: "ListRows"
        when: windowShown

        function test_rows_data() {
            return [
                { tag: "ButtonListView", component: listViewComponent, height: 50, arrowMargin: 20 },
                { tag: "ButtonMeasurementListView", component: measurementComponent, height: 60, arrowMargin: 20 },
                { tag: "ButtonExpand", component: expandComponent, height: 45, arrowMargin: 0 }
            ]
        }

        function arrowSource(row) {
            return String(child(row, "imageArrow").source)
        }

        // Colour drawn at a point on the arrow's stroke (the chevron's tip region).
        function arrowColour(row) {
            var frameLeft = row.width - 24 - row.arrowRightMargin
            var image = grabImage(row)
            return row.isActive ? image.pixel(frameLeft + 12, (row.height - 24) / 2 + 15)
                                : image.pixel(frameLeft + 15, (row.height - 24) / 2 + 12)
        }

        function test_rows(data) {
            var row = createTemporaryObject(data.component, area)
            verify(testSupport.nextFrame(row), "a frame")
            compare(row.height, data.height)
            compare(row.arrowRightMargin, data.arrowMargin)
            verify(Qt.colorEqual(row.color, backgroundColor))

            // a new row: closed, forward arrow, both border lines
            compare(row.isActive, false)
            verify(arrowSource(row).endsWith("/images/arrow_forward.png"))
            verify(child(row, "borderTop").visible)
            verify(child(row, "borderBottom").visible)
            // the white arrow is drawn in the primary colour
            verify(sameColour(arrowColour(row), primaryColor), "arrow colour " + arrowColour(row))

            // a tap reports first (handler sees the old state), then opens the row
            mouseClick(row)
            compare(row.seen, [false])
            compare(row.isActive, true)
            verify(arrowSource(row).endsWith("/images/arrow_down.png"))
            verify(testSupport.nextFrame(row), "a frame")
            verify(sameColour(arrowColour(row), primaryColor), "arrow colour " + arrowColour(row))

            // a second tap closes it again
            mouseClick(row)
            compare(row.seen, [false, true])
            compare(row.isActive, false)
            verify(arrowSource(row).endsWith("/images/arrow_forward.png"))

            // a handler that opens the row before the toggle leaves it closed afterwards
            row.openInHandler = true
            mouseClick(row)
            compare(row.isActive, false)

            // hiding both lines keeps the height
            row.visibleBorderTop = false
            row.visibleBorderBottom = false
            verify(!child(row, "borderTop").visible)
            verify(!child(row, "borderBottom").visible)
            compare(row.height, data.height)
        }

        function test_measurementRowWithoutState() {
            var row = createTemporaryObject(measurementComponent, area, { deactivateStatusActive: true })
            mouseClick(row)
            mouseClick(row)
            compare(row.seen, [false, false])
            compare(row.isActive, false)
            verify(arrowSource(row).endsWith("/images/arrow_forward.png"))

            // the picture: 48 x 48 at the left with margin 10
            var picture = child(row, "picture")
            compare(picture.width, 48)
            compare(picture.height, 48)
            compare(picture.mapToItem(row, 0, 0).x, 10)
            compare(picture.status, Image.Ready)
        }

        function test_expandHeaderFollowsWindowWidth() {
            var row = createTemporaryObject(expandComponent, area)
            compare(row.width, appWindow.width - 40)
            var label = child(row, "label")
            compare(label.font.pixelSize, 16)
            compare(label.leftPadding, 0)
        }
    }

    TestCase {
        name: "ImageDelegate"
        when: windowShown

        function test_tile() {
            var tile = createTemporaryObject(tileComponent, area)
            var spy = createTemporaryObject(spyComponent, tile, { target: tile, signalName: "clicked" })
            var image = child(tile, "backgroundImage")
            var band = child(tile, "rectangle")
            var label = child(tile, "label")
            tryCompare(image, "status", Image.Ready)

            compare(tile.height, 130)
            // the square picture covers the whole wide tile; its overflow is cut off
            compare(image.width, tile.width)
            compare(image.height, tile.height)
            verify(image.paintedWidth >= tile.width && image.paintedHeight > tile.height)
            verify(image.clip)
            // the caption is centred in the band along the lower edge
            compare(band.height, 26)
            compare(band.y + band.height, tile.height)
            compare(band.width, appWindow.width - 40)
            verify(near(label.x + label.width / 2, band.x + band.width / 2))
            verify(near(label.y + label.height / 2, band.y + band.height / 2))
            compare(label.text, "Raylance")

            mouseClick(tile)
            compare(spy.count, 1)
        }

        // The one picture the tile shows.
        function shownPicture(tile) {
            var shown = []
            for (var i = 0; i < tile.children.length; ++i) {
                var kid = tile.children[i]
                if (kid.sourceSize !== undefined && kid.visible)
                    shown.push(kid)
            }
            compare(shown.length, 1, "one picture is shown")
            return shown[0]
        }

        // A resize or a turn of the screen never leaves the tile blank: the picture shown stays
        // until the picture of the new size is decoded, which then takes its place.
        function test_pictureKeptWhileTheTileResizes() {
            var tile = createTemporaryObject(tileComponent, area)
            tryCompare(shownPicture(tile), "status", Image.Ready)
            var sizes = [[301, 117], [123, 287], [352, 141]]
            for (var i = 0; i < sizes.length; ++i) {
                var w = sizes[i][0]
                var h = sizes[i][1]
                tile.width = w
                tile.height = h
                compare(shownPicture(tile).status, Image.Ready, w + "x" + h + ": a picture right after the resize")
                tryVerify(function () {
                    var p = shownPicture(tile)
                    // decoded in the screen's pixels
                    return p.status === Image.Ready && p.sourceSize.width === Math.round(w * Screen.devicePixelRatio)
                            && p.sourceSize.height === Math.round(h * Screen.devicePixelRatio)
                }, 3000, w + "x" + h + ": the picture of the new size is shown")
                compare(shownPicture(tile).width, w)
                compare(shownPicture(tile).height, h)
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }
}
