import QtQuick
import Velmora

// The small widgets, each on a node of its own.
Scene {
    // Behind the others, so that it takes none of their touches.
    ScrollView {
        name: "ListView"
        width: 1000; height: 1200
        VStack { name: "ListRows"; width: 1000; spacing: 20; Box { name: "btnMore"; width: 600; height: 120 } }
    }
    PageDots {}
    Node { name: "Across"; components: ["swipe_move_horizontal"] }
    Node { name: "Down"; components: ["swipe_move_vertical"] }
    Node { name: "Blinker"; components: ["BlinkEffect"] }
    Label { name: "Caption"; components: ["text_blink_effect"]; text: "Listening" }
    Node { name: "SeaSwimmer2"; components: ["FishMoveEffect"]; posX: 490 }
    Node { name: "SeaSwimmer3"; components: ["FishMoveEffect"] }
    ScrollView {
        name: "Pages"; components: ["ScrollRectSnap"]
        width: 1000; height: 600
        Box { width: 1000; height: 1500 }
    }
    Panel { name: "Outer"; Panel { name: "Inner" } }
    Panel { name: "Sheet" }
    WindowBuyItemPopUp {}
}
