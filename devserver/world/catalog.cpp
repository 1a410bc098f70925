/*
 * Loads the published data, adds counts taken from the course, applies the command line's
 * overrides and then builds the price list that offer() searches. The overrides have to come
 * before the offers, since the prices of the two fixed items are read from the application
 * information.
 */
#include "world/catalog.h"

#include <algorithm>

#include "base/data_file.h"
#include "base/text.h"

namespace devserver {
namespace {

/// The field keeps its JSON type.
void overrideField(Json& field, const std::string& key, const std::string& value)
{
    // For a text field "2" stays text; for any other field it becomes the number 2.
    if (field.is_string())
        field = value;
    else if (const auto number = parseNumber(value))
        field = *number;
    else
        throw UsageError("--set " + key + " needs a number");
}

} // namespace

Catalog::Catalog(const Options& options, const Course& course)
{
    const auto read = [&](const char* name) { return readDataFile(options.communityFolder / name, options.edition); };
    const Json service = read("service.json");
    appInfo = service.at("app_info");
    settings = service.at("settings");
    event = service.at("event");
    texts = service.at("texts");
    news = read("news.json");
    faq = read("faq.json");
    pages = read("pages.json");
    shop = read("shop.json");

    // Written before the overrides, so that these two counts can be overridden as well.
    appInfo["total_stage_count"] = course.stages().size();
    appInfo["speak_total_count"] = std::ranges::count_if(course.slides(), &Slide::isSpoken);
    for (const auto& [key, value] : options.overrides) {
        // A key found in both places changes the setting only.
        Json& fields = settings.contains(key) ? settings : appInfo;
        if (!fields.contains(key))
            throw UsageError("--set knows no key " + key);
        overrideField(fields[key], key, value);
    }
    // An explicit news_seq wins over quiet.
    if (isOn("quiet") && !options.overrides.contains("news_seq"))
        appInfo["news_seq"] = 0;

    addOffer(item::premium, texts.at("premium"), appInfo.at("preminum_coin"));
    addOffer(item::noAds, texts.at("no_ads"), appInfo.at("noads_coin"));
    for (Json& row : shop) {
        addOffer(row.at("item_seq"), row.at("item_name"), row.at("cash_amount"));
        // emplace() fills in only what the row lacks, so a sales price from the data file stays.
        row.emplace("quantity_yn", "N");
        row.emplace("cash_amount_sales", row.at("cash_amount"));
        for (const char* key : {"effect_level", "effect_stage_start", "effect_stage_end"})
            row.emplace(key, 0);
    }
    for (const Stage* stage : course.stages()) {
        const Json& record = stage->record;
        // A stage with an entry price of 0 is free and gets no offer.
        if (record.at("enter_quantity") > 0)
            addOffer(record.at("game_item_seq"), record.at("stage_name"), record.at("enter_quantity"));
    }
}

std::optional<Offer> Catalog::offer(Id item) const
{
    const auto found = m_offers.find(item);
    return found == m_offers.end() ? std::nullopt : std::optional(found->second);
}

void Catalog::addOffer(const Json& item, const Json& name, const Json& price)
{
    const Offer offer{item, name, price};
    // Shop, stages and fixed items share one range of numbers; a clash stops the start instead of
    // hiding an offer.
    if (!m_offers.emplace(offer.item, offer).second)
        throw std::runtime_error("item number " + item.dump() + " is used twice");
}

Id characterOf(const Json& shopItem)
{
    constexpr std::string_view prefix = "CharacterView";
    const std::string remark = shopItem.at("remark");
    // "CharacterView12" gives 12; another remark, or a rest that is no number, gives 0.
    return remark.starts_with(prefix) ? parseNumber(remark.substr(prefix.size())).value_or(0) : 0;
}

} // namespace devserver
