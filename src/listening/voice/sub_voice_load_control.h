#pragma once

#include "widgets/controller.h"

namespace velmora {

class sub_play_menu_control;

/// The panel "VoiceListView": the phrases of one slide, above a player of their own.
class sub_voice_load_control : public Controller, public ClosesItself {
public:
    /// Ends the player's run, and shows the panel once the slide's phrases are there.
    void GetVoiceData_List(const QString& slide_detail_seq);
    /// The back key also stops the list's player: one voice at a time.
    void closeItself() override;

private:
    void onCreate() override;
    void onStart() override;

    void GetVoiceDataServer();
    void GetVoiceDataRetreive(const Rows& phrases);
    void Click_Next_Slide(Node& button);
    void onClick_btnBack(Node& button);
    /// Closes the panel, unless a phrase is sounding.
    void btnBack_Action();
    sub_play_menu_control& player() const;

    QString RequestSlideDetailSeq;
};

} // namespace velmora
