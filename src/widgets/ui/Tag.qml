import QtQuick
import Velmora

// A small pill that hugs a short text, optionally after an icon or a picture. Its label is the node NAME + "Text".
HStack {
    id: tag
    property alias text: label.text
    property alias textId: label.textId
    property alias fontSize: label.fontSize
    property alias maxTextWidth: label.maxWidth
    property string icon
    property string picture
    property color ink: Theme.inkOn(color)

    height: 64; radius: Theme.pill
    color: Theme.blueTint
    paddingX: height * 0.36; spacing: 10

    Picture {
        active: source !== ""
        source: tag.icon === "" ? tag.picture : "icon:" + tag.icon
        width: tag.height * 0.62; height: width
        color: tag.icon === "" ? Theme.white : tag.ink
    }
    Label { id: label; name: tag.name + "Text"; fontSize: Theme.label; bold: true; wrap: false; color: tag.ink }
}
