#pragma once

#include "mypage/ranking/ranking_tabs.h"
#include "widgets/controller.h"

namespace velmora {

/// Adds the row of one listed learner to `list`.
void addRankingRow(Controller& owner, Node& list, const RankingTab& tab, const Row& entry);

/// The signed-in learner's row "MyRangkingItem" above the list, drawn from the values kept on the device.
class my_rangking_view : public Controller {
public:
    /// Sets every part anew, so nothing of the tab before remains. Not for the VIP tab.
    void SetMyRangking(const RankingTab& tab);
};

} // namespace velmora
