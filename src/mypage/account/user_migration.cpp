/*
 * Moves an account between devices by a pass code: one class has the server issue the code, the
 * other redeems it. On the issuing side the code and its expiry go into the stored values, and the
 * labels are filled from there, so they show again on a later visit. On the redeeming side the
 * input is checked locally, then confirmed, then sent; on success the old data is cleared and the
 * lobby loaded.
 */
#include "mypage/account/user_migration.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "mypage/profile/profile_rules.h"

#include <QUuid>

namespace velmora {

using namespace CommonUtility;

namespace {

constexpr int passCodeLength = 8;

void PassCodeUseCallBack(const Answer& answer)
{
    // -1 is told as E011, -2 and -3 as E012; anything else, an empty result too, as E001.
    static const QHash<QString, QString> refusals{{"-1", "E011"}, {"-2", "E012"}, {"-3", "E012"}};
    const QString result = answer.result();
    if (result == "OK") {
        if (UserMigrationDataClear(GetUserGameKey(), answer.data().text("user_seq")))
            loadScene("1_lobby");
    } else {
        showFailure("030", refusals.value(result, "E001"));
    }
}

} // namespace

void user_migration_control::onCreate()
{
    SubPanel::onCreate();
    EXPOSE(onClick_PassCode_Make);
}

void user_migration_control::SetNickNameText()
{
    node("NickNameText").setText(GetUserName());
    SetPassCodeText();
}

void user_migration_control::SetPassCodeText()
{
    node("PassCodeText").setText(GetPassCode());
    node("ExpireDateText").setText(GetPassCodeExpireDate());
}

void user_migration_control::onClick_PassCode_Make(Node& button)
{
    playPress(button);
    askYesNo(*this, {.title = tr("029"), .message = tr("Q008"), .picture = false}, [this] { PassCode_Make(); });
}

void user_migration_control::PassCode_Make()
{
    request(*this, "/user/make/migration", Body().userNumber().text("user_key", GetUserGameKey()).signedIn(),
            [this](const Answer& answer) { PassCodeMakeCallBack(answer); });
}

void user_migration_control::PassCodeMakeCallBack(const Answer& answer)
{
    const QString result = answer.result();
    if (result.isEmpty())
        return showFailure("029");
    if (result == "-1")
        return loadScene("1_lobby");
    // Unlike the other refusals this one goes on, so a code that comes with it is still stored and
    // shown.
    if (result == "2")
        showInfo({tr("029"), tr("E008")});
    else if (result != "OK")
        return showFailure("029");

    const Row issued = answer.data();
    // Without a code in the answer the stored one stays.
    if (!issued.has("passcode"))
        return;
    const QString expiry = issued.text("expiredate");
    SetPassCode(issued.text("passcode"));
    SetPassCodeExpireDate(expiry.isEmpty() ? QString() : "( " + tr("008") + "：" + expiry + " )");
    // Comes after both values are stored, as the labels are read back from them.
    SetPassCodeText();
    // The account may be gone from this device any moment now, so the next screen checks by signing in again.
    AppConst::SERVER_LAST_GETTIME = oneDayBack();
}

void user_migration_start::onCreate()
{
    SubPanel::onCreate();
    EXPOSE(onClick_PassCode_Use);
}

void user_migration_start::onClick_PassCode_Use(Node& button)
{
    playPress(button);
    const QString name = node("InputNickName").text();
    const QString code = node("InputPassCode").text();
    if (!isValidNickname(name))
        return showInfo({tr("030"), tr("E009")});
    // Both bounds are the same, so the code must have exactly 8 visible characters.
    if (!hasVisibleLength(code, passCodeLength, passCodeLength))
        return showInfo({tr("030"), tr("E010")});
    askYesNo(*this, {.title = tr("030"), .message = tr("Q009"), .picture = false},
             [this, name, code] { PassCode_Use(name, code); });
}

void user_migration_start::PassCode_Use(const QString& NickName, const QString& PassCode)
{
    // A device without a key gets a new one before the request, which sends it; an existing key is
    // kept.
    if (GetUserGameKey().isEmpty())
        SetUserGameKey(QUuid::createUuid().toString(QUuid::WithoutBraces));
    Body body;
    body.userNumber().text("user_key", GetUserGameKey()).text("user_name", NickName).text("passcode", PassCode);
    request(*this, "/user/use/migration", body.signedIn(), PassCodeUseCallBack);
}

} // namespace velmora
