import QtQuick
import Velmora

// What a letter's help star says.
WindowConfirmPopUp { name: "WindowCharacterPopUp" }
