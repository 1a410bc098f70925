/*
 * Answers questions about the running edition from JSON resources: one shared by all editions and
 * read once, and one that configure() selects. Most getters look their value up at each call, so
 * they follow the last configure(). A server override takes the place of the API, content and
 * speech hosts, while store and share links keep the configured ones.
 */
#include "core/edition.h"

#include "core/app_const.h"
#include "core/row.h"
#include "core/text.h"
#include "platform/services.h"

#include <QFile>

namespace velmora {

namespace {

Row readConfig(const QString& name)
{
    // A resource that cannot be opened gives an empty row instead of an error, which is how an
    // unknown edition ends in empty texts.
    QFile file(":/config/" + name + ".json");
    return file.open(QIODevice::ReadOnly) ? Row::parse(QString::fromUtf8(file.readAll())) : Row();
}

/// The settings that all editions share.
const Row& common()
{
    // Read at the first call and kept for the life of the process; configure() does not reload it.
    static const Row settings = readConfig("common");
    return settings;
}

Row edition;
QString overriddenServer;

QString host(const char* name)
{
    return common().row("hosts").text(name);
}

QString speechService(const char* name)
{
    return overriddenServer.isEmpty() ? "https://" + host(name) : overriddenServer;
}

QString page(const char* name)
{
    return edition.row("pages").text(name);
}

QString adUnit(const char* name)
{
    // The identifiers are grouped by platform first, then by kind of ad.
    return edition.row("ads").row(AppConst::isAndroid() ? "android" : "ios").text(name);
}

} // namespace

namespace AppConst {

void configure(const QString& editionId, const QString& serverOverride)
{
    edition = readConfig(editionId);
    overriddenServer = serverOverride;
    // Callers add their own slash, so all trailing ones go: "base//" becomes "base", from which
    // GetImageServerURL makes "base/content/".
    while (overriddenServer.endsWith('/'))
        overriddenServer.chop(1);

    // The identifier that chose the resource also answers isJapanese() and its siblings and goes
    // into the Google Play links.
    BUILDER_ID = editionId;
    RUN_MODE = common().text("run_mode");
    GOOLE_SPEECH_TO_TEXT_KEY = common().text("speech_to_text_key");
    GOOLE_TEXT_TO_SPEECH_KEY = common().text("text_to_speech_key");
}

QString GetAppServerURL()
{
    if (!overriddenServer.isEmpty())
        return overriddenServer;
    // Depends on RUN_MODE, so it gives the production server only after configure() has read that
    // mode.
    return edition.text(isProduction() ? "production_server" : "development_server");
}

QString GetImageServerURL()
{
    return overriddenServer.isEmpty() ? edition.text("content_host") : overriddenServer + "/content/";
}

QString GetYouTubeChannel(const QString& level_seq)
{
    // Level "99" alone has its own channel; any other value, "" included, gets the first.
    return level_seq == "99" ? YOUTUBE_CHANNEL_99 : YOUTUBE_CHANNEL_1;
}

QString GetShareMessage()
{
    // Without an edition there would be only links that lead to no app.
    if (edition.isEmpty())
        return {};
    const QString playLink = "https://" + host("google_play") + "/store/apps/details?id=" + BUILDER_ID;
    const QString appStoreLink = "https://" + host("app_store") + "/app/id" + GetAppleBuilderId();
    return edition.text("share_text") + "\n\n・Google　Play:\n" + playLink + "\n\n・Apple　App　Store\n" + appStoreLink;
}

QString storeReviewUrl()
{
    if (isAndroid())
        return "market://details?id=" + BUILDER_ID;
    return "itms-apps://" + host("app_store") + "/app/id" + GetAppleBuilderId() + "?mt=8";
}

QString twitterShareUrl()
{
    // The message holds line breaks and links with "?" and "=", which would break up the query if
    // left unescaped.
    return "http://" + host("twitter") + "/intent/tweet?text=" + escapeForQuery(GetShareMessage());
}

QString lineShareUrl()
{
    return "http://" + host("line") + "/R/msg/text/?" + escapeForQuery(GetShareMessage());
}

// clang-format off
bool isJapanese()   { return BUILDER_ID == "jp.brenvox.velmora"; }
bool isVietnamese() { return BUILDER_ID == "vn.brenvox.velmora"; }
bool isEnglish()    { return BUILDER_ID == "en.brenvox.velmora"; }
bool isProduction() { return RUN_MODE == "2"; }
bool isAndroid()    { return platform::services().device->os() == platform::Os::Android; }

QString storeCode()            { return isAndroid() ? "AOS" : "IOS"; }
QString GetLanguageResource()  { return edition.text("language_resource"); }
QString GetLanguageFileName()  { return edition.text("language_file"); }
QString GetAppleBuilderId()    { return edition.text("app_store_id"); }
QString GetCSEMail()           { return edition.text("support_mail"); }
QString GetWebClinetID()       { return edition.text("web_client_id"); }
QString GetShareMessageTitle() { return edition.text("share_title"); }

QString GetPage1() { return page("home"); }
// A constant, not an entry of the edition's pages like its neighbours.
QString GetPage2() { return FACEBOOK_HOME_PAGE; }
QString GetPage3() { return page("twitter"); }
QString GetPage4() { return page("instagram"); }
QString GetPage5() { return page("line"); }
QString GetPage6() { return page("blog"); }
QString GetPage7() { return page("youtube"); }

QString speechToTextHost() { return speechService("speech_to_text"); }
QString textToSpeechHost() { return speechService("text_to_speech"); }
QString witAiHost()        { return speechService("wit_ai"); }
// Taken from the shared settings, so the preference cipher has the same key in all editions.
QString cipherPassword()   { return common().text("cipher_password"); }
QString cipherSalt()       { return common().text("cipher_salt"); }

} // namespace AppConst

QString AdmonIDControl::GetAppID()                { return adUnit("app"); }
QString AdmonIDControl::GetAdUnitIdBanner()       { return adUnit("banner"); }
QString AdmonIDControl::GetAdUnitIdInterstitial() { return adUnit("interstitial"); }
QString AdmonIDControl::GetAdUnitIdRewardVideo()  { return adUnit("reward_video"); }
// clang-format on

} // namespace velmora
