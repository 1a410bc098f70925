import QtQuick
import Velmora

// The root of every scene. It brings the page colour, the loading view and the two everyday pop-ups.
Box {
    fill: true
    color: Theme.page

    LoadingView {}
    WindowConfirmPopUp {}
    WindowOkCancelPopUp {}
}
