#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// "WindowMyItemPopUp": what the learner has bought, and where the coins came from and went.
class my_item_load : public Controller {
public:
    /// Each turns to its tab, from the cache or the server. Neither shows the pop-up.
    void GetMyItemData_Open();
    void GetYopjon_LogData_Open();

private:
    struct Tab;

    void onCreate() override;
    void GetMyItemData_load(Node& tab);
    void GetYopjon_LogData_load(Node& tab);
    void OnClick_Close();

    void open(const Tab& tab);
    void draw(const Tab& tab);
    void GetMyItemDataRetreive(const Rows& items);
    void GetYopjon_LogDataRetreive(const Rows& changes);

    /// The tab asked for last; a late answer for the other one is only stored.
    QString m_wantedTab;
};

} // namespace velmora
