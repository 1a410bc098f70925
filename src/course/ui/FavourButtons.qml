import QtQuick
import Velmora

// The three answers to a favour: grant it, put it off, refuse it.
VStack {
    property alias textId: grant.textId
    property alias icon: grant.icon

    width: 784; spacing: 32; paddingTop: 16

    Button { id: grant; name: "btnOK"; release: "OnClick_OK"; width: 784 }
    HStack {
        spacing: 24
        Button { name: "btnCancel"; textId: "Review_Never"; release: "OnClick_Cancel"; width: 380; color: Theme.blueTint }
        Button { name: "btnLater"; textId: "Review_Later"; release: "OnClick_Later"; width: 380; color: Theme.blueTint }
    }
}
