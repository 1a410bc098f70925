#pragma once

#include "world/world.h"

namespace devserver {

/// Why coins are given. Each is also the name of the text that the coin history shows for it.
namespace gift {
constexpr const char* welcome = "welcome";
constexpr const char* loginBonus = "login_bonus";
constexpr const char* reward = "reward";
constexpr const char* stageBonus = "stage_bonus";
} // namespace gift

/// A user's coins and the rights bought with them.
class Wallet {
public:
    explicit Wallet(const Visit& visit) : m_visit(visit), m_db(visit.world.db) {}

    std::int64_t balance() const;
    void give(std::int64_t coins, const char* reason);
    std::int64_t giftsToday(const char* reason) const;
    bool isLoginBonusWaiting() const;

    /// False, with nothing changed, when the coins do not suffice.
    bool buy(const Offer& offer);

    /// Bought, or free for everybody. The premium item is owned only while it runs.
    bool owns(Id item) const;
    bool ownsCharacter(Id character) const;

    /// Bought by itself or as part of a pass.
    bool ownsStage(const Stage& stage) const;

    bool isSubscribed() const;

    /// Empty when no bought subscription is running.
    std::string subscriptionEnd() const;

private:
    Visit m_visit;
    Database& m_db;
};

} // namespace devserver
