import QtQuick
import Velmora

// The operator's answer, inside the row of its question.
Box {
    name: "AnswerGroup"
    components: ["ui_language_control"]
    pin: Qt.AlignTop; width: 984; radius: Theme.pictureRadius; color: Theme.skyLow; scale: 0

    Picture {
        name: "AnswerImage"
        pin: Qt.AlignLeft | Qt.AlignTop; posX: 20; posY: -16; width: 150; height: 150; source: "Character/user"
        Label { textId: "078"; pin: Qt.AlignLeft; posX: 160; posY: 26; fontSize: 40; bold: true; color: Theme.blue }
    }
    Label {
        name: "answer_date"
        pin: Qt.AlignRight | Qt.AlignTop; posX: -28; posY: -44; fontSize: Theme.caption; color: Theme.softInk
    }
    Label {
        name: "answer_context"; components: ["question_detail_link"]
        pin: Qt.AlignLeft | Qt.AlignTop; posX: 180; posY: -120; width: 776; align: Qt.AlignLeft | Qt.AlignTop
    }
}
