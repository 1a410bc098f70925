import QtQuick
import Velmora

Button { width: 275; height: 88; fontSize: Theme.label }
