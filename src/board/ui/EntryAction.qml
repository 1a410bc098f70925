import QtQuick
import Velmora

// A small button at the foot of a row.
Button { width: 224; height: 96; fontSize: 34; color: Theme.page }
