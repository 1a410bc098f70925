#pragma once

#include "course/level_chooser.h"
#include "widgets/controller.h"

namespace velmora {

/// The room that a view gains at its foot when there is no banner.
inline constexpr qreal bannerRoom = 120;

/// What the listening screen and the video list share: a level chooser above the rows of one level.
/// It sits on a LevelListPanel.
class LevelListScreen : public Controller, public SceneBackRule {
protected:
    /// The display stays awake from here until the scene is unloaded.
    void onCreate() override;
    void onStart() override;
    void onSceneUnloaded() override;

    /// Fills the chooser through `offerLevels` and asks for the rows of its first option.
    virtual void GetLevelDataRetreive(const Rows& levels) = 0;
    virtual void OnChanged_LevelDropdown() = 0;

    /// The levels that are open to this learner, but for those in `leftOut`.
    static Rows openLevels(Rows levels, const QList<int>& leftOut);
    void offerLevels(const Rows& levels);
    int chosenLevel() const;
    LevelChooser& levels() const;

    /// Replaces the rows by one copy of the template for each record, and takes the loading view away.
    void showRows(const QString& rowTemplate, const Rows& records, const std::function<void(Node&, int)>& fill);
    /// Leaves for the main screen.
    void onBackWithNothingOpen() override;
};

} // namespace velmora
