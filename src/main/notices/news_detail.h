#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

using NewsRecord = Row;

/// One news item with its picture and its text, "NewsDetailView".
class news_detail : public Controller {
public:
    /// An item that opens by itself offers an OK button and a box to not show it again.
    enum Opening { OpenedByTap, OpenedByItself };

    /// Shows the item once the server has sent it. Nothing opens when that fails.
    void GetData_Detail(const QString& news_seq, Opening opening);
    /// The item asked for last has neither come nor failed yet.
    bool isLoading() const { return m_loading; }

private:
    void onCreate() override;
    void onStart() override;
    void onClick_btnBack(Node& button);
    void onClick_btnClose(Node& button);
    void onClick_btnNoMore(Node& box);

    void GetDataRetreive();
    void showPicture(const QString& name);

    QString RequestNewsSeq;
    Opening AutoOpenYN = OpenedByTap;
    QString LoadedNewsSeq;
    NewsRecord m_loadedNews;
    bool m_loading = false;
    Step m_pictureDownload;
};

/// Opens a news item over the main screen.
void openNews(const QString& news_seq, news_detail::Opening opening);

/// Writes the title and the date, for the list and the detail alike.
void showNewsHeading(Node& holder, const NewsRecord& news);

} // namespace velmora
