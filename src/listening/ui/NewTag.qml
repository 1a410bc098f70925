import QtQuick
import Velmora

Tag { name: "NewImage"; textId: "Common_New"; height: 52; fontSize: Theme.caption; color: Theme.red }
