import QtQuick
import Velmora

// The code adds to the height, by the length of the phrase.
SentenceRow {
    name: "BackImage"
    height: 230; meaningOrigin: -height / 2 - 14
    IconButton { name: "btnVoice"; icon: "volume_up"; color: Theme.blue }
    IconButton { name: "btnVoiceSlow"; icon: "slow_motion_video"; color: Theme.blueTint }
}
