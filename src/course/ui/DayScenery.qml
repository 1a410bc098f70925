import QtQuick
import Velmora

// Hills along the foot of the screen.
Picture { source: "scenery-day"; posY: (height - Viewport.height) / 2; width: Viewport.width; height: width * 440 / 1080 }
