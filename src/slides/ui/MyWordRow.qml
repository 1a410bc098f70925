import QtQuick
import Velmora

SentenceRow {
    name: "WordRow"
    meaningOrigin: 0; textWidth: 560
    IconButton { name: "btnMyVoice"; icon: "hearing"; color: Theme.blueTint }
    IconButton { name: "btnVoice"; icon: "volume_up"; color: Theme.blue }
    IconButton { name: "btnDetail"; icon: "mic"; color: Theme.orange; ink: Theme.white }
    Picture { name: "CompleteImageIcon"; floating: true; pin: Qt.AlignTop | Qt.AlignRight; posX: 42; posY: 12; width: 72; height: 72 }
}
