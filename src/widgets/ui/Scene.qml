import QtQuick
import Velmora

// The root of every scene. It brings the page colour, the loading view and the two everyday pop-ups.
Box {
    /// The information pop-up is open.
    readonly property bool informing: information.visible

    fill: true
    color: Theme.page

    LoadingView {}
    WindowConfirmPopUp { id: information }
    WindowOkCancelPopUp {}
}
