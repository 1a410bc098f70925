import QtQuick
import Velmora

SignedInScene {
}
