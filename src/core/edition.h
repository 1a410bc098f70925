#pragma once

#include <QString>

/// The edition this program was built as, and the configuration that follows from it (resources/config).
/// The edition getters give "" when the identifier is none of the three editions.
namespace velmora::AppConst {

/// Selects the edition; called once, before the first scene. A `serverOverride` URL replaces the configured hosts:
/// the API and the speech services at that URL, the content host at URL/content/.
void configure(const QString& editionId, const QString& serverOverride = {});

inline const QString APP_VERSION = "2.2.0";
inline const QString PRODUCT_NAME = "Velmora";

inline QString BUILDER_ID;               ///< "jp.brenvox.velmora", "vn.brenvox.velmora" or "en.brenvox.velmora"
inline QString RUN_MODE;                 ///< "2" for the production server, anything else for development
inline QString GOOLE_SPEECH_TO_TEXT_KEY; ///< never logged
inline QString GOOLE_TEXT_TO_SPEECH_KEY; ///< never logged

bool isJapanese();
bool isVietnamese();
bool isEnglish();
bool isProduction();
/// True on Android; every other platform is treated as iOS.
bool isAndroid();
/// "AOS" or "IOS": the "store" field of a request.
QString storeCode();

QString GetAppServerURL();     ///< without a trailing slash
QString GetImageServerURL();   ///< with a trailing slash
QString GetLanguageResource(); ///< the built-in language file, without its extension
QString GetLanguageFileName(); ///< its name on the content host and in the cache folder
QString GetAppleBuilderId();
QString GetCSEMail();
QString GetWebClinetID();

QString GetPage1(); ///< home page
QString GetPage2(); ///< Facebook
QString GetPage3(); ///< Twitter
QString GetPage4(); ///< Instagram
QString GetPage5(); ///< LINE
QString GetPage6(); ///< blog
QString GetPage7(); ///< YouTube
QString GetYouTubeChannel(const QString& level_seq);

QString GetShareMessageTitle();
QString GetShareMessage();
/// The application's page in this platform's store app, where a review can be written.
QString storeReviewUrl();
/// Links that open a new post holding the share message.
QString twitterShareUrl();
QString lineShareUrl();

/// Bases of the outside speech services, without a trailing slash.
QString speechToTextHost();
QString textToSpeechHost();
QString witAiHost();

/// Password and salt of the preference store's cipher. They are part of the storage format.
QString cipherPassword();
QString cipherSalt();

} // namespace velmora::AppConst

/// The advertising identifiers of this edition on this platform.
namespace velmora::AdmonIDControl {

QString GetAppID();
QString GetAdUnitIdBanner();
QString GetAdUnitIdInterstitial();
QString GetAdUnitIdRewardVideo();

} // namespace velmora::AdmonIDControl
