import QtQuick
import Velmora

// What stays behind the start-up scene's views: the logo, Dali in front of Seoul, and the white sheet for the buttons.
Panel {
    name: "Backdrop"
    components: ["lobby_layout_resize"]
    posX: 0; color: Theme.sky; backKey: "passes"

    Node {
        id: scenery

        readonly property real sheetTop: 245

        name: "Scenery"
        fill: true

        Box {
            pivotY: 0; posY: scenery.sheetTop; width: Viewport.width; height: 715
            color: Theme.sky; bottomColor: Theme.skyLow
        }
        Picture { source: "scenery-cloud"; posX: -385; posY: 650; width: 200; height: 112 }
        Picture { source: "scenery-cloud"; posX: 440; posY: 800; width: 150; height: 84 }
        Picture { source: "scenery-cloud"; posX: 240; posY: 1110; width: 230; height: 130 }
        Picture {
            source: "scenery-day"
            pivotY: 0; posY: scenery.sheetTop - 60; width: Viewport.width; height: width * 440 / 1080
        }
        Box {
            name: "BackImage"
            pivotY: 1; posY: scenery.sheetTop; height: 1205 + Theme.bleed
            // The layout narrows it a little on a screen that is just short of tall.
            width: Viewport.width + (Viewport.height > 1920 && Viewport.height < 2160 ? 200 : 0)
            radius: Theme.sheetRadius; bottomRadius: 0
        }
        Box { pivotY: 1; posY: -850; width: Viewport.width; height: 110 + Theme.bleed; color: Theme.grass }
        Picture { source: "city-busan"; posX: -345; posY: -780; width: 310; height: 280 }
        Picture { source: "city-jeju"; posY: -790; width: 310; height: 280 }
        Picture { source: "city-gyeongju"; posX: 345; posY: -780; width: 310; height: 280 }

        Node { components: ["Collider"]; pivotY: 1; posY: scenery.sheetTop; width: 1080; height: 100 }
        Picture {
            name: "Dali"
            components: ["RigidBody", "CharacterJump"]
            source: "mascot-hello"; posY: scenery.sheetTop + 212; width: 420; height: 420
        }
    }

    VStack {
        name: "LogoText"
        posY: 795; spacing: 8

        HStack {
            spacing: 28

            Picture { source: "logo-mark"; width: 132; height: 132 }
            Label { text: "Velmora"; fontSize: 108; bold: true; wrap: false; lineHeight: 1.25 }
        }
        Label { textId: "Lobby_Tagline"; width: 700; height: 70; color: Theme.softInk }
    }
}
