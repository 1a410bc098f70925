/*
 * Keeps accounts, device keys, tokens and login days in the world's database. Keys and tokens pass
 * through digest() both when stored and when looked up, so the two sides must keep using the same
 * function.
 */
#include "world/account.h"

#include "base/secrets.h"
#include "world/progress.h"
#include "world/wallet.h"

namespace devserver {
namespace {

constexpr int validTokensPerUser = 20;

} // namespace

Id createAccount(World& world, const std::string& name, LocalTime now)
{
    // The row comes first because the wallet and the progress need its number.
    const Id user = world.db.insert("INSERT INTO users (user_name, create_date) VALUES (?, ?)", name, timeText(now));
    const Visit visit{world, user, now};
    Wallet(visit).give(world.catalog.settings.at("start_coins"), gift::welcome);
    Progress(visit).skipStages(world.catalog.settings.at("start_stages"));
    return user;
}

Id accountOfDevice(World& world, const std::string& deviceKey)
{
    return world.db.number("SELECT user_seq FROM devices WHERE key_digest = ?", digest(deviceKey));
}

void attachDevice(World& world, const std::string& deviceKey, Id user)
{
    // REPLACE lets a key that is already known move to another account.
    world.db.insert("REPLACE INTO devices VALUES (?, ?)", digest(deviceKey), user);
}

void detachDevices(World& world, Id user)
{
    world.db.change("DELETE FROM devices WHERE user_seq = ?", user);
    world.db.change("DELETE FROM tokens WHERE user_seq = ?", user);
}

std::string issueToken(World& world, Id user)
{
    std::string token = randomToken();
    world.db.insert("INSERT INTO tokens VALUES (?, ?)", digest(token), user);
    // Newest first, the offset skips the 20 tokens to keep and LIMIT -1 takes all the rest. The
    // new token is already inserted and counts as one of the 20.
    world.db.change(R"(
        DELETE FROM tokens
        WHERE rowid IN (SELECT rowid FROM tokens WHERE user_seq = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                    user, validTokensPerUser);
    return token;
}

bool isValidToken(World& world, const std::string& token, Id user)
{
    return world.db.number("SELECT 1 FROM tokens WHERE token_digest = ? AND user_seq = ?", digest(token), user);
}

void recordLogin(const Visit& visit)
{
    Database& db = visit.world.db;
    // A second login on the same day inserts nothing and returns here, so the streak moves once a
    // day at most.
    if (!db.change("INSERT OR IGNORE INTO login_days VALUES (?, ?)", visit.user, dayText(visit.now)))
        return;
    const bool cameYesterday = db.number("SELECT 1 FROM login_days WHERE user_seq = ? AND day = ?", visit.user,
                                         dayText(visit.now - std::chrono::days(1)));
    // A streak of 4 becomes 5 after a login yesterday, and 1 after a gap.
    db.change("UPDATE users SET streak = IIF(?, streak + 1, 1) WHERE user_seq = ?", cameYesterday, visit.user);
}

} // namespace devserver
