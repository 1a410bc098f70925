import QtQuick
import Velmora

Tag { picture: "coin"; color: Theme.amberTint; height: 60; fontSize: Theme.caption; paddingX: 14 }
