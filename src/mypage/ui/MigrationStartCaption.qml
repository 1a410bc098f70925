import QtQuick
import Velmora

// A caption beside a field, at the field's left edge.
MigrationCaption { width: 904; align: Qt.AlignLeft }
