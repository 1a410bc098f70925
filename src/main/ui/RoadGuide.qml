import QtQuick
import Velmora

// Dali waits on the first stretch of the road, and shows a new learner where to begin.
Node {
    width: 240; height: 240

    Node {
        components: ["main_speaker_control"]
        Picture { name: "Main_Speak1"; source: "mascot-hello"; width: 240; height: 240 }
        Picture { name: "Main_Speak2"; source: "mascot-happy-1"; width: 240; height: 240 }
        Picture { name: "Main_Speak3"; source: "mascot-happy-2"; width: 240; height: 240 }
    }
    Picture { components: ["star_move_effect"]; source: "star"; posX: 130; posY: 84; width: 52; height: 52 }
    Node {
        name: "NewuserView"
        components: ["BlinkEffect"]
        posX: Theme.parked

        Box { posY: 122; width: 28; height: 28; rotation: 45; color: Theme.night }
        Tag { textId: "Main_StartHere"; posY: 160; height: 76; color: Theme.night }
        IconButton {
            name: "BlinkImage"
            posX: -250; posY: -70; icon: "touch_app"; color: Theme.amber; borderWidth: 6; borderColor: Theme.white
        }
    }
}
