import QtQuick
import Velmora

// Goes into the stack of a PagedList.
Button { name: "btnMore"; textId: "081"; release: "OnClick_More"; height: 120; color: Theme.blueTint }
