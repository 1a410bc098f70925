#pragma once

#include "course/records.h"
#include "widgets/controller.h"

namespace velmora {

/// The stage list "LevelTopView", on which "6_study" opens.
class stage_load_control : public Controller {
public:
    /// Brings the items and the header up to date, from the cache where that is fresh.
    void GetStageData_Reload();
    /// Makes the next reload ask the server for the stages.
    void markStale();

private:
    void onCreate() override;
    void onStart() override;

    void GetStageData_load(const StudyLevelRecord& level);
    void loadStages();
    void GetStageDataServer();
    void GetLevelDataServer();
    /// Draws the items of these stages, then finishes what the screen was opened for.
    void GetStageDataRetreive(const Rows& stages);
    void drawItem(const StageRecord& stage, int place, bool current);
    void finishHandOver();
    void SetLevelHeaderView(const StudyLevelRecord& level);

    /// `item` is null when nobody tapped.
    void onClick_btnEntry(const StageRecord& stage, Node* item);
    void Study_Start(const StageRecord& stage);
    void onClick_btnBuy_GameItem(const StageRecord& stage);
    /// Explains why a stage without a price is locked.
    void onClick_btnRockHelp_Open(Node& item);
    void onClick_btnBack(Node& button);

    QString RequestStudyLevel;
    QString level_image_name_pre;
};

stage_load_control& stageList();

} // namespace velmora
