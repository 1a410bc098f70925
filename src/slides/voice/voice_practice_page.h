#pragma once

#include "slides/voice/voice_page.h"

namespace velmora {

/// Where the sentence, its reading and its meaning go, by the sentence's length.
struct SentenceLayout {
    QSizeF hangulBox{};
    qreal readingY = 0, hangulY = 0, meaningY = 0;
    bool arrow = false;
};

/// Voice practice: two speeds, a replay of both voices after a pass, and the my-word toggle.
///
/// Its tutorial panels point at: 1 help, 2 listen, 3 record, 4 hear yourself, 5 save the word.
class slide_template2_play : public VoicePage {
public:
    slide_template2_play();

protected:
    enum class WordLook { NotSaved, Saved, Removable };

    void fill(const Row& record) override;
    void showWordToggle(WordLook look);
    virtual WordLook savedLook() const { return WordLook::Saved; }
    virtual void wordRemoved();
    /// Tells the list that shows the slide of an accepted pass or skip: `passedResult` or `skippedResult`.
    virtual void announce(const QString& slide, int result);

private:
    void teacherStarted() override { Help3_View(); }
    void ownVoiceStarted() override { Help5_View(); }
    void passed() override;
    void skipAsked() override { IsVoiceSuccess = false; }
    void passAccepted(const QString& slide) override { announce(slide, passedResult); }
    void skipAccepted() override { announce(slide_detail_seq, skippedResult); }
    void onClick_btnClose(Node& button) override;

    void layOutSentence();
    void OnClick_Help();
    Task PlayTeacherVoiceandMyRecords();

    // In my_word_toggle.cpp.
    using WordCall = void (slide_template2_play::*)();
    using WordCallBack = void (slide_template2_play::*)(bool accepted);
    void onClick_btnWordAdd(Node& button) { askAboutWord(button, "Q012", &slide_template2_play::MyWordAddCall); }
    void onClick_btnWordDelete(Node& button) { askAboutWord(button, "Q013", &slide_template2_play::MyWordDeleteCall); }
    void askAboutWord(Node& button, const QString& questionId, WordCall onYes);
    void MyWordAddCall();
    void MyWordAddCallBack(bool accepted);
    void MyWordDeleteCall();
    void MyWordDeleteCallBack(bool accepted);
    void changeWord(const QString& path, int wordId, const QString& operation, WordCallBack done);

    int user_myword_seq = 0;
    Step m_replay;
    std::optional<SentenceLayout> m_templatePlaces;
};

} // namespace velmora
