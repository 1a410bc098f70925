/*
 * Runs the common part of a screen that lists records by level. onStart() shows the loading state
 * and asks for the levels, which arrive in GetLevelDataRetreive. openLevels() narrows such a list,
 * offerLevels() passes it to the chooser, and showRows() fills the scroll view and ends the
 * loading state.
 */
#include "listening/level_list_screen.h"

#include "course/level_chooser.h"
#include "course/level_list.h"
#include "platform/services.h"
#include "widgets/banner.h"

namespace velmora {

void LevelListScreen::onCreate()
{
    EXPOSE(OnChanged_LevelDropdown);
    platform::services().device->setKeepAwake(true);
    SetDragThreshold();
}

void LevelListScreen::onSceneUnloaded()
{
    platform::services().device->setKeepAwake(false);
}

void LevelListScreen::onStart()
{
    takeBannerRoom(*this, node("ScrollView"), bannerRoom);
    showLoading();
    loadLevels(*this, [this](const Rows& levels) { GetLevelDataRetreive(levels); });
}

Rows LevelListScreen::openLevels(Rows levels, const QList<int>& leftOut)
{
    // The parameter is a copy, so the caller's list stays whole. An open level still goes if
    // leftOut holds its number, or if it is specialLevel and IsSpecialLevelEnable is not "1".
    std::erase_if(levels, [&](const Row& level) {
        const int number = level.number("level_seq");
        return level.text("level_open_yn") != "Y" || leftOut.contains(number) ||
               (number == specialLevel && level.text("IsSpecialLevelEnable") != "1");
    });
    return levels;
}

void LevelListScreen::offerLevels(const Rows& levels)
{
    // Needs this-> because the parameter hides the method of the same name.
    this->levels().offer(levels);
}

int LevelListScreen::chosenLevel() const
{
    return levels().level();
}

LevelChooser& LevelListScreen::levels() const
{
    return node("LevelDropdown").ensure<LevelChooser>();
}

void LevelListScreen::showRows(const QString& rowTemplate, const Rows& records,
                               const std::function<void(Node&, int)>& fill)
{
    auto& list = node("ScrollView").get<ScrollView>();
    list.content().destroyChildren();
    for (int index = 0; const Row& record : records) {
        Node& row = instantiate(rowTemplate, list.content());
        row.child("slide_title").setText(record.text("slide_title"));
        row.child("NewImage").setShown(record.text("new_open") == "Y");
        // Runs after the title and the badge are set, so fill can override both; index counts from
        // 0 in the order of records.
        fill(row, index++);
    }
    list.scrollToTop();

    if (records.empty())
        showPanel(node("NodataFound"));
    else
        hidePanel(node("NodataFound"));
    // Reached with an empty list too, so the loading state that onStart() began ends either way.
    hideLoading();
}

void LevelListScreen::onBackWithNothingOpen()
{
    loadScene("5_main");
}

} // namespace velmora
