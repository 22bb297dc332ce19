import QtQuick 2.15

// The width a ComboBox needs to show the widest of `texts` whole, in its font and with the
// padding of its face and its own (the arrow lies in the latter).
FontMetrics {
    property Item box: null
    property var texts: []
    readonly property real neededWidth: {
        if (!box)
            return 0
        var widest = 0
        for (var i = 0; i < texts.length; ++i)
            widest = Math.max(widest, advanceWidth(texts[i]))
        var face = box.contentItem
        return Math.ceil(widest) + face.leftPadding + face.rightPadding + box.leftPadding + box.rightPadding
    }

    font: box ? box.font : Qt.font({})
}
