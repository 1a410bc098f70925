import QtQuick
import Velmora

IconButton { width: 120; iconSize: 62; color: Theme.clear; shadowColor: Theme.clear }
