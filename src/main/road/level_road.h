#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// The daily quiz draws on finished stages, so it is offered from the second one on.
bool hasDailyQuiz();

/// The continue button and the banner beside it stand on a sheet at the foot of the road. While the road rests at its
/// top, this moves it so that no level's name is cut by the sheet, and the lowest city in full view stands whole.
void keepLevelNamesInSight(Node& screen);

/// The road of eleven level slots, and the two daily buttons beside it.
class level_road_control : public Controller {
public:
    using Enter = std::function<void(const Row& level)>;

    /// Fills the slots in the server's order; the first level that is not on the road jumps to the eighth.
    /// `enter` runs when an open level is pressed.
    void showLevels(const Rows& levels, const Enter& enter);

private:
    void onStart() override;

    void SetLevelData(int slotNumber, const Row& level, const Enter& enter);
    void SetDailyIcon();
    Node& slot(int number) const { return node("LevelInfoItem" + QString::number(number)); }
};

} // namespace velmora
