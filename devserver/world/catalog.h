#pragma once

#include <optional>

#include "base/json.h"
#include "options.h"
#include "world/course.h"

namespace devserver {

/// Item numbers that the app knows by heart.
namespace item {
constexpr Id premium = 777;
constexpr Id badge = 997;
constexpr Id freeQuestion = 998;
constexpr Id paidQuestion = 999;
constexpr Id noAds = 1000;
} // namespace item

/// Something that coins buy.
struct Offer {
    Id item = 0;
    std::string name;
    std::int64_t price = 0;
};

/// What the operator has published and set, with the command line's overrides applied.
struct Catalog {
    /// Throws UsageError for an override that fits no field.
    Catalog(const Options& options, const Course& course);

    bool isOn(const char* setting) const { return settings.at(setting) == "Y"; }

    /// Shop items, the two fixed items and the stages with a price; empty for any other number.
    std::optional<Offer> offer(Id item) const;

    Json appInfo;
    Json settings;
    Json event;
    Json texts; ///< The server's own words, by name.
    Json news;
    Json faq;
    Json pages;
    Json shop;

private:
    void addOffer(const Json& item, const Json& name, const Json& price);

    std::map<Id, Offer> m_offers;
};

/// The profile character that a shop item stands for, or 0.
Id characterOf(const Json& shopItem);

} // namespace devserver
