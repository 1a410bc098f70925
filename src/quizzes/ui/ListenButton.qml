import QtQuick
import Velmora

IconButton { name: "btnListen"; icon: "volume_up"; posY: 545; width: 152; color: Theme.blue }
