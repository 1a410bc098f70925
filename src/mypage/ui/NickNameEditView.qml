import QtQuick
import Velmora

Panel {
    name: "NickNameEditView"
    components: ["nick_name_control", "mypage_layout_resize"]

    VStack {
        name: "Form"
        pin: Qt.AlignTop; posY: -212; spacing: 32

        StackCard {
            NickNameHeading { icon: "person"; titleId: "028"; ruleId: "NickNameEditView_NameRule" }
            TextField {
                name: "InputNickName"; width: 920; maxLength: 30
                changed: "OnValueChanged"; submitted: "OnSubmit"; finished: "OnEndEdit"
            }
        }
        StackCard {
            NickNameHeading { icon: "waving_hand"; titleId: "079"; ruleId: "NickNameEditView_IntroRule" }
            TextArea {
                name: "InputIntro"; width: 920; height: 380; maxLength: 300
                changed: "OnValueChanged"; finished: "OnEndEdit"
            }
        }
        StackCard {
            NickNameHeading { icon: "verified"; titleId: "082"; ruleId: "NickNameEditView_BadgeRule" }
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
