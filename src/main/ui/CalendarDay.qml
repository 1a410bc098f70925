import QtQuick
import Velmora

Node {
    pin: Qt.AlignLeft; width: 112; height: 110

    Box { id: login; name: "Login"; width: 92; height: 92; radius: Theme.pill; color: Theme.amber }
    Box { name: "TodayRing"; width: 106; height: 106; radius: Theme.pill; color: Theme.clear; borderWidth: 5; borderColor: Theme.blue }
    Label { fontSize: 40; bold: login.scale > 0 }
}
