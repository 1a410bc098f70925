import QtQuick
import Velmora

Picture { width: 904; height: 452; radius: Theme.pictureRadius }
