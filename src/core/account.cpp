/*
 * Takes the server's account data into the stored values and AppConst, and wipes it when the
 * device changes hands. loadUser sends the stored user's key, takeUser sorts the answer into
 * loaded, unknown or failed, and SetUserStatusInfo spreads a loaded row over profile, ranks and
 * rights. In the other direction UserDataClear empties storage, caches and the token, runs the
 * registered wipes and ages the fetch times of lists that screens hold. UserMigrationDataClear
 * builds on it to adopt another account.
 */
#include "core/account.h"

#include "core/app_const.h"
#include "core/cache_folder.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/language_text.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {

using namespace AppConst;
using namespace CommonUtility;

namespace {

/// Study-point ranks up to this one ask questions for free.
constexpr int lastFreeQuestionRank = 3;

// The list is a local static so that it exists on first use. WipedWithAccount objects with static
// storage register from their constructors, possibly before this file's own globals would be
// initialised.
std::vector<std::function<void()>>& accountWipes()
{
    static std::vector<std::function<void()>> wipes;
    return wipes;
}

QString decimal(const Row& row, const char* key)
{
    return QString::number(row.number(key));
}

void clearHandOverValues()
{
    SetEnterOrigin("");
    SetEnterAutoContinue("N");
    SetSettingInfoEnter("");
}

void takeProfile(const UserStatusRecord& user)
{
    const QString balance = decimal(user, "total_amount");
    // Compare before the new balance is stored, or the two would always be equal. Both sides are
    // text made by decimal(), so a stored "120" against an arriving "90" marks the history for
    // fetching, while an equal balance leaves it cached.
    if (balance != GetUserTotalCoin())
        SERVER_LAST_GETTIME_YOPJON_LOG = oneDayBack(); // the cached history would no longer add up to it
    SetUserTotalCoin(balance);
    SetUserPayCoin(decimal(user, "pay_amount"));
    SetUserFreeCoin(decimal(user, "free_amount"));
    SetUserLevel(decimal(user, "user_level"));
    SetUserName(user.text("user_name"));
    SetUserIntro(user.text("user_intro"));
    SetUserProfile(user.text("user_profile"));
    SetLoginBonusEnable(user.text("IsLoginItem"));
    SetEventNoticeNew(decimal(user, "EventNoticeSeq"));
    SetFirebaseUserId(user.text("firebase_user_id"));
    SetFirebaseSnsCode(user.text("firebase_sns_code"));

    WITAI_SPEECH_TO_TEXT_KEY = user.text("WitAiKey");
    NEW_QUESTION_ANSWER = decimal(user, "IsNewQuestionAnswer");
    // An empty change date means the nickname was never changed, which gives "Y".
    USER_NAME_CHANGE_POPUP = yesNo(user.text("user_name_update").isEmpty());
    // A date that cannot be parsed leaves the earlier value in place.
    if (const QDateTime created = parseDateTime(user.text("create_date")); created.isValid())
        USER_CREATE_DATE = created;
}

void takeRanks(const UserStatusRecord& user)
{
    MyRangking1 = decimal(user, "UserStageCompleteRanking");
    MyRangking2 = decimal(user, "UserContinueRanking");
    MyRangking3 = decimal(user, "UserSpeakCompleteRanking");
    MyRangking5 = decimal(user, "UserStudyPointRanking_D");
    MyRangking6 = decimal(user, "UserStudyPointRanking_W");
    MyRangking7 = decimal(user, "UserStudyPointRanking_M");
    MyRangking1_data = STAGE_COMPLETE_COUNT = decimal(user, "CompleteStageCount");
    MyRangking2_data = CONTINUE_STUDY_DAYS = decimal(user, "ContinueLoginCount");
    MyRangking3_data = SPEAK_COMPLETE_COUNT = decimal(user, "CompleteSpeakCount");
    MyRangking5_data = decimal(user, "UserStudyPointData_D");
    MyRangking6_data = decimal(user, "UserStudyPointData_W");
    MyRangking7_data = decimal(user, "UserStudyPointData_M");
}

// Reads what takeRanks and SetAppStatusInfo have put into AppConst, so both must have run. The
// best of the three study-point ranks counts: with 12 for the day, 3 for the week and 40 for the
// month, the minimum is 3 and the questions are free.
bool hasEarnedFreeQuestions()
{
    const int bestRank = Min({MyRangking5.toInt(), MyRangking6.toInt(), MyRangking7.toInt()});
    return STAGE_COMPLETE_COUNT.toInt() >= TOTAL_STATGE_COUNT || bestRank <= lastFreeQuestionRank;
}

/// A subscription includes the badge, the freedom from ads and free questions.
void takeRights(const UserStatusRecord& user)
{
    // The rights are worked out anew from each answer, so one that has ended is overwritten with
    // "N" and does not linger in storage.
    const bool subscribed = user.text("subscription_yn") == "Y";
    SetSubscription(user.text("subscription_yn"));
    SetExpireDate(user.text("expire_date"));
    SetAdmobHidden(yesNo(subscribed || user.text("IsBuyAdmobHidden") == "Y"));
    SetQuestionFreeTicket(yesNo(subscribed || hasEarnedFreeQuestions()));

    BADGE_HAVE_YN = subscribed ? "Y" : user.text("badge_have_yn");
    BADGE_TEXT = user.text("badge_text");
    if (BADGE_TEXT.isEmpty())
        BADGE_TEXT = LanguageText::GetDisplayText("083");
}

UserLoad takeUser(const Answer& answer)
{
    // An unknown user is wiped from the device, so only the server's plain "there is none" may count as that.
    if (!answer.arrived() || (answer.rows().empty() && !answer.json().isEmptyList("data")))
        return UserLoad::Failed;
    // Taken in before the check for an unknown user, so the token is kept in that case too. An
    // answer without the key leaves the present token alone.
    if (answer.json().has("access_token"))
        WEB_ACCESS_TOKEN = answer.json().text("access_token");
    if (answer.rows().empty())
        return UserLoad::Unknown;
    SetUserStatusInfo(answer.rows().front());
    return UserLoad::Loaded;
}

} // namespace

void onAccountWipe(std::function<void()> wipe)
{
    accountWipes().push_back(std::move(wipe));
}

// `done` runs after the token and the status have been stored, so it may read the new values at
// once.
void loadUser(engine::Component& owner, std::function<void(UserLoad)> done)
{
    request(owner, "/user/auth/info", Body().user().text("user_key", GetUserGameKey()),
            [done = std::move(done)](const Answer& answer) { done(takeUser(answer)); });
}

void CommonUtility::SetAppStatusInfo(const AppStatusRecord& AppInfoJson)
{
    TOTAL_STATGE_COUNT = AppInfoJson.number("total_stage_count");
    TOTAL_SPEAK_COUNT = AppInfoJson.number("speak_total_count");
    REWARD_MAX_COUNT = AppInfoJson.number("reward_max_count");
    QUESTION_COIN = AppInfoJson.number("question_coin");
    NO_ADS_COIN = AppInfoJson.number("noads_coin");
    PREMINUM_COIN = AppInfoJson.number("preminum_coin");
    QUESTION_OPEN_YN = AppInfoJson.text("question_open_yn");
    BANNER_IMAGE = AppInfoJson.text("banner_image");
    BANNER_URL = AppInfoJson.text(isAndroid() ? "banner_url_aos" : "banner_url_ios");
    TICKER_MESSAGE = AppInfoJson.text("ticker_message");
    FACEBOOK_HOME_PAGE = AppInfoJson.text("facebook_homepage");
    YOUTUBE_CHANNEL_1 = AppInfoJson.text("youtube_1");
    YOUTUBE_CHANNEL_99 = AppInfoJson.text("youtube_99");
    NEWS_SEQ = decimal(AppInfoJson, "news_seq");
}

void CommonUtility::SetUserStatusInfo(const UserStatusRecord& UserInfoJson)
{
    // Declared first so that it spans all the writes below. takeRanks has to come before
    // takeRights, which derives the free questions from the ranks.
    const SavedTogether batch;
    clearHandOverValues();
    takeProfile(UserInfoJson);
    takeRanks(UserInfoJson);
    takeRights(UserInfoJson);
}

void CommonUtility::UserClientDataClear()
{
    const SavedTogether batch;
    // The loop deduces one type for the whole list, so a setter added here needs the same
    // signature as the others.
    for (const auto& set :
         {SetUserTotalCoin, SetUserPayCoin, SetUserFreeCoin, SetLoginBonusEnable, SetEventNoticeNew, SetUserLevel})
        set("0");
    SetUserName("");
    SetUserProfile("");
    clearHandOverValues();
}

void CommonUtility::UserSlideClinetDataClear()
{
    using namespace ClientOperationHistory;
    for (const QString& list : {completedSlides, completedQuizzes, completedSteps})
        OperationClear(list);
}

void CommonUtility::UserDataClear()
{
    // Whether this build is under review depends on the installed version, not on the account, and start-up learns
    // it before a new device registers.
    const QString reviewFlag = GetReviewVresion();
    deleteAllStoredValues();
    if (!reviewFlag.isEmpty())
        SetReviewVresion(reviewFlag);
    CacheFileAllClean();
    SetStageClearServerTimeAllClear();
    Server_Data_Collection::Server_Data_Collection_Clear();

    WEB_ACCESS_TOKEN.clear();
    // Runs on every wipe, so a registered function must cope with being called again on values
    // that are already empty.
    for (const auto& wipe : accountWipes())
        wipe();
    // The screens keep these lists themselves, with the user's own marks in them.
    for (QDateTime* fetchTime :
         {&SERVER_LAST_GETTIME_MY_ITEM, &SERVER_LAST_GETTIME_YOPJON_LOG, &SERVER_LAST_GETTIME_USERPROFILE_LIST,
          &SERVER_LAST_GETTIME_BOARD_LIST, &SERVER_LAST_GETTIME_QUESTION_LIST})
        *fetchTime = oneDayBack();
}

bool CommonUtility::UserMigrationDataClear(const QString& pDeviceId, const QString& pUserSeq)
{
    const SavedTogether batch;
    // Checked before anything is deleted. toInt() yields 0 for text that is not a number, so "",
    // "abc", "0" and "-5" are all turned down.
    if (pDeviceId.isEmpty() || pUserSeq.toInt() <= 0)
        return false;
    // The wipe must come before the two setters, since it deletes the stored values and would take
    // the new key and number with it.
    UserDataClear();
    SetUserGameKey(pDeviceId);
    SetUserSeq(pUserSeq);
    return true;
}

} // namespace velmora
