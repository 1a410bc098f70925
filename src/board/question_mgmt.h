#pragma once

#include "board/list_screen.h"
#include "board/question_write.h"

namespace velmora {

using QuestionRecord = Row;

/// The list of questions in the scene "2_question".
class QuestionMgmt : public ListScreen {
public:
    QuestionMgmt();

private:
    void onCreate() override;
    void fillRow(Node& row, const QuestionRecord& question) override;

    static void QuestionAnswerPapulate(Node& row, const QuestionRecord& question);
    static void QuestionAnswerUnPapulate(Node& row);
    static void OnClick_EditOpen(const QuestionRecord& question);
    void OnClick_FreeBoard(Node& button) { leaveFor(button, "10_board"); }
};

/// On the text of an answer: its web addresses open in the browser.
class question_detail_link : public Component {
public:
    void SetHyperLink(const QString& pText) { node().setText(pText); }

private:
    void onCreate() override;
};

} // namespace velmora
