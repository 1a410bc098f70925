import QtQuick
import Velmora

Scene {
    components: ["error_loading_control"]

    Panel {
        name: "ErrorView"
        posX: 0; backKey: "passes" // the scene itself

        VStack {
            posY: 40; spacing: 48

            Box {
                width: 500; height: 500; radius: Theme.pill; color: Theme.blueTint
                Picture { source: "mascot-sad-2"; width: 440; height: 440 }
            }
            PopupTitle { textId: "Error_Title"; width: 920 }
            PopupMessage { textId: "Error_Message"; width: 920 }
            Button { name: "btnReload"; textId: "Error_Reload"; icon: "refresh"; release: "OcClick_Reloading" }
        }
    }
}
