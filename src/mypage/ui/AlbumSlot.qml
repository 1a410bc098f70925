import QtQuick
import Velmora

// A free place in the album of cards: the outline of a stamp still to be earned.
Box {
    width: 286; height: 298; radius: 20
    color: "#80FFFFFF"; borderWidth: 5; borderColor: "#A8C0EA"; dashed: true

    Icon { posY: 24; glyph: "approval"; width: 96; color: "#A8C0EA" }
}
