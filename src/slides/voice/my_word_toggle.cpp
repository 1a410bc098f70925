// The voice-practice page's button that adds its sentence to the learner's words, or removes it.
#include "core/caches.h"
#include "slides/voice/voice_practice_page.h"

namespace velmora {
namespace {

const QString titleId = "007";
constexpr QColor removeRed(240, 12, 45);

/// These paths may answer without a "result".
bool isAccepted(const Answer& answer)
{
    return answer.ok() || (answer.arrived() && !answer.json().has("result"));
}

void confirm(const QString& messageId)
{
    showInfo({.title = tr(titleId), .message = tr(messageId), .picture = false});
}

} // namespace

void slide_template2_play::showWordToggle(WordLook look)
{
    const bool saved = look != WordLook::NotSaved, removable = look == WordLook::Removable;
    Node& button = node("btnWordAdd");
    button.setText(tr(removable ? "005" : saved ? "006" : "007"));
    button.setColor(removable ? removeRed : saved ? Theme::violet : Theme::slate);
    // An empty mark on the quiet colour offers to save; it is not a button that is off.
    button.child("Icon").setProperty("glyph", saved ? "bookmark" : "bookmark_border");
    button.onRelease(
        [this, saved](Node& tapped) { saved ? onClick_btnWordDelete(tapped) : onClick_btnWordAdd(tapped); });
}

void slide_template2_play::askAboutWord(Node& button, const QString& questionId, WordCall onYes)
{
    if (IsRecordSpeaking())
        return;
    pressThen(button, [this, questionId, onYes] {
        askYesNo(*this, {tr(titleId), tr(questionId)}, [this, onYes, slide = slide_detail_seq] {
            if (slide == slide_detail_seq)
                (this->*onYes)();
        });
    });
}

void slide_template2_play::MyWordAddCall()
{
    changeWord("/myword/update/info", 0, "I", &slide_template2_play::MyWordAddCallBack);
}

void slide_template2_play::MyWordAddCallBack(bool accepted)
{
    HelpAll_Hidden();
    if (!accepted)
        return;
    // The answer does not give the new word's id; the server finds the word by its slide.
    confirm("M009");
    showWordToggle(WordLook::Saved);
}

void slide_template2_play::MyWordDeleteCall()
{
    changeWord("/myword/delete/info", user_myword_seq, "D", &slide_template2_play::MyWordDeleteCallBack);
}

void slide_template2_play::MyWordDeleteCallBack(bool accepted)
{
    if (!accepted)
        return;
    confirm("M010");
    wordRemoved();
}

void slide_template2_play::wordRemoved()
{
    user_myword_seq = 0;
    showWordToggle(WordLook::NotSaved);
}

void slide_template2_play::changeWord(const QString& path, int wordId, const QString& operation, WordCallBack done)
{
    const Body body = Body()
                          .text("user_myword_seq", QString::number(wordId))
                          .user()
                          .text("slide_detail_seq", slide_detail_seq)
                          .text("user_myword_oper", operation);
    request(*this, path, body, [this, step = step_seq, done](const Answer& answer) {
        const bool accepted = isAccepted(answer);
        if (accepted) // the step's cached slides still show the toggle as it was
            Server_Data_Collection::Slide_Server_Data_Cache.markStale(step);
        else
            showFailure(titleId);
        (this->*done)(accepted);
    });
}

} // namespace velmora
