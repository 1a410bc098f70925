#pragma once

#include "board/editor.h"

namespace velmora {

/// The learner holds the free-question ticket or a subscription.
bool asksForFree();
bool isAnswered(const Row& question);

/// The question editor "QuestionDetailView". A new question costs coins unless the learner asks for free.
class QuestionWrite : public Editor {
public:
    QuestionWrite();

    void WriteInit() { openEmpty(); }
    /// An answered question keeps its text and can only be deleted.
    void PopupQuestionDetailShow(const Row& question);

private:
    void onCreate() override;
    void OnClick_QuestionWrite(const QString& pOpenYN);
    void OnClick_btnOpenSave() { OnClick_QuestionWrite("Y"); }
    void OnClick_btnHiddenSave() { OnClick_QuestionWrite("N"); }
    void OnClick_QuestionDelete();
    void onClick_PopupQuestionwWriteHidden(Node& button);

    Notice saveQuestion() const;
    void saved(const Answer& answer);
    static void GetData_Reload(const Answer& answer);
};

} // namespace velmora
