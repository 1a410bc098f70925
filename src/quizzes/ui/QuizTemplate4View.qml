import QtQuick
import Velmora

TextChoices { components: ["quiz_template4_play"]; firstY: 420; pitch: 290 }
