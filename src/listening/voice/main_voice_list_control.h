#pragma once

#include "listening/level_list_screen.h"

namespace velmora {

class SequencePlayer;
class main_slide_select_control;

/// The listening screen: a level's phrase-list slides, to be ticked for the sequence player or opened one by one.
class main_voice_list_control : public LevelListScreen {
public:
    /// Whether a slide follows the one whose phrase list is open.
    bool hasNextSlide() const;
    void openNextSlide(Node& button);

private:
    void onStart() override;
    /// While the sequence player plays, the back key does nothing.
    void onBackWithNothingOpen() override;
    void onClosedByBackKey(Node& panel) override;

    void GetLevelDataRetreive(const Rows& levels) override;
    void OnChanged_LevelDropdown() override;
    void GetSlideType7_Data_Server();
    void GetSlideType7DataRetreive(const Rows& slides);
    /// False when the sequence player keeps the slide from opening.
    bool OnClick_btnEnterSlide(int row, Node& pressed);

    SequencePlayer& player() const;
    main_slide_select_control& selection() const;

    Rows Slide_Data_local_Cache;
    int currrent_slide_order = 0;
};

} // namespace velmora
