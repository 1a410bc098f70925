import QtQuick
import Velmora

// The text of an answer box. Korean is what is being taught, so it is set larger than a translation, and a single
// letter larger still.
Label {
    fontSize: /^[ㄱ-ㅣ가-힣]$/.test(text) ? Theme.letter : /[ㄱ-ㅣ가-힣]/.test(text) ? 84 : Theme.heading
    bold: true; lineHeight: 1.2
}
