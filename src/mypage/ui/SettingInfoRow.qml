import QtQuick
import Velmora

MenuRow { release: "OnClick_btnEtcInfo" }
