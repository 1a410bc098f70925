import QtQuick
import Velmora

Box { radius: Theme.cardRadius; shadowColor: Theme.shadow }
