import QtQuick
import Velmora

AnswerPopup { name: "QuizFailView"; tint: Theme.amberTint; ink: Theme.violet; tapHandler: "OnClick_QuizFailClick" }
