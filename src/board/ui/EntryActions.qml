import QtQuick
import Velmora

// A line of buttons at the foot of a row. Those that are offered close up to the right.
HStack { pin: Qt.AlignRight; posX: -32; spacing: 12 }
