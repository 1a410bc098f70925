import QtQuick
import Velmora

Scene {
    components: ["lobby_load_control"]

    LobbyBackdrop {}

    Panel {
        name: "LobbyMainView"
        components: ["lobby_layout_resize"]
        posX: 0; color: Theme.clear; backKey: "passes"

        Node {
            name: "Connection"
            posY: -180; width: 200; height: 200
            Icon { name: "Spinner"; glyph: "autorenew"; width: 120; color: Theme.blue }
        }
        VStack {
            name: "Unreachable"
            scale: 0; posY: start.posY + 130; spacing: 24
            Icon { glyph: "cloud_off"; width: 120; color: Theme.slate }
            PopupTitle { textId: "Error_Title"; width: 920 }
            PopupMessage { textId: "Error_Message" }
            Button { name: "btnTryAgain"; textId: "Error_Reload"; icon: "refresh"; release: "tryAgain" }
        }
        Label {
            active: start.scale > 0
            textId: "Lobby_WelcomeBack"; posY: start.posY + 270; width: 900; height: 100
            fontSize: Theme.title; bold: true
        }
        Label {
            active: start.scale > 0
            textId: "Lobby_RoadAwaits"; posY: start.posY + 180; width: 900; height: 80; color: Theme.softInk
        }
        Button {
            id: start
            name: "btnStart"; textId: "Lobby_Start"; icon: "play_arrow"; release: "OnClick_Start"
            posY: -260; width: 880; height: 150; scale: 0
        }
    }

    Panel {
        name: "SSOConnectView"
        components: ["lobby_layout_resize"]
        color: Theme.clear; backKey: "passes"

        SignInButtons {
            id: choices

            Label {
                active: !choices.offersApple
                textId: "Lobby_Begin"; posY: 90; width: 900; height: 120; fontSize: Theme.title; bold: true
            }
            Button {
                name: "BtnGuestSignIn"; textId: "SignIn_Guest"; release: "OnClick_Start"
                posY: -350; width: 880; height: 150
            }
            Button {
                name: "btnMigration"; textId: "Lobby_MoveAccount"; icon: "swap_horiz"
                release: "OnClick_UserMigrationStartView"
                posY: -528; width: 880; height: 120; fontSize: Theme.body; color: Theme.clear; ink: Theme.blue
            }
        }
    }

    Node { name: "GoogleAuthBridge"; components: ["GoogleAuthBridge"] }
    // These are created when they first open.
    Deferred { name: "UserMigrationStartView" }
    Deferred { name: "WindowUserRulePopUp" }

    Deferred {
        name: "WindowVersionAlertPopUp"
        Popup {
            name: "WindowVersionAlertPopUp"
            backKey: "holds" // an update leads on only by its own buttons
            picture: "logo-mark"; pictureSize: 156

            PopupTitle { textId: "Update_Title" }
            PopupMessage { textId: "Update_Message" }
            Button { name: "btnVersionUp"; textId: "Update_Now"; release: "OnClick_VersionUp"; width: 784 }
            Box { name: "Line2"; width: 784; height: 3; color: Theme.line }
            Button {
                name: "btnAfterVersionUp"; textId: "Lobby_Later"; release: "OnClick_AfterVersionUp"
                width: 784; color: Theme.blueTint
            }
        }
    }

    Deferred {
        name: "MaintenanncePopup"
        Popup {
            name: "MaintenanncePopup"
            backKey: "holds"
            components: ["maintenannce_window_control"]
            picture: "mascot-sad-1"

            PopupTitle { textId: "Maintenance_Title" }
            PopupMessage { textId: "Maintenance_Message" }
            PopupMessage { name: "WindowsTime"; bold: true; color: Theme.ink }
            Button { name: "btnQuit"; textId: "Maintenance_Quit"; release: "Application_Quit"; width: 784 }
        }
    }
}
