import QtQuick
import Velmora

Tag { posX: 260; posY: 876; width: 250; justify: 0.5; paddingX: 0; maxTextWidth: 180; fontSize: Theme.caption; icon: "replay"; scale: 0 }
