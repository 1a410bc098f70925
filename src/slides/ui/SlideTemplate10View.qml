import QtQuick
import Velmora

TextPage { components: ["slide_template10_play"] }
