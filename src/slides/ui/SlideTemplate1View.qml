import QtQuick
import Velmora

TextPage { components: ["slide_template1_play"] }
