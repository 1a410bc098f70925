import QtQuick
import Velmora

// A card that is as high as its children.
VStack {
    width: 1000
    color: Theme.white; radius: Theme.cardRadius; shadowColor: Theme.shadow
    paddingX: 40; paddingTop: 40; paddingBottom: 40; spacing: 24
}
