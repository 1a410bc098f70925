import QtQuick
import Velmora

// Every widget on one screen.
Scene {
    Panel {
        name: "Gallery"
        posX: 0

        VStack {
            pin: Qt.AlignTop; posY: -190; width: 1000; spacing: 28

            HStack {
                spacing: 24
                Button { name: "Primary"; text: "Primary"; icon: "play_arrow"; width: 380 }
                Button { name: "Reward"; text: "A label that is far too long for it"; width: 300; color: Theme.amber }
                IconButton { name: "Small"; icon: "mic"; width: 64; iconSize: 40; color: Theme.orange }
                Switch { name: "Switch" }
            }
            HStack {
                spacing: 24
                Tag { text: "2-3" }
                Tag { text: "+5"; picture: "coin"; color: Theme.amberTint }
                CheckBox { name: "CheckBox" }
                ProgressBar { width: 400; barName: "Bar"; fullWidth: 1200 }
            }
            DropdownField { name: "Dropdown"; options: ["Level 1", "レベル 2", "Cấp độ 3"] }
            TextField { name: "Field"; width: 1000; maxLength: 12 }
            TextArea { name: "Area"; width: 1000; height: 200 }
            StackCard {
                name: "Card"
                Label { name: "Korean"; text: "만나서 반가워요 👋"; fontSize: Theme.korean; bold: true }
                Label { name: "Prose"; width: 920; align: Qt.AlignLeft; text: "https://example.com/a is a <b>link</b>" }
            }
            ScrollView {
                name: "List"
                width: 1000; height: 420
                VStack { name: "Rows"; width: parent.width; spacing: 20 }
                Scrollbar {}
            }
        }
        Header { back: "closePanel" }
        Picture { name: "Star"; source: "star"; components: ["RigidBody"]; posX: 440; posY: 400; width: 100; height: 100 }
        Node { name: "Floor"; components: ["Collider"]; posY: -700; width: 1080; height: 100 }
    }
}
