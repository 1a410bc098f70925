import QtQuick
import Velmora

FigureTile { width: 304; fontSize: Theme.button }
