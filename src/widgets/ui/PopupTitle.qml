import QtQuick
import Velmora

Label { width: 784; fontSize: Theme.title; bold: true; lineHeight: 1.25 }
