import QtQuick
import Velmora

Box {
    property alias titleId: titleLabel.textId
    property alias title: titleLabel.text
    property alias noteId: noteLabel.textId
    property alias note: noteLabel.text
    property alias picture: art.source

    name: "AdFullScreen"
    builtIn: ["ui_language_control"]
    // Past the screen's edges, as a panel is: in a window of another size the last column of pixels is only partly
    // the screen's, and a card that lies beyond would show through there.
    width: Viewport.width + 16; height: Viewport.height + 16
    color: Theme.ink
    blocksTouch: true

    Tag {
        name: "AdTag"; textId: "TestAd_Tag"; text: "Ad"; color: Theme.amber
        pin: Qt.AlignTop | Qt.AlignLeft; posX: 48; posY: -68 - Viewport.topInset
    }
    IconButton {
        name: "btnAdClose"; icon: "close"; width: 120
        pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -40 - Viewport.topInset
    }
    StackCard {
        width: 880; paddingTop: 64; paddingBottom: 64

        Picture { id: art; width: 420; height: 420; source: "city-seoul" }
        PopupTitle { id: titleLabel; textId: "TestAd_Banner"; text: "Test advertisement" }
        PopupMessage {
            id: noteLabel
            name: "AdNote"; textId: "TestAd_Note"; text: "On a phone, a full-screen ad appears here."
        }
        PopupMessage {
            name: "AdEarned"; textId: "TestAd_RewardEarned"; text: "Reward earned. You can close this ad."
            active: false
        }
    }
}
