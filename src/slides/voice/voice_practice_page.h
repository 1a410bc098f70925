#pragma once

#include "slides/voice/voice_page.h"

namespace velmora {

/// Voice practice: two speeds, a replay of both voices after a pass, and the my-word toggle.
class slide_template2_play : public VoicePage {
public:
    slide_template2_play();

protected:
    enum class WordLook { NotSaved, Saved, Removable };

    void fill(const Row& record) override;
    void showWordToggle(WordLook look);
    virtual WordLook savedLook() const { return WordLook::Saved; }
    virtual void wordRemoved();

private:
    enum Help { OpenHelp = 1, Listen, Record, HearYourself, SaveWord };

    void teacherStarted() override { showHelp(Record); }
    void ownVoiceStarted() override { showHelp(SaveWord); }
    void passed() override;
    void skipAccepted() override;
    void onClick_btnClose(Node& button) override;

    void layOutSentence();
    Task PlayTeacherVoiceandMyRecords();

    // In my_word_toggle.cpp.
    void askAboutWord(Node& button, bool saved);
    void MyWordAddCall();
    void MyWordDeleteCall();
    void changeWord(const QString& path, int wordId, const QString& operation, std::function<void(bool)> done);

    int user_myword_seq = 0;
    Step m_replay;
};

} // namespace velmora
