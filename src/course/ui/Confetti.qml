import QtQuick
import Velmora

// A halo of confetti, behind whatever is being celebrated.
Picture { source: "confetti"; width: 1040; height: 1040 }
