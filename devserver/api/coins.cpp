/*
 * Runs the shop, the coin history and the two kinds of coin gift. The catalog supplies offers and
 * amounts, while a Wallet made from the call answers what the user owns and carries out the
 * change. Handlers that spend or give test the conditions first and throw when one fails.
 */
#include "api/handlers.h"

#include "world/wallet.h"

namespace devserver::api {

Json shopItems(const Call& call)
{
    Json rows = Json::array();
    for (const Json& row : call.world.catalog.shop) {
        if (row.at("cash_amount") > 0)
            rows.push_back(row);
    }
    return ok(rows);
}

Json characters(const Call& call)
{
    const Wallet wallet(call);
    Json rows = Json::array();
    for (const Json& row : call.world.catalog.shop) {
        // characterOf gives 0 for an item that is not a character. Unlike in shopItems, a
        // character without a price is listed too.
        if (characterOf(row) != 0) {
            rows.push_back(merged(pick(row, {"item_seq", "item_name", "cash_amount", "remark"}),
                                  {{"quantity", wallet.owns(row.at("item_seq")) ? 1 : 0}}));
        }
    }
    return ok(rows);
}

Json buyItem(const Call& call)
{
    const auto offer = call.world.catalog.offer(call.number("item_seq"));
    if (!offer)
        throw Refusal::notFound();
    Wallet wallet(call);
    // Ownership is tested before payment, so an owned item answers "-1" even if the coins would
    // not suffice, and is not charged again.
    if (wallet.owns(offer->item))
        throw Refusal::code("-1", "already owned");
    if (!wallet.buy(*offer))
        throw Refusal::code("-2", "not enough coins");
    return ok();
}

Json purchases(const Call& call)
{
    // Purchases are the coin changes that carry an item. A purchase is booked as a negative
    // change, so -300 is shown as 300 coins used.
    return ok(call.world.db.rows(R"(
        SELECT remark AS item_name, create_date, 1 AS quantity, 0 AS use_pay_amount, -change_amount AS use_free_amount
        FROM coin_changes WHERE user_seq = ? AND item_seq IS NOT NULL ORDER BY rowid DESC)",
                                 call.user));
}

Json coinHistory(const Call& call)
{
    return ok(call.world.db.rows(
        "SELECT change_amount, remark, create_date FROM coin_changes WHERE user_seq = ? ORDER BY rowid DESC",
        call.user));
}

Json loginBonus(const Call& call)
{
    const Catalog& catalog = call.world.catalog;
    if (!Wallet(call).isLoginBonusWaiting())
        return ok();
    const Json row = {{"item_name", catalog.texts.at(gift::loginBonus)},
                      {"item_amount", catalog.settings.at("login_bonus_coins")}};
    return ok(Json::array({row}));
}

Json receiveLoginBonus(const Call& call)
{
    Wallet wallet(call);
    // The app takes any status 200 here for success, so a result code alone would not do.
    if (!wallet.isLoginBonusWaiting())
        throw Refusal{409, "-1", "no bonus is waiting"};
    wallet.give(call.world.catalog.settings.at("login_bonus_coins"), gift::loginBonus);
    return ok();
}

Json rewardsToday(const Call& call)
{
    const Json row = {{"today_reward_count", Wallet(call).giftsToday(gift::reward)}};
    return ok(Json::array({row}));
}

Json receiveReward(const Call& call)
{
    const Catalog& catalog = call.world.catalog;
    Wallet wallet(call);
    // With a maximum of 5, the fifth reward is given at a count of 4, and the next request is
    // refused at 5.
    if (catalog.appInfo.at("reward_max_count") <= wallet.giftsToday(gift::reward))
        throw Refusal::code("-1", "no more rewards today");
    wallet.give(catalog.settings.at("reward_coins"), gift::reward);
    return ok();
}

} // namespace devserver::api
