import QtQuick
import Velmora

// A row of a paged list, as tall as the shortest row of the board's lists.
Box {
    width: 1000; height: 440; color: Theme.page
    Label { name: "Title" }
}
