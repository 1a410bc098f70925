import QtQuick
import Velmora

Picture { source: "stripe"; fit: Picture.Stretch; width: parent.width; height: 12 }
