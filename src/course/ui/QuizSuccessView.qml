import QtQuick
import Velmora

AnswerPopup { name: "QuizSuccessView"; tint: Theme.successTint; ink: Theme.success; tapHandler: "OnClick_QuizSuccessClick" }
