import QtQuick
import Velmora

Tag { height: 60; paddingX: 10; color: Theme.clear }
