/*
 * Declares the control of the ranking scene and a small component that fits its header and body to
 * tall screens. Seven handlers, one for each tab button, pass their number to a common loader, and
 * m_selected ties the later steps to the tab chosen last.
 */
#pragma once

#include "mypage/ranking/ranking_tabs.h"
#include "widgets/controller.h"

namespace velmora {

/// Runs the scene "3_ranking": seven tabs over one list.
class rangking_view_control : public Controller, public SceneBackRule {
    void onCreate() override;
    void onStart() override;
    void onBackWithNothingOpen() override { loadScene("5_main"); }

    // The number counts from 1 and must match the tab's place in rankingTabs(); the loader
    // subtracts 1 for the index.
    void GetRangkingData1_List(Node& button) { GetRangkingData_List(1, button); }
    void GetRangkingData2_List(Node& button) { GetRangkingData_List(2, button); }
    void GetRangkingData3_List(Node& button) { GetRangkingData_List(3, button); }
    void GetRangkingData4_List(Node& button) { GetRangkingData_List(4, button); }
    void GetRangkingData5_List(Node& button) { GetRangkingData_List(5, button); }
    void GetRangkingData6_List(Node& button) { GetRangkingData_List(6, button); }
    void GetRangkingData7_List(Node& button) { GetRangkingData_List(7, button); }
    void GetRangkingData_List(int number, Node& button);

    Node& buttonOf(const RankingTab& tab) const;
    Task GetRangkingData_List_Start(const RankingTab* tab);
    void GetRangkingDataServer(const RankingTab& tab);
    /// Draws the tab from its cache, unless the learner has moved on to another.
    void GetRangkingDataRetreive(const RankingTab& tab);
    void showOwnRow(const RankingTab& tab);
    void placeList(const RankingTab& tab);

    void OnClick_Back(Node& button);
    void OnClick_Help(Node& button);

    // Points into the static table and owns nothing. Tabs are compared by address, so a copied
    // RankingTab would never count as selected.
    const RankingTab* m_selected = nullptr;
};

class rankinglist_layout_resize : public Component {
    void onStart() override { fitToScreen(node(), {{.names = {"HeaderbackImage", "Body"}, .up = 1}}); }
};

} // namespace velmora
