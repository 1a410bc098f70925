#pragma once

#include "core/request_classes.h"
#include "core/row.h"
#include "core/server.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

/// Server lists of one kind, kept per parent (the stages of each level, the steps of each stage) for 60 minutes.
/// The rows handed out are copies; the app changes a kept row only through edit().
class KeyedCache {
public:
    using Show = std::function<void(const Rows&)>;

    /// Calls `show` with the parent's rows: at once when they are fresh, else after fetching and storing them as a
    /// list loader does (see loadList). An answer without rows changes nothing, and `show` is not called.
    void load(engine::Component& owner, const QString& parent, const QString& path, const Body& body, Show show);
    /// The same, but a failed request is passed over in silence.
    void loadInBackground(engine::Component& owner, const QString& parent, const QString& path, const Body& body,
                          Show show);

    /// True when the parent's list was never fetched, has grown old or was marked stale.
    bool IsNeedDataFromServer(const QString& parent) const;
    /// Empty for a parent never fetched.
    Rows GetDataFromCache(const QString& parent) const;
    /// Replaces the parent's rows and counts them as fetched now.
    void SetDataCache(const QString& parent, Rows rows);
    /// The one way to change what the cache keeps: the first of the parent's rows whose `key` reads `value`, or
    /// nothing. Later reads give what is set through it; rows handed out before keep what they had.
    std::optional<RowEdit> edit(const QString& parent, QAnyStringView key, const QString& value);

    /// These force the next load to fetch; the rows stay until then.
    void markStale(const QString& parent);
    void markAllStale();

    void clear();

private:
    OnAnswer storeAndShow(const QString& parent, Show show);

    QHash<QString, Rows> m_rows;
    QHash<QString, QDateTime> m_fetchTimes;
};

/// The server's lists, kept in memory until the process ends or the account is wiped.
namespace Server_Data_Collection {

inline KeyedCache Stage_Server_Data_Cache;           ///< stages, by level number
inline KeyedCache Step_Server_Data_Cache;            ///< steps, by stage number
inline KeyedCache Slide_Server_Data_Cache;           ///< slides, by step number
inline KeyedCache SlideVoice_Server_Data_Cache;      ///< listening slides, by level number
inline KeyedCache VoiceData_Server_Data_Cache;       ///< phrases, by slide detail number
inline KeyedCache MovieData_Server_Data_Cache;       ///< videos, by level number
inline KeyedCache SlideDetailData_Server_Data_Cache; ///< pad letters, by slide detail number or "Q" + quiz number

/// The study levels; see CommonUtility::IsNeedLevelDataFromServer and SetLevelDataCache.
inline Rows Level_Server_Data_Cache;

// The fetch times of these lists are in AppConst.
inline Rows User_LoginLog_Data;
inline Rows Server_GameItem_Data_Dictionay_Cache;
inline Rows Rangking_Dictionay_Cache1, Rangking_Dictionay_Cache2, Rangking_Dictionay_Cache3, Rangking_Dictionay_Cache4,
    Rangking_Dictionay_Cache5, Rangking_Dictionay_Cache6, Rangking_Dictionay_Cache7;

/// The answers of the running ranking quiz, "OK" or "NG", one for each page that has one, by the page's place.
inline QMap<int, QString> Quiz_Result_Cache;

/// Empties all of the above and marks each list stale.
void Server_Data_Collection_Clear();

} // namespace Server_Data_Collection

namespace CommonUtility {

bool IsNeedLevelDataFromServer();
/// Replaces the level list and counts it as fetched now.
void SetLevelDataCache(Rows levels);

// Progress has changed on the server: each of these marks the lists that show it stale.

/// After an accepted quiz answer or voice practice.
void SetQuizSlideClearServerTimeClear(const QString& stage_seq, const QString& step_seq);
/// After a completed step.
void SetStepClearServerTimeClear(const QString& level_seq, const QString& stage_seq, const QString& step_seq);
/// After a cleared or bought stage.
void SetStageClearServerTimeClear(const QString& level_seq);
/// The same for every level.
void SetStageClearServerTimeAllClear();
/// After a purchase, which may open listening slides and videos.
void SetSlideVoiceDateTimeAllClear();
void SetSlideMovieDateTimeAllClear();

/// After a change of coins, or of what they open: every list that may show it.
void markHoldingsStale(Holdings holdings);

/// Adds one to AppConst::STAGE_COMPLETE_COUNT.
void UpdateCompleteStageCount();

} // namespace CommonUtility
} // namespace velmora
