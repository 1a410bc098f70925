import QtQuick
import Velmora

StackCard { paddingX: 0; paddingTop: 12; paddingBottom: 12; spacing: 0 }
