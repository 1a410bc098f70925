#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// "WindowMyItemPopUp": what the learner has bought, and where the coins came from and went.
class my_item_load : public Controller {
public:
    void openCoinHistory();

private:
    struct Tab;

    void onCreate() override;
    void GetMyItemData_load(Node& tab);
    void GetYopjon_LogData_load(Node& tab);

    void open(const Tab& tab);
    void draw(const Tab& tab);
    void drawItems(const Rows& items);
    void drawHistory(const Rows& changes);

    /// The tab asked for last; a late answer for the other one is only stored.
    QString m_wantedTab;
};

} // namespace velmora
