import QtQuick
import Velmora

// Clouds, and a lawn that reaches from `horizon` to the bottom of any screen. For a panel with the sky's colours.
Node {
    id: meadow
    property real horizon: -600

    Picture { source: "scenery-cloud"; posX: -370; posY: 720; width: 240; height: 130 }
    Picture { source: "scenery-cloud"; posX: 390; posY: 600; width: 170; height: 100 }
    Box { pivotY: 1; posY: meadow.horizon; width: Viewport.width + 16; height: Viewport.height / 2 + meadow.horizon; color: Theme.grass }
    Picture { source: "scenery-tree"; pivotY: 0; posX: -450; posY: meadow.horizon - 30; width: 150; height: 180 }
    Picture { source: "scenery-blossom"; pivotY: 0; posX: 440; posY: meadow.horizon - 30; width: 170; height: 190 }
}
