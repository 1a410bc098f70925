import QtQuick
import Velmora

// One of the `count` tabs of a TabBar. markTab colours its icon, and the rest of its look follows from that.
Node {
    id: tab
    // A tab's "new" dot goes below its lock, which covers it: a tab that takes no taps yet shows one mark, the lock.
    default property alias marks: marks.data
    required property int place
    property int count: 5
    property alias icon: icon.glyph
    property alias textId: label.textId
    readonly property bool current: !Qt.colorEqual(icon.color, Theme.white)

    posX: (place - (count - 1) / 2) * width; posY: parent.tabY
    // A wider screen spreads the tabs over its width.
    width: (Viewport.width - 20) / count; height: 170

    Box { active: tab.current; posY: 26; width: 144; height: 84; radius: Theme.pill; color: Theme.blueTint }
    Icon {
        id: icon
        name: "Icon"; posY: 26; width: 62
        color: Theme.white; outlineWidth: tab.current ? 0 : 4; outlineColor: Theme.inactiveTab
    }
    Node { id: marks; fill: true }
    // The mark of a tab that takes no taps yet; bottom_menu_control shows it.
    Box {
        name: "Lock"; posX: 44; posY: 56; width: 50; height: width; radius: Theme.pill; scale: 0
        color: Theme.ink; borderWidth: 4; borderColor: Theme.white
        Icon { glyph: "lock"; width: 26; color: Theme.white }
    }
    Label { id: label; posY: -46; width: tab.width; fontSize: Theme.caption; bold: tab.current; wrap: false }
}
