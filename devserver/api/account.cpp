/*
 * Ties device keys to accounts and lets an account move between devices. Registration and identity
 * linking share ensureAccount, which reuses the account of the calling device before it makes a
 * new one. The pass code pair works through one stored row per code: issuePassCode writes the
 * digest and expiry, and usePassCode finds the row by digest, marks it used and moves the account
 * over. Refusals are thrown, so a handler that reaches its return has passed its checks.
 */
#include "api/handlers.h"

#include "base/secrets.h"
#include "base/text.h"
#include "world/account.h"
#include "world/standings.h"
#include "world/wallet.h"

namespace devserver::api {
namespace {

constexpr std::size_t maxKeyLength = 128;
constexpr std::size_t passCodeLength = 8;
constexpr std::chrono::days passCodeLife(7);

std::string deviceKey(const Call& call)
{
    return call.text("user_key", maxKeyLength);
}

/// Derived, so that the device can be shown its code again although only a digest of it is stored.
std::string passCodeFor(const Call& call, const std::string& expires)
{
    // The same key and the same expiry text give the same code. A change to the inputs, their
    // order or the length stops issuePassCode from recognising codes that are still running.
    return digest(deviceKey(call) + expires).substr(0, passCodeLength);
}

// Built in layers: the standings row first, then the columns of the query, then the wallet values.
// A later layer overwrites a field of the same name, so the order matters.
Json userStatus(const Visit& visit)
{
    World& world = visit.world;
    const Wallet wallet(visit);
    Json status = Standings(world, visit.now).of(visit.user);
    // An unread answer counts only once its answer_date has been reached. The LEFT JOIN keeps
    // users without a linked identity, and IFNULL gives them empty texts instead of nulls.
    status.update(world.db.row(R"(
        SELECT create_date, user_name_update, IFNULL(firebase_user_id, '') AS firebase_user_id,
               IFNULL(firebase_sns_code, '') AS firebase_sns_code,
               EXISTS (SELECT 1 FROM questions WHERE user_seq = ?1 AND answer_date <= ?2 AND answer_viewed = 'N')
                   AS IsNewQuestionAnswer
        FROM users LEFT JOIN identities USING (user_seq) WHERE user_seq = ?1)",
                               visit.user, timeText(visit.now)));
    status.update({
        {"total_amount", wallet.balance()},
        {"free_amount", wallet.balance()},
        {"pay_amount", 0},
        {"user_level", 1},
        {"IsLoginItem", oneZero(wallet.isLoginBonusWaiting())},
        {"EventNoticeSeq", world.catalog.isOn("quiet") ? Json(0) : world.catalog.event.at("event_seq")},
        {"WitAiKey", ""},
        {"subscription_yn", yesNo(wallet.isSubscribed())},
        {"expire_date", wallet.subscriptionEnd()},
        {"IsBuyAdmobHidden", yesNo(wallet.owns(item::noAds))},
    });
    return status;
}

/// The account of the calling device, made on the spot when it has none.
Id ensureAccount(const Call& call)
{
    Id user = accountOfDevice(call.world, deviceKey(call));
    if (user == 0) {
        // A device whose first sign-in failed keeps its key and sends no name with the next attempt.
        const std::string name = call.body.contains("user_name") ? call.text("user_name", maxKeyLength) : "Learner";
        user = createAccount(call.world, name, call.now);
        attachDevice(call.world, deviceKey(call), user);
    }
    return user;
}

} // namespace

Json registerDevice(const Call& call)
{
    const Id user = ensureAccount(call);
    return merged(ok({{"user_seq", std::to_string(user)}}), {{"access_token", issueToken(call.world, user)}});
}

Json loadUser(const Call& call)
{
    const Visit visit{call.world, call.number("user_seq"), call.now};
    const Id owner = accountOfDevice(call.world, call.text("user_key"));
    // An unknown device, a "user_seq" that is not the device's own and the "forget_users" switch
    // get the same answer: OK with empty data, no token and no recorded login.
    if (owner == 0 || owner != visit.user || call.world.catalog.isOn("forget_users"))
        return ok();
    // Recorded first, so that the status below is read with this login already counted.
    recordLogin(visit);
    return merged(ok(Json::array({userStatus(visit)})), {{"access_token", issueToken(call.world, visit.user)}});
}

Json linkIdentity(const Call& call)
{
    Database& db = call.world.db;
    const std::string identity = call.text("firebase_user_id", maxKeyLength);
    const std::string provider = call.oneOf("firebase_sns_code", {"1", "2", "3", "4"});
    const Id claimed = call.number("user_seq");
    // A "user_seq" of 0 makes no claim and passes. With 7, the device must already hold account 7,
    // otherwise the request ends before anything is changed.
    if (claimed != 0 && claimed != accountOfDevice(call.world, deviceKey(call)))
        throw Refusal::unauthorised();

    Id user = db.number("SELECT user_seq FROM identities WHERE firebase_user_id = ? AND firebase_sns_code = ?",
                        identity, provider);
    // A known identity wins over the account on the device: if the device holds 5 and the identity
    // belongs to 9, the device goes to 9. An unknown identity is linked to the device's own
    // account instead.
    if (user == 0) {
        user = ensureAccount(call);
        db.insert("REPLACE INTO identities VALUES (?, ?, ?)", user, identity, provider);
    }
    attachDevice(call.world, deviceKey(call), user);
    return ok({{"user_seq", std::to_string(user)}, {"user_key", deviceKey(call)}});
}

Json issuePassCode(const Call& call)
{
    Database& db = call.world.db;
    if (accountOfDevice(call.world, deviceKey(call)) != call.user)
        throw Refusal::code("-1", "the account is not on this device");

    // Expiry is compared as text, which relies on timeText writing times that sort in time order.
    const Json running = db.row("SELECT * FROM pass_codes WHERE user_seq = ? AND NOT used AND expires > ?", call.user,
                                timeText(call.now));
    // Recomputing the code from this device's key shows whether this device issued the running
    // one. The null test must come first, since without a row there is no expiry to read.
    const bool repeated = !running.is_null() && running["code_digest"] == digest(passCodeFor(call, running["expires"]));
    // A code issued on day 1 runs until day 8. Asked again on day 3, the same device gets the same
    // code, still ending on day 8, with result "2".
    const std::string expires = repeated ? running["expires"].get<std::string>() : timeText(call.now + passCodeLife);
    const std::string code = passCodeFor(call, expires);
    db.insert("REPLACE INTO pass_codes VALUES (?, ?, ?, 0)", call.user, digest(code), expires);
    return merged(ok({{"passcode", code}, {"expiredate", expires}}), {{"result", repeated ? "2" : "OK"}});
}

Json usePassCode(const Call& call)
{
    Database& db = call.world.db;
    const std::string key = deviceKey(call);
    const Json code = db.row("SELECT * FROM pass_codes JOIN users USING (user_seq) WHERE code_digest = ?",
                             digest(trimmed(call.text("passcode"))));
    const std::string name = trimmed(call.text("user_name"));
    // An unknown code and a wrong nickname share one answer. Surrounding blanks are ignored on
    // both sides, but case counts.
    if (code.is_null() || trimmed(code["user_name"].get<std::string>()) != name)
        throw Refusal::code("-1", "no account has this nickname and pass code");
    // A code is already expired at the exact moment of its expiry, which agrees with the strict
    // comparison in issuePassCode. One that is both expired and used answers "-2".
    if (code["expires"] <= timeText(call.now))
        throw Refusal::code("-2", "the pass code has expired");
    if (code["used"] != 0)
        throw Refusal::code("-3", "the pass code has been used");

    const Id user = code["user_seq"];
    db.change("UPDATE pass_codes SET used = 1 WHERE user_seq = ?", user);
    // Detaching must come before attaching, or the calling device would lose the account it has
    // just received.
    detachDevices(call.world, user);
    attachDevice(call.world, key, user);
    return ok({{"user_seq", std::to_string(user)}});
}

Json deleteAccount(const Call& call)
{
    call.world.db.change("DELETE FROM users WHERE user_seq = ?", call.user);
    return ok();
}

} // namespace devserver::api
