#pragma once

#include "listening/voice/player_bar.h"

namespace velmora {

/// The bar "SubVoiceMenu": plays a phrase list from the picked row to its end. Repeat stays on one phrase.
class sub_play_menu_control : public PlayerBar {
public:
    /// Takes over the rows of `list`, one for each phrase, and picks the first.
    void setPhrases(Rows phrases, ScrollView& list);

private:
    void onPlay() override;
    void onStop() override;
    void move(int direction) override;

    Task VoiceData_Play();
    /// Does nothing when there is no such row.
    void SetCurrentVoiceItem(int picked);
    /// Highlights the picked row, and spins its mark during a run.
    void SetCurrentVoiceItemPlayButtonControl();

    Rows Voice_Data_Dictionay_Cache;
    ScrollView* m_list = nullptr;
    int SeletedItemIndex = 0;
    Step m_musicReturn;
};

} // namespace velmora
