import QtQuick
import Velmora

Button { name: "btnOpenSave"; pin: Qt.AlignRight; width: 832; icon: "send" }
