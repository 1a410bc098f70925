import QtQuick
import Velmora

Toggle {
    id: toggle
    width: 132; height: 76; radius: Theme.pill
    color: checked ? Theme.blue : Theme.slate

    Box { posX: toggle.checked ? 28 : -28; width: 60; height: 60; radius: Theme.pill }
}
