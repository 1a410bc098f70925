/*
 * Shows one information page, chosen by number. GetData_List first arranges the link buttons and
 * then has the article fetched, whose title and text GetDataRetreive writes into the panel. Which
 * links appear, and where, depends on the edition.
 */
#include "mypage/settings/app_etc_data_load.h"

#include "core/text.h"

#include <map>

namespace velmora {
namespace {

constexpr int pageWithLinks = 1;
/// The buttons after this one are on every page.
constexpr int lastEditionLink = 6;
constexpr qreal linkRowY = -800;

/// The link buttons that this edition offers, by number. One without an x stays where the scene has it.
std::map<int, std::optional<qreal>> editionLinks()
{
    // Five buttons stand 165 apart around the centre. Number 6 takes the place between 3 and 4,
    // and 5 is not offered.
    if (AppConst::isEnglish())
        return {{1, -330}, {2, -165}, {3, 0}, {6, 165}, {4, 330}};
    if (AppConst::isVietnamese())
        return {{2, 0}};
    return {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}};
}

QString linkButton(int number)
{
    return "btnPage" + QString::number(number);
}

} // namespace

void app_etc_data_load::onCreate()
{
    // This override replaces the base version, so the panel's own setup has to be called by hand.
    ArticlePanel::onCreate();
    EXPOSE(OnClick_Page1);
    EXPOSE(OnClick_Page2);
    EXPOSE(OnClick_Page3);
    EXPOSE(OnClick_Page4);
    EXPOSE(OnClick_Page5);
    EXPOSE(OnClick_Page6);
    EXPOSE(OnClick_Page7);
}

void app_etc_data_load::GetData_List(int etc_seq)
{
    layOutLinks(etc_seq == pageWithLinks);
    showArticle(QString::number(etc_seq), "/app/get/etc", Body().user().number("app_etc_seq", etc_seq).signedIn());
}

void app_etc_data_load::layOutLinks(bool shown)
{
    const auto links = editionLinks();
    // All six are set on each call because the panel is reused: going from page 1 to page 2 must
    // hide them again.
    for (int number = 1; number <= lastEditionLink; ++number)
        node(linkButton(number)).setShown(shown && links.contains(number));
    for (const auto& [number, x] : links) {
        if (x)
            node(linkButton(number)).setPos(*x, linkRowY);
    }
}

void app_etc_data_load::GetDataRetreive(const Row& article)
{
    node("EtcTitle").setText(article.text("etc_name"));
    node("EtcDesc").setText(resolveEscapes(article.text("etc_desc")));
}

} // namespace velmora
