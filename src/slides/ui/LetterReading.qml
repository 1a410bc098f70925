import QtQuick
import Velmora

// The pronunciation written beside a letter.
Label { width: 220; height: 72; bold: true; wrap: false; color: Theme.softInk }
