import QtQuick
import Velmora

Label { width: 904; align: Qt.AlignLeft; fontSize: 48; lineHeight: 1.3 }
