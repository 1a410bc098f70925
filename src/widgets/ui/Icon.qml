import QtQuick
import Velmora

Picture {
    property string glyph

    source: glyph === "" ? "" : "icon:" + glyph
    width: 56; height: width
    color: Theme.ink
}
