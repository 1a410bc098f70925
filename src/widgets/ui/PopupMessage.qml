import QtQuick
import Velmora

Label { width: 784; color: Theme.softInk }
