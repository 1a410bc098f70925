import QtQuick
import Velmora

ScrollPanel {
    name: "EnviromentView"
    components: ["application_setting", "mypage_layout_resize"]
    titleName: "EnviromentTitle"; spacing: 24

    SettingHeading { textId: "Settings_Reading" }
    StackCard {
        paddingX: 0; paddingTop: 12; paddingBottom: 12; spacing: 0
        EnviromentSwitchRow { switchName: "KatakanaToggle"; changed: "OnCheck_KatakanaHidden"; textId: "Settings_HideReading"; icon: "translate"; ink: Theme.violet }
    }
    SettingHeading { textId: "Settings_Sounds" }
    StackCard {
        paddingX: 0; paddingTop: 12; paddingBottom: 12; spacing: 0
        EnviromentSwitchRow { switchName: "BGMToggle"; changed: "OnCheck_BGMOff"; textId: "Settings_MuteMusic"; icon: "music_off" }
        EnviromentSwitchRow { switchName: "BUTTONToggle"; changed: "OnCheck_BUTTONOff"; textId: "Settings_MuteButtons"; icon: "touch_app" }
        EnviromentSwitchRow { switchName: "QUIZToggle"; changed: "OnCheck_QUIZOff"; textId: "Settings_MuteQuiz"; icon: "volume_off" }
    }
    SettingHeading { textId: "Settings_Device" }
    StackCard {
        spacing: 32
        Label { textId: "Settings_CacheNote"; width: 920; align: Qt.AlignLeft; fontSize: Theme.label; color: Theme.softInk }
        Button {
            name: "btnCacheClear"; textId: "Settings_ClearCache"; icon: "cleaning_services"; release: "OnClick_btnCacheClear"
            width: 920; height: 128; color: Theme.blueTint
        }
    }
    overlay: Button { name: "btnSave"; textId: "Common_OK"; release: "onClick_btnBack"; posY: -720; width: 1000 }
}
