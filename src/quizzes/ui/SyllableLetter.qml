import QtQuick
import Velmora

Label { width: 150; height: 150; fontSize: 124; bold: true; lineHeight: 1; wrap: false }
