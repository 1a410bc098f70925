import QtQuick
import Velmora

SceneWithShop {
    Node { name: "SceneControl"; components: ["mypage_load_control"] }

    MyPageMainView {}
    BottomMenu {}

    // The pop-ups and panels are created when they first open.
    Deferred {
        name: "MyProfileMenuView"
        Popup {
            name: "MyProfileMenuView"
            spacing: 16

            PopupTitle { textId: "MyPage_EditProfile"; height: 100 }
            MenuRow {
                name: "btnEditNickName"; textId: "MyPage_EditNickname"; release: "OnClick_btnEditNickNameView"
                width: 784; height: 152; color: Theme.page; icon: "badge"
            }
            MenuRow {
                name: "btnProfile"; textId: "MyPage_EditCharacter"; release: "OnClick_btnProfileView"
                width: 784; height: 152; color: Theme.page; icon: "face"; ink: Theme.violet
            }
            Node { height: 8 }
            Button { name: "btnClose"; textId: "Common_Close"; release: "OnClose_MyProfileMenuView"; width: 784; color: Theme.blueTint }
        }
    }
    Deferred { name: "NickNameEditView" }
    Deferred { name: "ProfileSetupView" }

    // These keep their order: each lies over the one that opens it.
    Deferred { name: "SettingView" }
    Deferred { name: "EnviromentView" }
    Deferred { name: "AppEtcView" }
    Deferred { name: "FaqListView" }
    Deferred { name: "FaqDetailView" }
    Deferred { name: "UserMigrationView" }
    Deferred { name: "UserMigrationStartView" }
}
