#pragma once

#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {

/// The stage list "LevelTopView", on which "6_study" opens. It also answers the back key for the whole scene.
class stage_load_control : public Controller {
public:
    /// Brings the items and the header up to date, from the cache where that is fresh.
    void GetStageData_Reload();
    /// The same, but the stages are always asked of the server.
    void refreshAfterStageClear();

private:
    void onCreate() override;
    void onStart() override;
    void onBackKey() override;

    void loadStages();
    void GetStageDataRetreive(const Rows& stages);
    void drawItem(const Row& stage, int place);
    void finishHandOver();
    void SetLevelHeaderView(const Row& level);
    void SetReviewPopup();

    void Study_Start(const Row& stage);
    void onClick_btnBuy_GameItem(const Row& stage);
    void BuyGameItemCallBack(const Answer& answer);
    void onClick_btnBack(Node& button);

    QString RequestStudyLevel;
    QString level_image_name_pre;
};

stage_load_control& stageList();

} // namespace velmora
