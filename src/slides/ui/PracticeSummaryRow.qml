import QtQuick
import Velmora

SentenceRow {
    name: "SummaryRow"
    meaningOrigin: -height / 2 - 14
    IconButton { name: "btnMyVoice"; icon: "hearing"; color: Theme.blueTint }
    IconButton { name: "btnVoice"; icon: "volume_up"; color: Theme.blue }
    // A skipped sentence counts as done as well: its mark lies over the tick.
    ResultMark { name: "CompleteImageIcon"; floating: true; pin: Qt.AlignTop | Qt.AlignRight; posX: 42; posY: 12; width: 72 }
    ResultMark {
        name: "SkipImageIcon"; skipped: true
        floating: true; pin: Qt.AlignTop | Qt.AlignRight; posX: 42; posY: 12; width: 72
    }
}
