import QtQuick
import Velmora

Label { fontSize: Theme.label; bold: true; color: Theme.softInk }
