import QtQuick
import Velmora

LevelSlot { active: filled; width: 500 }
