import QtQuick
import Velmora

// A lesson page whose children are stacked in a scroll area.
LessonPage {
    default property alias content: stack.data
    spareHeight: view.height - stack.height

    ScrollView {
        id: view
        name: "ScrollView"
        components: ["slide_scrollview_move"]
        posY: -8; width: 1080; height: 1616
        VStack { id: stack; width: parent.width; spacing: 32; paddingTop: 16; paddingBottom: 48 }
        Scrollbar {}
    }
}
