#pragma once

#include "listening/voice/player_bar.h"

namespace velmora {

class main_slide_select_control;

/// The bar "MainVoiceMenu": plays the phrases of all ticked slides in a row, and goes on where it was stopped.
class SequencePlayer : public PlayerBar {
public:
    /// The next run starts at the first phrase.
    void rewind() { ContinueNumber = 0; }

private:
    void onCreate() override;
    void onPlay() override;
    void onStop() override;
    void move(int direction) override;
    bool canMove() const override;

    void GetMultySlideVoiceDataServer();
    Task VoiceData_Play();
    static main_slide_select_control& selection();

    QString RequestMultySlideSeq;    ///< the slides of the last play
    QString OldRequestMultySlideSeq; ///< the slides whose phrases are held
    Rows Voice_MultyChoiceData_Dictionay_Cache;
    size_t ContinueNumber = 0;
};

} // namespace velmora
