import QtQuick
import Velmora

// One syllable of the syllable quiz. Its letters are placed by its component.
Node {
    id: frame
    property int number
    readonly property string prefix: number === 1 ? "question_first_" : "question_second_"

    name: prefix + "character"
    components: ["quiz_template3_character_setting"]
    width: 416; height: 510

    Box { fill: true; radius: Theme.chipRadius; color: Theme.blueTint }
    Label { name: frame.prefix + "pronounce"; posY: 216; width: 380; height: 66; fontSize: Theme.button; bold: true; color: Theme.blue }
    SyllableLetter { name: frame.prefix + "char1" }
    SyllableLetter { name: frame.prefix + "char2" }
    // Its colour dims it unless it is the next to be filled, and then the marker covers it. Its picture is an open
    // tile, so that dimmed it still reads as empty, and the picked letter stands in it in blue.
    Picture {
        name: "TargetUserChracter" + frame.number
        source: "quiz/slot"; width: 140; height: 140
        SyllableLetter { color: Theme.blue }
    }
    Box {
        name: "DirectionImage" + frame.number
        width: 140; height: 140; radius: Theme.pictureRadius
        color: Theme.amberTint; borderWidth: 6; borderColor: Theme.orange; dashed: true
        Icon { glyph: "question_mark"; width: 76; color: Theme.orange }
    }
    Box {
        posY: -330; width: 190; height: 116; radius: Theme.chipRadius
        // Empty, it waits like a slot: tint and a dashed outline.
        color: composed.text === "" ? Theme.blueTint : Theme.blue
        borderWidth: composed.text === "" ? 4 : 0; borderColor: Theme.blue; dashed: true
        Label { id: composed; name: frame.prefix + "concate"; fontSize: 88; bold: true; lineHeight: 1; color: Theme.white }
    }
}
