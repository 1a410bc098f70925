import QtQuick
import Velmora

// The root of every scene. It brings the page colour, the back key, the loading view, the two everyday pop-ups, and the
// notice of a store that could not be read or written.
Box {
    fill: true
    builtIn: ["BackKey"]
    color: Theme.page

    Node { name: "StoreTroubleNotice"; components: ["StoreTroubleNotice"] }
    LoadingView {}
    WindowConfirmPopUp {}
    WindowOkCancelPopUp {}
}
