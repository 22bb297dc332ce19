import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow { visible: true; width: 410; height: 680; Label { text: "x" } }
