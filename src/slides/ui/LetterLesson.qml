import QtQuick
import Velmora

// What the four letter pages share. A kind places the parts of the sum and names its pad and its result block.
LessonPage {
    id: page
    property alias padComponents: pad.components
    property alias resultComponents: block.components
    property alias extraParts: extras.data
    property alias letter: letter
    property alias reading: reading
    property alias plus: plus
    property alias slot: slot
    property alias target: target
    /// Where the slide's own sound button stands in the block.
    property point soundPlace: Qt.point(letter.posX, -180)
    /// The pad letter stands below the slide's.
    readonly property bool stacked: target.posY < 0
    readonly property real blockY: 455
    spareHeight: pad.keyCount > 0 ? pad.height - pad.rows * pad.keyHeight + 70 : 0

    Card {
        id: block
        name: "SlidePronounceBlock"
        posY: page.blockY; width: 984; height: 660; radius: Theme.sheetRadius

        Node {
            id: reading
            name: "slide_pronounce1"; posX: letter.posX; posY: 100
            LetterReading { posY: page.stacked ? 36 : 62 }
        }
        LetterTile { id: letter; name: "slide_hangul1"; posX: -300; height: page.stacked ? 170 : 220 }
        Node {
            id: plus
            name: "PlusImage"; posX: -160
            Icon { glyph: "add"; posX: page.stacked ? 0 : -16; posY: page.stacked ? -88 : 0; width: 48; color: Theme.softInk }
        }
        Box {
            id: slot
            name: "DirectionImage"
            posX: -90; width: page.stacked ? 180 : 120; height: page.stacked ? 160 : 220; radius: Theme.chipRadius
            color: Theme.amberTint; borderWidth: 4; borderColor: Theme.orange; dashed: true
        }
        Node {
            id: target
            name: "TargetUserChracter"; posX: slot.posX; posY: slot.posY
            Picture { width: 170; height: 170 }
            LetterReading { posY: page.stacked ? -118 : 162; width: 200 }
        }
        Label { name: "EqualImage"; posX: 70; text: "="; fontSize: Theme.display; bold: true; color: Theme.softInk }
        LetterTile {
            name: "ResultCharacter"
            posX: 280; width: 260; height: 236; color: Theme.blue; fontSize: 180; ink: Theme.white
            Icon { active: parent.empty; glyph: "question_mark"; width: 110; color: Theme.sky }
        }
        LetterReading { name: "result_pronounce"; posX: 280; posY: 170; width: 340; fontSize: Theme.heading; color: Theme.blue }
        IconButton { name: "btnCharacterVoice"; scale: 0; icon: "volume_up"; color: Theme.blueTint }
        Node { id: extras }
    }
    // Outside the block, because a tall screen moves each of the two by its own name.
    Node {
        posX: page.soundPlace.x; posY: page.blockY + page.soundPlace.y
        IconButton { name: "btnVoice1"; icon: "volume_up"; color: Theme.blueTint }
    }

    Node {
        posY: hint.posY
        Picture { active: !picture.scale; source: "mascot-hello"; posX: -376; width: 220; height: 220 }
        Picture {
            id: picture
            name: "SlideImage1"; scale: 0
            posX: -362; width: 260; height: 180; radius: Theme.pictureRadius; fit: Picture.Cover
        }
        Box { active: !picture.scale; posX: -212; width: 44; height: 44; radius: 8; rotation: 45 }
        Box {
            posX: 140; width: 704; height: description.scale ? 200 : 128; radius: 56
            Label {
                id: description
                name: "SlideDesc1"; scale: 0
                posY: 28; width: 640; height: 116; fontSize: 42; lineHeight: 1.2
            }
        }
    }
    Node {
        posX: 140; posY: description.scale ? -56 : 0
        Label {
            id: hint
            name: "ButtonDescText"; textId: "076"
            posY: -20; width: 640; height: description.scale ? 52 : 116; lineHeight: 1.2
            fontSize: description.scale ? Theme.caption : Theme.body; color: description.scale ? Theme.softInk : Theme.ink
        }
    }

    Node {
        id: pad
        property int keyCount
        readonly property int rows: keyCount > 10 ? 3 : keyCount > 3 ? 2 : 1
        readonly property int columns: Math.max(1, Math.ceil(keyCount / rows))
        readonly property real gap: 18
        readonly property real keyWidth: Math.min(316, Math.floor((width + gap) / columns - gap))
        readonly property real keyHeight: Math.min(360, keyWidth * 1.65, (height + gap) / rows - gap)
        name: "UserTouchBlock"
        posY: -465; width: 984; height: 560
    }
}
