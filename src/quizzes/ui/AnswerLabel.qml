import QtQuick
import Velmora

// The text of an answer box. Korean is what is being taught, so it is set larger than a translation.
Label { fontSize: /[ㄱ-ㅣ가-힣]/.test(text) ? 84 : Theme.heading; bold: true; lineHeight: 1.2 }
