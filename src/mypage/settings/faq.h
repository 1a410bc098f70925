#pragma once

#include "mypage/settings/sub_panel.h"
#include "widgets/paged_list.h"

namespace velmora {

/// The titles of the frequently asked questions, "FaqListView".
class faq_view_control : public SubPanel {
public:
    /// Starts the list afresh.
    void GetData_List() { GetDataServer(0); }

private:
    void onCreate() override;
    void OnClick_More() { GetDataServer(m_list->nextPage()); }
    void GetDataServer(int page);

    std::optional<PagedList> m_list;
};

/// One question with its answer, "FaqDetailView".
class faq_detail : public ArticlePanel {
public:
    void GetData_Detail(const QString& FaqSeq);

private:
    void GetDataRetreive(const Row& article) override;

    Step m_pictureLoad;
};

} // namespace velmora
