import QtQuick
import Velmora

// The red mark of something new, at the upper right of a tab's icon.
Box {
    posX: 44; posY: 56; width: 34; height: 34; radius: Theme.pill
    color: Theme.red; borderWidth: 4; borderColor: Theme.white
}
