import QtQuick
import Velmora

Panel {
    name: "NickNameEditView"
    components: ["nick_name_control", "mypage_layout_resize"]

    // A field's title, with its rule at the right.
    component Heading: Node {
        property alias icon: icon.glyph
        property alias titleId: title.textId
        property alias ruleId: rule.textId
        width: 920; height: 64
        Icon { id: icon; pin: Qt.AlignLeft; width: 52; color: Theme.blue }
        Label { id: title; pin: Qt.AlignLeft; posX: 68; fontSize: Theme.button; bold: true; wrap: false }
        Label { id: rule; pin: Qt.AlignRight; fontSize: Theme.caption; wrap: false; color: Theme.softInk }
    }

    VStack {
        name: "Form"
        pin: Qt.AlignTop; posY: -212; spacing: 32

        StackCard {
            Heading { icon: "person"; titleId: "028"; ruleId: "NickNameEditView_NameRule" }
            TextField {
                name: "InputNickName"; width: 920; maxLength: 30
                changed: "OnValueChanged"; submitted: "OnSubmit"; finished: "OnEndEdit"
            }
        }
        StackCard {
            Heading { icon: "waving_hand"; titleId: "079"; ruleId: "NickNameEditView_IntroRule" }
            TextArea {
                name: "InputIntro"; width: 920; height: 380; maxLength: 300
                changed: "OnValueChanged"; finished: "OnEndEdit"
            }
        }
        StackCard {
            Heading { icon: "verified"; titleId: "082"; ruleId: "NickNameEditView_BadgeRule" }
            TextField {
                id: badge
                name: "InputBadgeText"; width: 920; maxLength: 30
                changed: "OnValueChanged"; submitted: "OnSubmit"; finished: "OnEndEdit"
            }
            Label {
                name: "BadgeLocked"; active: !badge.interactable
                width: 920; align: Qt.AlignLeft; fontSize: Theme.label; color: Theme.softInk
            }
        }
    }
    Button { name: "btnSave"; textId: "Common_Save"; release: "onClick_Register"; posY: -720; width: 1000 }
    Header { titleName: "NickNameTitle"; back: "onClick_btnBack" }
}
