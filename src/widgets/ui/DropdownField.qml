import QtQuick
import Velmora

// A pill that shows the chosen option. The open list lies over the scene; its rows are the nodes "Option".
Dropdown {
    id: field
    width: 600; height: 104; radius: Theme.pill; shadowColor: Theme.shadow

    Label {
        pin: Qt.AlignLeft; posX: 44; width: field.width - 140
        text: field.caption; align: Qt.AlignLeft; bold: true; wrap: false
    }
    Icon { pin: Qt.AlignRight; posX: -28; glyph: "expand_more"; color: Theme.blue }

    Node {
        id: cover
        property point corner

        parent: Viewport.overlay
        name: "DropdownList"
        active: field.open; fill: true; tappable: true
        onActiveChanged: corner = field.mapToItem(cover, 0, field.height)
        onTapped: field.open = false
        onDismissed: field.open = false

        Card {
            pin: Qt.AlignLeft | Qt.AlignTop; posX: cover.corner.x; posY: -cover.corner.y - 16
            width: field.width; height: Math.min(options.height, 900) + 32
            borderWidth: 3; borderColor: Theme.line

            ScrollView {
                width: parent.width - 32; height: parent.height - 32
                VStack {
                    id: options
                    width: parent.width
                    Repeater {
                        model: field.options
                        Box {
                            required property int index
                            required property string modelData
                            name: "Option"
                            width: options.width; height: 120; radius: Theme.pictureRadius
                            color: index === field.value ? Theme.blueTint : Theme.white
                            tappable: true; onTapped: field.choose(index)

                            Label {
                                width: parent.width - 56; text: parent.modelData
                                align: Qt.AlignLeft; wrap: false; color: Theme.inkOn(parent.color)
                            }
                        }
                    }
                }
                Scrollbar {}
            }
        }
    }
}
