/*
 * Fills the level slots of the road from the server's list and sets the daily buttons. showLevels
 * clears every slot and then places the levels in order; open ones also feed the counters of new
 * content in AppConst. The daily mark depends on one of these counters, so SetDailyIcon runs at
 * the start with what is known and again after the levels.
 */
#include "main/road/level_road.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/sound.h"

namespace velmora {
namespace {

constexpr int slotCount = 11;
constexpr int firstSlotOffTheRoad = 8;
/// The slots before this one have a city of their own.
constexpr int firstSlotWithServerPicture = 6;

void SetLevelDataInit(Node& slot)
{
    slot.child("LevelName").setText({});
    slot.child("StageCount").setText({});
    slot.child("LevelImage").setColor(Theme::used);
    // Takes away the old handler, so that a cleared slot cannot open the level it held before.
    slot.child("LevelImage").onRelease({});
    slot.child("NewCount").setShown(false);
}

/// Each counter keeps the first count above zero that it meets in this run.
void countNewContent(const Row& level)
{
    for (const auto& [counter, field] : {std::pair{&AppConst::NEW_DAILY_OPEN_COUNT, "NewOpenDailyCount"},
                                         std::pair{&AppConst::NEW_MOVIE_OPEN_COUNT, "NewOpenMovieCount"},
                                         std::pair{&AppConst::NEW_LISTEN_OPEN_COUNT, "NewOpenListenCount"}}) {
        // A counter at "0" that meets levels with 0, 3 and 5 ends at "3". Text that is not a
        // number counts as 0 too.
        if (counter->toInt() == 0)
            *counter = QString::number(level.number(field));
    }
}

} // namespace

bool hasDailyQuiz()
{
    return AppConst::STAGE_COMPLETE_COUNT.toInt() >= 2;
}

void level_road_control::onStart()
{
    SetDailyIcon();
    start(resumeAudioIfPaused());
}

void level_road_control::showLevels(const Rows& levels, const Enter& enter)
{
    for (int number = 1; number <= slotCount; ++number)
        SetLevelDataInit(slot(number));

    int level_count = 0;
    bool jumped = false;
    for (const Row& level : levels) {
        ++level_count;
        // With five levels on the road, these take slots 1 to 5, the first one off it goes to 8
        // and the next to 9. exchange() is reached only by a level off the road, so the jump
        // happens once, at the first of them.
        if (!level.flag("level_road_yn") && !std::exchange(jumped, true))
            level_count = firstSlotOffTheRoad;
        // Levels that would come after slot 11 are not shown.
        if (level_count <= slotCount)
            SetLevelData(level_count, level, enter);
    }
    // Has to follow the loop, which may have raised NEW_DAILY_OPEN_COUNT.
    SetDailyIcon();
}

void level_road_control::SetLevelData(int slotNumber, const Row& level, const Enter& enter)
{
    Node& item = slot(slotNumber);
    SetLevelDataInit(item); // a long road reaches into the slots off the road, where the later level wins
    const bool open = level.flag("level_open_yn");
    // Closed levels do not count, as their new content cannot be reached yet.
    if (open)
        countNewContent(level);

    item.child("LevelName").setText(level.text("level_name") + "_" + level.text("city_name"));
    item.child("LevelName").setColor(open ? Theme::ink : Theme::used);
    item.child("StageCount").setText(level.text("stage_count"));
    item.child("NewCount").setShown(open && level.number("NewOpenStageCount") != 0);
    item.child("NewCount").setText(level.text("NewOpenStageCount"));

    const QString picture = level.text("level_image_name1");
    if (picture.isEmpty())
        return;
    Node& image = item.child("LevelImage");
    if (slotNumber >= firstSlotWithServerPicture)
        start(CommonUtility::PhotoImageDownload(picture, int(image.width()), int(image.height()), image));
    // A closed level keeps its name and picture but stays in the used colour and gets no handler.
    if (!open)
        return;
    image.setColor(Theme::white);
    // Level and callback are captured by value, because the press comes after the list passed to
    // showLevels may be gone.
    image.onRelease([level, enter](Node& pressed) {
        playPress(pressed);
        enter(level);
    });
}

void level_road_control::SetDailyIcon()
{
    node("btnDailyVelmora").setShown(AppConst::isJapanese());
    // The number of finished stages is read anew on each call, so the button follows it only when
    // this runs again.
    node("btnTodayVelmora").setShown(hasDailyQuiz());
    node("NewDailyVelmora").setShown(AppConst::NEW_DAILY_OPEN_COUNT.toInt() > 0);
}

} // namespace velmora
