/*
 * Keeps coins and rights in one table of changes: gifts are positive rows, purchases negative ones
 * that name their item. The balance is the sum of these rows and ownership is the presence of one.
 * Nothing is cached, so all wallets of a user agree at once.
 */
#include "world/wallet.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int subscriptionDays = 30;

} // namespace

std::int64_t Wallet::balance() const
{
    return m_db.number("SELECT SUM(change_amount) FROM coin_changes WHERE user_seq = ?", m_visit.user);
}

void Wallet::give(std::int64_t coins, const char* reason)
{
    // An amount of 0 or less leaves no row, and so no entry in the history.
    if (coins > 0) {
        m_db.insert("INSERT INTO coin_changes VALUES (?, ?, ?, ?, NULL, ?)", m_visit.user, coins, reason,
                    m_visit.world.catalog.texts.at(reason), timeText(m_visit.now));
    }
}

std::int64_t Wallet::giftsToday(const char* reason) const
{
    // Dates are stored as text beginning with the day, so the day followed by % matches any time
    // on it.
    return m_db.number("SELECT COUNT(*) FROM coin_changes WHERE user_seq = ? AND reason = ? AND create_date LIKE ?",
                       m_visit.user, reason, dayText(m_visit.now) + '%');
}

bool Wallet::isLoginBonusWaiting() const
{
    return !m_visit.world.catalog.isOn("quiet") && giftsToday(gift::loginBonus) == 0;
}

bool Wallet::buy(const Offer& offer)
{
    // Coins equal to the price suffice: 50 coins buy an offer of 50 and leave 0.
    if (balance() < offer.price)
        return false;
    m_db.insert("INSERT INTO coin_changes VALUES (?, ?, 'purchase', ?, ?, ?)", m_visit.user, -offer.price, offer.name,
                offer.item, timeText(m_visit.now));
    return true;
}

bool Wallet::owns(Id item) const
{
    // The purchase row outlasts the subscription, so finding one would not prove that it still
    // runs.
    if (item == item::premium)
        return isSubscribed();
    const auto offer = m_visit.world.catalog.offer(item);
    return (offer && offer->price == 0) ||
           m_db.number("SELECT 1 FROM coin_changes WHERE user_seq = ? AND item_seq = ?", m_visit.user, item);
}

bool Wallet::ownsCharacter(Id character) const
{
    return character != 0 && std::ranges::any_of(m_visit.world.catalog.shop, [&](const Json& row) {
               return characterOf(row) == character && (isSubscribed() || owns(row.at("item_seq")));
           });
}

bool Wallet::ownsStage(const Stage& stage) const
{
    const Json& number = stage.record.at("stage_sort");
    const auto isOwnedPass = [&](const Json& row) {
        // Both ends of a pass are included: one for stages 1 to 10 covers 10 but not 11. The range
        // is compared first, which spares a query for passes that do not fit.
        return row.at("effect_level") == stage.level->id && row.at("effect_stage_start") <= number &&
               number <= row.at("effect_stage_end") && owns(row.at("item_seq"));
    };
    return owns(stage.record.at("game_item_seq")) || std::ranges::any_of(m_visit.world.catalog.shop, isOwnedPass);
}

bool Wallet::isSubscribed() const
{
    return m_visit.world.catalog.isOn("subscription_yn") || !subscriptionEnd().empty();
}

std::string Wallet::subscriptionEnd() const
{
    // strftime reads dates with dashes only, hence the replacement; the result has slashes again
    // so that it compares as text with the current time. The latest purchase counts: bought on 5
    // January, it ends on 4 February at the same hour. Without a purchase the result is NULL and
    // the answer empty.
    const Json end = m_db.row(R"(
        SELECT strftime('%Y/%m/%d %H:%M:%S', replace(MAX(create_date), '/', '-'), ? || ' days') AS time
        FROM coin_changes WHERE user_seq = ? AND item_seq = ?)",
                              subscriptionDays, m_visit.user, item::premium)["time"];
    return end.is_string() && end > timeText(m_visit.now) ? end.get<std::string>() : "";
}

} // namespace devserver
