#pragma once

#include "core/stored_entry.h"

/// Everything the application keeps on the device, as getter and setter pairs:
/// `CommonUtility::GetUserName()`, `CommonUtility::SetUserName(name)`. Setters take text.
/// The keys and their kinds are part of the storage format.
namespace velmora::CommonUtility {

// ---- The account

/// 0 without an account.
inline constexpr StoredNumber GetUserSeq{"user_seq", StoredText::Enciphered, 0};
inline constexpr auto SetUserSeq = GetUserSeq.setter();
/// The device key: the only proof of owning the account. Never logged.
inline constexpr StoredText GetUserGameKey{"user_key", StoredText::Flushed};
inline constexpr auto SetUserGameKey = GetUserGameKey.setter();
/// The linked outside identity, "" when there is none.
inline constexpr StoredText GetFirebaseUserId{"firebase_user_id", StoredText::Enciphered};
inline constexpr auto SetFirebaseUserId = GetFirebaseUserId.setter();
/// Its provider: "1" Google, "4" Apple.
inline constexpr StoredText GetFirebaseSnsCode{"firebase_sns_code", StoredText::Enciphered};
inline constexpr auto SetFirebaseSnsCode = GetFirebaseSnsCode.setter();
/// "Y" from registration until the first stage is entered or the next start.
inline constexpr StoredText GetNewUser{"new_user"};
inline constexpr auto SetNewUser = GetNewUser.setter();
/// The account-transfer code last made (never logged), and its validity label.
inline constexpr StoredText GetPassCode{"user_migration_passcode", StoredText::Flushed};
inline constexpr auto SetPassCode = GetPassCode.setter();
inline constexpr StoredText GetPassCodeExpireDate{"user_migration_passcode_expire", StoredText::Flushed};
inline constexpr auto SetPassCodeExpireDate = GetPassCodeExpireDate.setter();

// ---- The user status

inline constexpr StoredText GetUserName{"user_name", StoredText::Enciphered};
inline constexpr auto SetUserName = GetUserName.setter();
inline constexpr StoredText GetUserIntro{"user_intro"};
inline constexpr auto SetUserIntro = GetUserIntro.setter();
inline constexpr StoredNumber GetUserProfile{"user_profile", StoredText::Enciphered, 1};
inline constexpr auto SetUserProfile = GetUserProfile.setter();
inline constexpr StoredText GetUserLevel{"user_level", StoredText::Enciphered, "1"};
inline constexpr auto SetUserLevel = GetUserLevel.setter();
inline constexpr StoredText GetUserTotalCoin{"user_total_coin", StoredText::Enciphered, "0"};
inline constexpr auto SetUserTotalCoin = GetUserTotalCoin.setter();
inline constexpr StoredText GetUserPayCoin{"user_pay_coin", StoredText::Enciphered, "0"};
inline constexpr auto SetUserPayCoin = GetUserPayCoin.setter();
inline constexpr StoredText GetUserFreeCoin{"user_Free_coin", StoredText::Enciphered, "0"};
inline constexpr auto SetUserFreeCoin = GetUserFreeCoin.setter();
inline constexpr StoredText GetSubscription{"subscription_yn", StoredText::Enciphered, "N"};
inline constexpr auto SetSubscription = GetSubscription.setter();
inline constexpr StoredText GetExpireDate{"expire_date", StoredText::Enciphered};
inline constexpr auto SetExpireDate = GetExpireDate.setter();
/// "Y" shows no ads.
inline constexpr StoredText GetAdmobHidden{"AdmobHidden", StoredText::Enciphered};
inline constexpr auto SetAdmobHidden = GetAdmobHidden.setter();
/// "Y" makes questions free.
inline constexpr StoredText GetQuestionFreeTicket{"QuestionFreeTicket", StoredText::Enciphered, "N"};
inline constexpr auto SetQuestionFreeTicket = GetQuestionFreeTicket.setter();
/// "1" while a login bonus is waiting.
inline constexpr StoredText GetLoginBonusEnable{"login_bonus_enable"};
inline constexpr auto SetLoginBonusEnable = GetLoginBonusEnable.setter();
/// The number of the newest event notice.
inline constexpr StoredText GetEventNoticeNew{"event_notice_new"};
inline constexpr auto SetEventNoticeNew = GetEventNoticeNew.setter();
/// "Y" when this build is newer than the published one, as it is during store review.
inline constexpr StoredText GetReviewVresion{"review_version", StoredText::Flushed};
inline constexpr auto SetReviewVresion = GetReviewVresion.setter();

// ---- Handed from one scene to the next

/// The entered level, the entered stage and the stage chosen on the card grid, as JSON text.
inline constexpr StoredText GetEnterLevelInfo{"enter_level_info"};
inline constexpr auto SetEnterLevelInfo = GetEnterLevelInfo.setter();
inline constexpr StoredText GetEnterStageInfo{"enter_stage_info"};
inline constexpr auto SetEnterStageInfo = GetEnterStageInfo.setter();
inline constexpr StoredText GetMyCardStageInfo{"mycard_stage_info"};
inline constexpr auto SetMyCardStageInfo = GetMyCardStageInfo.setter();
/// "Y" makes the stage list open the handed-over stage at once.
inline constexpr StoredText GetEnterAutoContinue{"enter_auto_continue"};
inline constexpr auto SetEnterAutoContinue = GetEnterAutoContinue.setter();
/// Where "back" leads: "my_card", "my_page" or "".
inline constexpr StoredText GetEnterOrigin{"enter_origin"};
inline constexpr auto SetEnterOrigin = GetEnterOrigin.setter();
/// "S" opens the personal page on its settings.
inline constexpr StoredText GetSettingInfoEnter{"enter_setting_info"};
inline constexpr auto SetSettingInfoEnter = GetSettingInfoEnter.setter();
/// "Y" while a stage clear waits for the review-prompt check.
inline constexpr StoredText GetStageClearNowYN{"stage_clear_now_yn"};
inline constexpr auto SetStageClearNowYN = GetStageClearNowYN.setter();

// ---- Settings: "Y" switches the thing off

inline constexpr StoredText GetKatakanaHidden{"katakana_hidden"};
inline constexpr auto SetKatakanaHidden = GetKatakanaHidden.setter();
inline constexpr StoredText GetBGMOff{"bgm_off"};
inline constexpr auto SetBGMOff = GetBGMOff.setter();
inline constexpr StoredText GetBUTTONOff{"button_sound_off"};
inline constexpr auto SetBUTTONOff = GetBUTTONOff.setter();
inline constexpr StoredText GetQUIZOff{"quiz_sound_off"};
inline constexpr auto SetQUIZOff = GetQUIZOff.setter();

// ---- Pop-ups already seen

/// The numbers of the event notice and the news item not to be shown again.
inline constexpr StoredText GetEventNoticeNoMore{"event_notice_no_more"};
inline constexpr auto SetEventNoticeNoMore = GetEventNoticeNoMore.setter();
inline constexpr StoredText GetNewsNoMore{"news_no_more"};
inline constexpr auto SetNewsNoMore = GetNewsNoMore.setter();
/// Days, as "yyyyMMdd".
inline constexpr StoredText GetTodayQuizPopupTime{"today_quiz_popup_time"};
inline constexpr auto SetTodayQuizPopupTime = GetTodayQuizPopupTime.setter();
/// The day on which the learner was told that the daily quiz could not be had.
inline constexpr StoredText GetTodayQuizFailureTold{"today_quiz_failure_told"};
inline constexpr auto SetTodayQuizFailureTold = GetTodayQuizFailureTold.setter();
inline constexpr StoredText GetCalendarPopupDate{"calendar_popup_date"};
inline constexpr auto SetCalendarPopupDate = GetCalendarPopupDate.setter();
/// Times, as "yyyy/MM/dd HH:mm:ss".
inline constexpr StoredText GetCheerupPopupTime{"cheerup_popup_time"};
inline constexpr auto SetCheerupPopupTime = GetCheerupPopupTime.setter();
inline constexpr StoredText GetUserNameChangePopupTime{"user_name_popup_time"};
inline constexpr auto SetUserNameChangePopupTime = GetUserNameChangePopupTime.setter();
inline constexpr StoredText GetPushPopupTime{"push_popup_time"};
inline constexpr auto SetUPushPopupTime = GetPushPopupTime.setter();
/// "N" after the notification prompt was put off once, "Y" after the second time.
inline constexpr StoredText GetPushPopup2TimeYN{"push_popup_2nd_time_yn"};
inline constexpr auto SetUPushPopup2TimeYN = GetPushPopup2TimeYN.setter();
/// "1" once the store-review prompt, and the share prompt, was answered.
inline constexpr StoredText GetReviewPopup1{"review_popup_1"};
inline constexpr auto SetReviewPopup1 = GetReviewPopup1.setter();
inline constexpr StoredText GetReviewPopup4{"review_popup_4"};
inline constexpr auto SetReviewPopup4 = GetReviewPopup4.setter();
/// "Y" once the help of the record-yourself page, and of the listening screen, is done with.
inline constexpr StoredText GetSlideType9Help1{"slide_type_help_1", StoredText::Flushed};
inline constexpr auto SetSlideType9Help1 = GetSlideType9Help1.marker();
inline constexpr StoredText GetVoiceHelpPopup{"voice_help_popup_yn", StoredText::Flushed};
inline constexpr auto SetVoiceHelpPopup = GetVoiceHelpPopup.marker();

} // namespace velmora::CommonUtility
