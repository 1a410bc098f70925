/*
 * Keeps the server's lists in memory and decides, by the age of each fetch, whether a caller gets
 * the kept rows or a new request. A load checks the parent's fetch time, then either shows the
 * stored rows at once or sends a request whose answer is first stored, then shown. Rows and fetch
 * times are held apart, so a list goes stale through its time alone while its rows stay readable.
 * The functions in CommonUtility use this after progress or a purchase: they age or drop the times
 * of the lists affected, and leave the fetching to the next load.
 */
#include "core/caches.h"

#include "core/app_const.h"
#include "core/counts.h"
#include "core/dates.h"
#include "engine/clock.h"

namespace velmora {

using namespace AppConst;
using namespace Server_Data_Collection;

namespace {

// Starts invalid, which isOlderThan takes as infinitely old, so the first check asks for a fetch.
QDateTime levelFetchTime;

void markCompletionListsStale()
{
    // A day is 1440 minutes, well past the 60 for which a list is kept.
    levelFetchTime = oneDayBack();
    SERVER_LAST_GETTIME_MYCARD = SERVER_LAST_GETTIME_RANGKING1 = SERVER_LAST_GETTIME_RANGKING2 = oneDayBack();
}

} // namespace

void KeyedCache::load(engine::Component& owner, const QString& parent, const QString& path, const Body& body, Show show)
{
    if (IsNeedDataFromServer(parent))
        loadList(owner, path, body, storeAndShow(parent, std::move(show)));
    else
        show(GetDataFromCache(parent));
}

void KeyedCache::loadInBackground(engine::Component& owner, const QString& parent, const QString& path,
                                  const Body& body, Show show)
{
    if (IsNeedDataFromServer(parent))
        requestInBackground(owner, path, body, storeAndShow(parent, std::move(show)));
    else
        show(GetDataFromCache(parent));
}

OnAnswer KeyedCache::storeAndShow(const QString& parent, Show show)
{
    // The answer comes later, so `parent` and `show` are held by value; the cache is held by
    // pointer and must outlive the request.
    return [this, parent, show = std::move(show)](const Answer& answer) {
        // The fetch time stays as it was, so the next load asks again.
        if (answer.rows().empty())
            return;
        // Stored before shown, so that `show` can already read or edit the new rows through the
        // cache.
        SetDataCache(parent, answer.rows());
        show(answer.rows());
    };
}

bool KeyedCache::IsNeedDataFromServer(const QString& parent) const
{
    // An unknown parent yields an invalid time and so counts as old. The comparison is strict: a
    // list exactly at the limit is still fresh.
    return isOlderThan(m_fetchTimes.value(parent), SERVER_CHACING_MMINITUES);
}

Rows KeyedCache::GetDataFromCache(const QString& parent) const
{
    return m_rows.value(parent);
}

void KeyedCache::SetDataCache(const QString& parent, Rows rows)
{
    m_rows[parent] = std::move(rows);
    m_fetchTimes[parent] = engine::now();
}

std::optional<RowEdit> KeyedCache::edit(const QString& parent, QAnyStringView key, const QString& value)
{
    // find() rather than [], which would add an empty list for an unknown parent.
    const auto rows = m_rows.find(parent);
    if (rows == m_rows.end())
        return std::nullopt;
    const auto found = std::ranges::find_if(*rows, [&](const Row& row) { return row.text(key) == value; });
    if (found == rows->end())
        return std::nullopt;
    return RowEdit(*found);
}

void KeyedCache::markStale(const QString& parent)
{
    // Without a time the parent reads as never fetched, while GetDataFromCache still gives its old
    // rows.
    m_fetchTimes.remove(parent);
}

void KeyedCache::markAllStale()
{
    m_fetchTimes.clear();
}

void KeyedCache::clear()
{
    *this = {};
}

void Server_Data_Collection::Server_Data_Collection_Clear()
{
    for (KeyedCache* cache :
         {&Stage_Server_Data_Cache, &Step_Server_Data_Cache, &Slide_Server_Data_Cache, &SlideVoice_Server_Data_Cache,
          &VoiceData_Server_Data_Cache, &MovieData_Server_Data_Cache, &SlideDetailData_Server_Data_Cache})
        cache->clear();

    // Rows and time must go together: an emptied list with a recent time would pass for fresh and
    // stay empty until it aged.
    const auto forget = [](Rows& rows, QDateTime& fetchTime) {
        rows.clear();
        fetchTime = oneDayBack();
    };
    forget(Level_Server_Data_Cache, levelFetchTime);
    forget(User_LoginLog_Data, SERVER_LAST_GETTIME_USERLOG_DATA);
    forget(Server_GameItem_Data_Dictionay_Cache, SERVER_LAST_GETTIME_GAMEITEM_LIST);
    forget(Rangking_Dictionay_Cache1, SERVER_LAST_GETTIME_RANGKING1);
    forget(Rangking_Dictionay_Cache2, SERVER_LAST_GETTIME_RANGKING2);
    forget(Rangking_Dictionay_Cache3, SERVER_LAST_GETTIME_RANGKING3);
    forget(Rangking_Dictionay_Cache4, SERVER_LAST_GETTIME_RANGKING4);
    forget(Rangking_Dictionay_Cache5, SERVER_LAST_GETTIME_RANGKING5);
    forget(Rangking_Dictionay_Cache6, SERVER_LAST_GETTIME_RANGKING6);
    forget(Rangking_Dictionay_Cache7, SERVER_LAST_GETTIME_RANGKING7);
    Quiz_Result_Cache.clear();
}

namespace CommonUtility {

bool IsNeedLevelDataFromServer()
{
    return isOlderThan(levelFetchTime, SERVER_CHACING_MMINITUES);
}

void SetLevelDataCache(Rows levels)
{
    Level_Server_Data_Cache = std::move(levels);
    levelFetchTime = engine::now();
}

void SetQuizSlideClearServerTimeClear(const QString& stage_seq, const QString& step_seq)
{
    // Steps are kept by stage and slides by step, so each cache takes a different key.
    Step_Server_Data_Cache.markStale(stage_seq);
    Slide_Server_Data_Cache.markStale(step_seq);
}

void SetStepClearServerTimeClear(const QString& level_seq, const QString& stage_seq, const QString& step_seq)
{
    Stage_Server_Data_Cache.markStale(level_seq);
    SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
}

void SetStageClearServerTimeClear(const QString& level_seq)
{
    markCompletionListsStale();
    Stage_Server_Data_Cache.markStale(level_seq);
}

void SetStageClearServerTimeAllClear()
{
    markCompletionListsStale();
    Stage_Server_Data_Cache.markAllStale();
}

void SetSlideVoiceDateTimeAllClear()
{
    SlideVoice_Server_Data_Cache.markAllStale();
}

void SetSlideMovieDateTimeAllClear()
{
    MovieData_Server_Data_Cache.markAllStale();
}

void markHoldingsStale(Holdings holdings)
{
    if (holdings == Holdings::None)
        return;
    SERVER_LAST_GETTIME_YOPJON_LOG = oneDayBack();
    // Each kind of change adds to the log marked above: progress ages steps, slides and stages,
    // while coins with items age what a purchase can open.
    if (holdings == Holdings::Progress) {
        // Which step or stage the report completed, if any, only the server knows.
        Step_Server_Data_Cache.markAllStale();
        Slide_Server_Data_Cache.markAllStale();
        SetStageClearServerTimeAllClear();
    }
    if (holdings != Holdings::CoinsAndItems)
        return;
    // Only the server knows what an item opens.
    SERVER_LAST_GETTIME_MY_ITEM = SERVER_LAST_GETTIME_USERPROFILE_LIST = oneDayBack();
    SetSlideVoiceDateTimeAllClear();
    SetSlideMovieDateTimeAllClear();
    SetStageClearServerTimeAllClear();
}

void UpdateCompleteStageCount()
{
    // Text that is no number reads as 0, so "" becomes "1", as "12" becomes "13".
    STAGE_COMPLETE_COUNT = QString::number(oneMore(STAGE_COMPLETE_COUNT.toInt()));
}

} // namespace CommonUtility
} // namespace velmora
