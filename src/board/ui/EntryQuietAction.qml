import QtQuick
import Velmora

// An action that is rarely wanted, and so has no pill.
EntryAction { fontSize: Theme.caption; color: Theme.clear; ink: Theme.softInk }
