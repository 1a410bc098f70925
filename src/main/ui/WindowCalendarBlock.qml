import QtQuick
import Velmora

Popup {
    name: "WindowCalendarBlock"
    components: ["CalendarMgmt"]
    picture: "mascot-happy-1"
    spacing: 24

    PopupTitle { name: "WindowTitle"; textId: "055" }
    Node {
        width: 784; height: 112
        IconButton { name: "btnDateBefore"; release: "OnClick_DateBefore"; pin: Qt.AlignLeft; icon: "chevron_left"; color: Theme.blueTint }
        Label { name: "SelectedDate"; fontSize: Theme.heading; bold: true; color: Theme.blue }
        IconButton { name: "btnDateAfter"; release: "OnClick_DateAfter"; pin: Qt.AlignRight; icon: "chevron_right"; color: Theme.blueTint }
    }
    HStack {
        color: Theme.page; radius: Theme.pill
        Repeater {
            model: ["017", "018", "019", "020", "021", "022", "023"]
            Label {
                required property int index
                required property string modelData
                name: "WeekHeader" + (index + 1); textId: modelData
                width: 112; height: 72; fontSize: Theme.caption; bold: true; wrap: false
                color: index === 6 ? Theme.red : index === 5 ? Theme.blue : Theme.softInk
            }
        }
    }
    // Five weeks or six share the same height, so that the month buttons stay under the finger.
    VStack {
        id: weeks
        name: "Weeks"
        readonly property real weekHeight: 660 / (5 + last.scale)

        Node { name: "Week1"; width: 784; height: weeks.weekHeight }
        Node { name: "Week2"; width: 784; height: weeks.weekHeight }
        Node { name: "Week3"; width: 784; height: weeks.weekHeight }
        Node { name: "Week4"; width: 784; height: weeks.weekHeight }
        Node { name: "Week5"; width: 784; height: weeks.weekHeight }
        Node { id: last; name: "Week6"; width: 784; height: weeks.weekHeight }
    }
    Button { name: "btnClose"; textId: "Common_Close"; release: "OnClick_Close"; width: 784 }
}
