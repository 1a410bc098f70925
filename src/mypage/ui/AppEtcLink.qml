import QtQuick
import Velmora

// Placed as in the Japanese edition; the others move them.
ChannelButton { posY: -800; width: 164; bold: false; scale: 0 }
