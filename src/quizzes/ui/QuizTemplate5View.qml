import QtQuick
import Velmora

TextChoices {
    components: ["quiz_template5_play"]
    firstY: 300; pitch: 268

    ListenButton {}
}
