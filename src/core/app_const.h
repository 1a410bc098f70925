#pragma once

#include "core/edition.h"

#include <QDateTime>
#include <QStringList>

/// Values shared by all screens for the life of the process. Nothing here is written to storage.
/// What depends on the edition is in core/edition.h.
namespace velmora::AppConst {

inline constexpr int WEB_API_OK = 200;
/// The status reported when no answer came at all.
inline constexpr int WEB_API_ERROR_HTTP_CODE = 500;

inline constexpr double SERVER_STUDY_TIME_SECONDS = 180.0; ///< period of the study-point report
inline constexpr double SERVER_CHACING_MMINITUES = 60.0;   ///< life of the keyed caches
inline constexpr double SERVER_IDLE_MMINITUES = 600.0;     ///< idle limit, and life of most screen lists
inline constexpr double WIN_POPUP_TIME = 2.0;              ///< seconds a short-lived pop-up stays up

inline constexpr double SLIDE_LINE_SPACE = 50.0;
inline constexpr double SLIDE_TEXT_MINIMUN_HEIGHT = 180.0;
inline constexpr double SELECT_BOX_MINIMUN_HEIGHT = 350.0;
inline const QString SPACE = " ";

// ---- The screen's shape, measured at start-up. At most one of the two is not zero.

inline double newPlusPosition = 0;   ///< how far bars move outwards on a tall screen
inline double newExtendPosition = 0; ///< how far backgrounds grow on each side of a wide one

// ---- This run

inline QString WEB_ACCESS_TOKEN;                             ///< never logged
inline double SERVER_STUDY_TIME = SERVER_STUDY_TIME_SECONDS; ///< seconds to the next study-point report
inline QString MAIN_ACCESS_YN = "N";                         ///< "Y" once the road was drawn after a start-up
inline QString NEWS_OPEN_YN;                                 ///< "Y" once the start-up news was shown
inline QStringList DONT_DESTROY;                             ///< the nodes that survive scene changes
inline QString NEW_DAILY_OPEN_COUNT;
inline QString NEW_MOVIE_OPEN_COUNT;
inline QString NEW_LISTEN_OPEN_COUNT;

// ---- Fetch times. Invalid means never; see isOlderThan() and oneDayBack() in core/dates.h.

inline QDateTime SERVER_LAST_GETTIME; ///< the last request of any kind
inline QDateTime SERVER_LAST_GETTIME_GAMEITEM_LIST;
inline QDateTime SERVER_LAST_GETTIME_MYCARD;
inline QDateTime SERVER_LAST_GETTIME_USERLOG_DATA;
inline QDateTime SERVER_LAST_GETTIME_QUESTION_LIST;
inline QDateTime SERVER_LAST_GETTIME_BOARD_LIST;
inline QDateTime SERVER_LAST_GETTIME_USERPROFILE_LIST;
inline QDateTime SERVER_LAST_GETTIME_RANGKING1;
inline QDateTime SERVER_LAST_GETTIME_RANGKING2;
inline QDateTime SERVER_LAST_GETTIME_RANGKING3;
inline QDateTime SERVER_LAST_GETTIME_RANGKING4;
inline QDateTime SERVER_LAST_GETTIME_RANGKING5;
inline QDateTime SERVER_LAST_GETTIME_RANGKING6;
inline QDateTime SERVER_LAST_GETTIME_RANGKING7;
inline QDateTime SERVER_LAST_GETTIME_MY_ITEM;
inline QDateTime SERVER_LAST_GETTIME_YOPJON_LOG;

// ---- From the application information (CommonUtility::SetAppStatusInfo)

inline int TOTAL_STATGE_COUNT = 0;
inline int TOTAL_SPEAK_COUNT = 0;
inline int REWARD_MAX_COUNT = 0; ///< daily limit of rewarded-video coins
inline int QUESTION_COIN = 0;
inline int NO_ADS_COIN = 0;
inline int PREMINUM_COIN = 0;
inline QString QUESTION_OPEN_YN;
inline QString BANNER_URL;
inline QString BANNER_IMAGE;
inline QString TICKER_MESSAGE;
inline QString NEWS_SEQ; ///< the news item to show at start; "0" for none
inline QString FACEBOOK_HOME_PAGE;
inline QString YOUTUBE_CHANNEL_1;
inline QString YOUTUBE_CHANNEL_99;

// ---- From the user status (CommonUtility::SetUserStatusInfo). Counts and ranks are decimal text.

inline QString WITAI_SPEECH_TO_TEXT_KEY; ///< never logged
inline QDateTime USER_CREATE_DATE;
inline QString USER_NAME_CHANGE_POPUP = "N"; ///< "Y" while the nickname was never changed
inline QString NEW_QUESTION_ANSWER = "N";    ///< "1" while an answer to the user's question is unread
inline QString NEW_BOARD_REPLY = "N";
inline QString BADGE_HAVE_YN = "N";
inline QString BADGE_TEXT;
inline QString CONTINUE_STUDY_DAYS = "0";
inline QString STAGE_COMPLETE_COUNT = "0";
inline QString SPEAK_COMPLETE_COUNT = "0";
inline QString MyRangking1 = "0", MyRangking1_data = "0"; ///< completed stages
inline QString MyRangking2 = "0", MyRangking2_data = "0"; ///< consecutive days
inline QString MyRangking3 = "0", MyRangking3_data = "0"; ///< speaking
inline QString MyRangking5 = "0", MyRangking5_data = "0"; ///< study points of the day
inline QString MyRangking6 = "0", MyRangking6_data = "0"; ///< of the week
inline QString MyRangking7 = "0", MyRangking7_data = "0"; ///< of the month

} // namespace velmora::AppConst
