import QtQuick
import Velmora

SentenceRow {
    id: row
    tag: "ActiveVoiceItem"
    meaningOrigin: 0; textWidth: 800

    // These two cover the card, not the row of buttons that a SentenceRow's children go into.
    Box {
        parent: row; name: "PlayBackImage"
        fill: true; radius: row.radius; color: Theme.clear; borderWidth: 5; borderColor: Theme.blue
    }
    Node { parent: row; name: "btnSelectVoiceItem"; fill: true }
    IconButton { name: "btnPlay"; icon: "music_note"; color: Theme.blueTint }
}
