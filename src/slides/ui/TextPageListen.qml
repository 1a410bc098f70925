import QtQuick
import Velmora

Button { width: 420; height: 128; icon: "volume_up"; textId: "Common_Listen" }
