/*
 * Runs the back button and the links of a sub-panel, and fetches articles so that only the one
 * asked for last is shown.
 */
#include "mypage/settings/sub_panel.h"

namespace velmora {

void SubPanel::onClick_btnBack(Node& button)
{
    pressThen(button, [this] { close(); });
}

void SubPanel::visit(Node& button, const QString& url)
{
    pressThen(button, [url] { openUrl(url); });
}

void ArticlePanel::showArticle(const QString& id, const QString& path, const Body& body)
{
    // Set even when the kept article is shown, so that an answer still under way for another id is
    // dropped.
    m_requestedId = id;
    if (m_loadedId == id)
        return present();
    request(*this, path, body, [this, id](const Answer& answer) { GetDataServerCallBack(answer, id); });
}

void ArticlePanel::GetDataServerCallBack(const Answer& answer, const QString& id)
{
    if (id != m_requestedId) // the learner has asked for another meanwhile
        return;
    if (!succeededOrTold(answer))
        return;
    // Noted only after success, so a failed article is requested again.
    m_loadedId = id;
    m_article = answer.rows().empty() ? Row() : answer.rows().back();
    present();
}

void ArticlePanel::present()
{
    GetDataRetreive(m_article);
    node().get<ScrollView>().scrollToTop();
    placePanel(node());
}

void ArticlePanel::close()
{
    // Empties only the nodes: m_article stays for the next showArticle().
    GetDataRetreive({});
    SubPanel::close();
}

} // namespace velmora
