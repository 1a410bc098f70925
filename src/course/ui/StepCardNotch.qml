import QtQuick
import Velmora

Box { posY: -145; width: 64; height: 64; radius: Theme.pill; color: Theme.night }
