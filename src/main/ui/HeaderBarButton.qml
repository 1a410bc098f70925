import QtQuick
import Velmora

IconButton { iconSize: 62; width: 120; color: Theme.clear; ink: Theme.white }
