import QtQuick
import Velmora

Label { fontSize: 40; bold: true }
