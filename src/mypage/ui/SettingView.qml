import QtQuick
import Velmora

ScrollPanel {
    name: "SettingView"
    components: ["setting_view_control", "mypage_layout_resize"]

    SettingGroup {
        MenuRow { name: "btnAppSetting"; textId: "EnviromentView_EnviromentTitle"; icon: "tune"; release: "OnClick_btnAppSetting" }
    }

    SettingHeading { textId: "Common_Help" }
    SettingGroup {
        SettingInfoRow { name: "btn4"; textId: "Settings_HowToStudy"; icon: "school"; ink: Theme.success }
        SettingInfoRow { name: "btn5"; textId: "Settings_Coins"; icon: "savings"; ink: Theme.success }
        MenuRow { name: "btnFaq"; textId: "Settings_Faq"; icon: "help"; ink: Theme.success; release: "OnClick_btnFaq" }
        MenuRow {
            name: "btnMail"; textId: "Settings_Contact"; icon: "mail"; ink: Theme.success
            components: ["question_view_control"]; release: "SendEmail"
        }
    }

    SettingHeading { textId: "062" }
    SettingGroup {
        MenuRow { name: "btn9"; icon: "account_circle"; ink: Theme.violet; release: "OnClick_CallFirebaseAuthPopup" }
        MenuRow { name: "btn10"; textId: "029"; icon: "vpn_key"; ink: Theme.violet; release: "OnClick_UserMigrationView" }
        MenuRow {
            name: "btn11"; textId: "Settings_UsePassCode"; icon: "swap_horiz"; ink: Theme.violet
            release: "OnClick_UserMigrationStartView"
        }
    }

    SettingHeading { textId: "Settings_Share" }
    SettingGroup {
        HStack {
            spacing: 36; paddingTop: 28; paddingBottom: 20
            ChannelButton { name: "btnTwitter"; textId: "Review_Twitter"; icon: "tag"; tint: Theme.night; release: "OnClick_Twitter" }
            ChannelButton { name: "btnLine"; textId: "Review_Line"; icon: "chat"; tint: Theme.success; release: "OnClick_Line" }
            ChannelButton { name: "btnFacebook"; textId: "Review_Facebook"; icon: "thumb_up"; tint: Theme.blue; release: "OnClick_Facebook" }
            ChannelButton { name: "btnLinkShare"; textId: "Settings_Link"; icon: "link"; tint: Theme.amber; release: "OnClick_LinkShare" }
        }
        MenuRow { name: "btnAppReview"; textId: "Review_StoreYes"; icon: "star"; ink: Theme.orange; release: "OnClick_AppReview" }
    }

    SettingHeading { textId: "Settings_Information" }
    SettingGroup {
        SettingInfoRow { name: "btn1"; textId: "Settings_About"; icon: "info" }
        SettingInfoRow { name: "btn2"; textId: "Terms_Title"; icon: "description" }
        SettingInfoRow { name: "btn3"; textId: "Settings_Privacy"; icon: "shield" }
    }

    SettingGroup {
        MenuRow { name: "btnRetire"; textId: "Settings_Delete"; icon: "delete"; ink: Theme.red; release: "OnClick_Retire" }
    }
}
