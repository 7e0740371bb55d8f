// The shipped catalogue as a whole: everything it names resolves, and it keeps the difficulty curve of
// docs/CATALOGUE.md (scripts/make-levels.py writes the data to the same rules).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "art/models/TemplateRegistry.h"
#include "common/TextAsset.h"
#include "content/GameContent.h"
#include "inventory/progress/TovanInventory.h"
#include "localization/GameLocalization.h"
#include "localization/sources/CSVTranslationSource.h"
#include "scenes/screens/CustomerScreens.h"
#include "shirt/model/ShirtFold.h"

using namespace Quillwerk::Localization;

namespace {
// How hard each tie is, easiest first: a new tie takes the next rank here and in the docs.
const std::map<std::string, int> kTieRank{
    {"tie_spiral", 1}, {"tie_crumple", 2}, {"tie_stripes", 3}, {"tie_bullseye", 4},
    {"tie_chevron", 5}, {"tie_heart", 6},   {"tie_sunburst", 7}, {"tie_itajime", 8}};
// The day (1-based) by which each outfit, tie and customer has appeared in a level.
const std::map<std::string, int> kFirstDay{
    {"outfit_tee", 1},   {"outfit_tank", 2},    {"outfit_longsleeve", 4}, {"outfit_crop", 7},
    {"outfit_hoodie", 10}, {"outfit_dress", 13}, {"tie_spiral", 1},        {"tie_crumple", 1},
    {"tie_stripes", 3},  {"tie_bullseye", 6},   {"tie_chevron", 9},       {"tie_heart", 11},
    {"tie_sunburst", 14}, {"tie_itajime", 17},  {"girl_mina", 1},         {"girl_rosa", 1},
    {"girl_tess", 2},    {"girl_lena", 2},      {"girl_noor", 2},         {"girl_aiko", 3},
    {"girl_priya", 4},   {"girl_grace", 5},     {"girl_sofia", 6},        {"girl_ingrid", 7},
    {"girl_amara", 8},   {"girl_mei", 9},       {"vip_celeste", 2},       {"vip_margot", 2},
    {"vip_odette", 6},   {"vip_zuri", 9},       {"vip_lucia", 12},        {"vip_kiri", 15}};

struct Catalogue {
    std::unique_ptr<GameContent> content = GameContent::Load(TemplateRegistry::StandIns());
    const LevelSeries& series = content->Levels;
    const std::vector<const Level*>& levels = series.GetLevels();

    int Bands(const Level& level) const {
        auto outfit = ShirtKinds::OutfitFromId(level.Model->Outfit->GetUniqueId());
        auto tie = ShirtKinds::TieFromId(level.Model->Tie->GetUniqueId());
        return outfit && tie ? static_cast<int>(ShirtShape::Of(*outfit, *tie).Program->Bands().size()) : 0;
    }
    // What a level unlocks: its own reward, and its tool box's.
    std::vector<const IInventoryItem*> Unlocks(int index) const {
        std::vector<const IInventoryItem*> out;
        const Level* level = levels[static_cast<size_t>(index)];
        if (level->LevelReward) out.push_back(level->LevelReward);
        if (level->ToolBoxAfterLevel)
            if (const auto* box = content->Economy.GetNextBoxReward(levels, index)) out.push_back(box);
        return out;
    }
};

Source::TranslationTable Translations() {
    Source::TranslationTable table;
    std::vector<std::string> errors;
    auto asset = Quillwerk::Common::TextAsset::LoadAsset(GameLocalization::kTranslationsFile);
    if (asset) Source::CSVTranslationSource::Parse(asset->text, {";"}, table, errors);
    return table;
}

float Mean(const std::vector<int>& v) {
    return static_cast<float>(std::accumulate(v.begin(), v.end(), 0)) / static_cast<float>(v.size());
}
}  // namespace

TEST(CatalogueTest, EveryLevelItemShopEntryCustomerAndNameResolves) {
    Catalogue c;
    const GameContent& content = *c.content;
    ASSERT_GE(c.levels.size(), 120u);
    ASSERT_GE(c.series.Days.size(), 25u);
    // No day is left out of the count, so the day a level shows and the day the collections name for
    // what it unlocks are one number.
    for (size_t d = 0; d < c.series.Days.size(); ++d) {
        EXPECT_FALSE(c.series.Days[d].DontShowDayUI) << d;
        EXPECT_EQ(c.series.GetDisplayableDay(static_cast<int>(d)), static_cast<int>(d) + 1);
    }
    EXPECT_GE(content.Dyes.Items.size(), 20u);
    EXPECT_GE(content.Outfits.Items.size(), 6u);
    EXPECT_GE(content.Bottles.Items.size(), 8u);
    EXPECT_GE(content.Bands.Items.size(), 8u);
    EXPECT_GE(content.Aquariums.Items.size(), 8u);
    ASSERT_GE(content.ShopCategories.size(), 6u);

    // Every item's name and every shop category's title is a phrase in every shipped language.
    const Source::TranslationTable phrases = Translations();
    const std::set<std::string> locales(GameLocalization::EnabledLocales().begin(),
                                        GameLocalization::EnabledLocales().end());
    auto translated = [&](const std::string& key) {
        auto it = phrases.find(key);
        if (it == phrases.end()) return false;
        std::set<std::string> have;
        for (const auto& [locale, text] : it->second)
            if (!text.empty()) have.insert(locale);
        return have == locales;
    };
    std::vector<const InventoryItem*> items;
    auto add = [&](const auto& collection) { items.insert(items.end(), collection.Items.begin(), collection.Items.end()); };
    add(content.Outfits), add(content.Ties), add(content.Dyes), add(content.Aquariums), add(content.Bands),
        add(content.Bottles);
    for (const InventoryItem* item : items) EXPECT_TRUE(translated(item->Name)) << item->UniqueId << ": " << item->Name;
    for (const auto& shop : content.ShopCategories) {
        EXPECT_TRUE(translated(shop.NamePhrase)) << shop.Category.Name;
        EXPECT_GE(shop.Category.Levels.size(), 8u) << shop.Category.Name;
        EXPECT_TRUE(shop.Category.IsValid()) << shop.Category.Name;
    }

    // Every item is owned from the start or earned exactly once; every tool box has its reward.
    std::map<const IInventoryItem*, int> earned;
    for (const IInventoryItem* item : content.InitialInventory.InitialUnlockedInventoryItems) ++earned[item];
    for (const IInventoryItem* item : content.InitialInventory.InitialReadyToBeUnlockedInventoryItems) ++earned[item];
    for (const IInventoryItem* item : {static_cast<const IInventoryItem*>(content.DefaultAquarium),
                                       static_cast<const IInventoryItem*>(content.DefaultBands),
                                       static_cast<const IInventoryItem*>(content.DefaultBottle)})
        if (!earned.count(item)) earned[item] = 1;
    int boxes = 0;
    for (int i = 0; i < static_cast<int>(c.levels.size()); ++i) {
        boxes += c.levels[static_cast<size_t>(i)]->ToolBoxAfterLevel;
        if (c.levels[static_cast<size_t>(i)]->LevelReward) ++earned[c.levels[static_cast<size_t>(i)]->LevelReward];
    }
    EXPECT_EQ(boxes, static_cast<int>(content.Economy.BoxRewards.size()));
    for (const IInventoryItem* item : content.Economy.BoxRewards) ++earned[item];
    for (const InventoryItem* item : items) EXPECT_EQ(earned[item], 1) << item->UniqueId;

    // A shirt for every outfit and tie (a VIP customer chooses among all she may).
    TovanInventory probe;
    probe.TShirtCollection = &content.TShirtCollection;
    for (const OutfitInventoryItem* o : content.Outfits.Items)
        for (const TieInventoryItem* t : content.Ties.Items)
            EXPECT_NE(probe.GetTShirtControllerForOutfitAndTie(o, t), nullptr) << o->UniqueId << " " << t->UniqueId;

    // Every customer comes: the regular ones to levels, the VIPs after them, never the other way round.
    std::set<std::string> regular, vip;
    for (const Level* level : c.levels) {
        regular.insert(level->Girl->Id);
        if (level->VipGirl) vip.insert(level->VipGirl->Id);
    }
    EXPECT_GE(regular.size(), 12u);
    EXPECT_GE(vip.size(), 6u);
    for (const std::string& id : regular) EXPECT_EQ(vip.count(id), 0u) << id;
    for (const auto& [id, day] : kFirstDay) {
        if (id.rfind("girl_", 0) == 0 || id.rfind("vip_", 0) == 0) {
            EXPECT_TRUE(regular.count(id) + vip.count(id)) << id << " never comes";
        }
    }

    // What a level asks for is the player's by then: its outfit and tie and every colour she asks for
    // (at most as many as the request bubble shows, none twice).
    std::set<const IInventoryItem*> owned(content.InitialInventory.InitialUnlockedInventoryItems.begin(),
                                          content.InitialInventory.InitialUnlockedInventoryItems.end());
    for (int i = 0; i < static_cast<int>(c.levels.size()); ++i) {
        const Level& level = *c.levels[static_cast<size_t>(i)];
        SCOPED_TRACE(level.Name);
        EXPECT_TRUE(owned.count(level.Model->Outfit));
        EXPECT_TRUE(owned.count(level.Model->Tie));
        EXPECT_LE(level.RequiredColors.size(), static_cast<size_t>(CustomerScreens::MaxRequestedColors));
        std::set<const PaintToolData*> asked(level.RequiredColors.begin(), level.RequiredColors.end());
        EXPECT_EQ(asked.size(), level.RequiredColors.size());
        for (const PaintToolData* paint : level.RequiredColors) EXPECT_TRUE(owned.count(paint->InventoryItem));
        for (const IInventoryItem* item : c.Unlocks(i)) owned.insert(item);
    }
}

TEST(CatalogueTest, TheDifficultyCurveRisesDayByDay) {
    Catalogue c;
    struct DayStats {
        std::vector<int> colours, bands, ranks;
        bool brings = false;
    };
    std::vector<DayStats> days;
    std::map<std::string, int> firstSeen;
    std::set<const IInventoryItem*> owned(c.content->InitialInventory.InitialUnlockedInventoryItems.begin(),
                                          c.content->InitialInventory.InitialUnlockedInventoryItems.end());
    const Level* previous = nullptr;
    const GirlTemplate* previousVip = nullptr;
    for (int i = 0; i < static_cast<int>(c.levels.size()); ++i) {
        const Level& level = *c.levels[static_cast<size_t>(i)];
        SCOPED_TRACE(level.Name);
        const int day = c.series.GetDayIndex(i);
        if (static_cast<int>(days.size()) <= day) days.resize(static_cast<size_t>(day) + 1);
        DayStats& s = days[static_cast<size_t>(day)];
        const std::string tie = level.Model->Tie->GetUniqueId();
        ASSERT_TRUE(kTieRank.count(tie)) << tie << " has no rank in the curve";
        s.colours.push_back(static_cast<int>(level.RequiredColors.size()));
        s.bands.push_back(c.Bands(level));
        s.ranks.push_back(kTieRank.at(tie));
        for (const std::string& id : {level.Model->Outfit->GetUniqueId(), tie, level.Girl->Id})
            firstSeen.emplace(id, day + 1);
        if (level.VipGirl) firstSeen.emplace(level.VipGirl->Id, day + 1);
        // Variety: never the same customer, nor the same outfit with the same tie, twice in a row.
        if (previous) {
            EXPECT_NE(level.Girl, previous->Girl);
            EXPECT_NE(level.Model, previous->Model);
        }
        if (level.VipGirl) {
            EXPECT_NE(level.VipGirl, previousVip);
            previousVip = level.VipGirl;
        }
        previous = &level;
        for (const IInventoryItem* item : c.Unlocks(i))
            if (owned.insert(item).second) s.brings = true;
    }
    // Every outfit, tie and customer has come by the day the curve names (and each of them is named).
    for (const auto& [id, day] : kFirstDay) {
        ASSERT_TRUE(firstSeen.count(id)) << id;
        EXPECT_LE(firstSeen[id], day) << id;
    }
    for (const auto& [id, day] : firstSeen) EXPECT_TRUE(kFirstDay.count(id)) << id << " has no first day";

    // Day by day: the colours asked for, the most bands and the ties' ranks never fall; every day brings
    // something new.
    for (size_t d = 0; d < days.size(); ++d) {
        SCOPED_TRACE("day " + std::to_string(d + 1));
        const DayStats& s = days[d];
        EXPECT_TRUE(s.brings);
        if (d == 0) {
            EXPECT_LE(*std::max_element(s.colours.begin(), s.colours.end()), 2);
            continue;
        }
        const DayStats& p = days[d - 1];
        EXPECT_GE(Mean(s.colours), Mean(p.colours));
        EXPECT_GE(*std::max_element(s.colours.begin(), s.colours.end()),
                  *std::max_element(p.colours.begin(), p.colours.end()));
        EXPECT_GE(*std::max_element(s.bands.begin(), s.bands.end()), *std::max_element(p.bands.begin(), p.bands.end()));
        EXPECT_GE(Mean(s.ranks), Mean(p.ranks) - 1e-4f);
        EXPECT_GE(*std::max_element(s.ranks.begin(), s.ranks.end()), *std::max_element(p.ranks.begin(), p.ranks.end()));
    }
    // And they do rise: the last days ask for more than the first ones.
    auto span = [&](size_t from, size_t to, auto field) {
        std::vector<int> all;
        for (size_t d = from; d < to; ++d) all.insert(all.end(), (days[d].*field).begin(), (days[d].*field).end());
        return Mean(all);
    };
    const size_t n = days.size();
    EXPECT_GE(span(n - 5, n, &DayStats::colours), span(0, 5, &DayStats::colours) + 1.5f);
    EXPECT_GT(span(n - 5, n, &DayStats::bands), span(0, 5, &DayStats::bands));
    EXPECT_GT(span(n - 5, n, &DayStats::ranks), span(0, 5, &DayStats::ranks) + 1.0f);
}

// A player who only ever earns the least a finished level pays (one star of three) and buys the cheapest
// upgrade she can at each day's shop can buy one at every visit of the first days, the first included.
TEST(CatalogueTest, TheShopHasSomethingToBuyOnEachOfTheFirstDays) {
    Catalogue c;
    std::map<std::string, size_t> next;  // category -> its next level
    int money = c.content->InitialInventory.InitialMoney;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE("shop at the start of day " + std::to_string(day + 2));
        std::vector<int> indices;
        for (const Level* level : c.series.Days[static_cast<size_t>(day)].Levels) {
            const int index = c.series.GetGlobalLevelIndex(level);
            indices.push_back(index);
            money += static_cast<int>(std::nearbyint(static_cast<float>(c.content->Economy.GetLevelReward(index)) / 3.0f));
        }
        money += c.content->Economy.GetDayReward(indices);
        const GameContent::ShopCategoryData* cheapest = nullptr;
        for (const auto& shop : c.content->ShopCategories) {
            const size_t at = next[shop.Category.Name];
            if (at < shop.Category.Levels.size() &&
                (!cheapest || shop.Category.Levels[at]->Cost < cheapest->Category.Levels[next[cheapest->Category.Name]]->Cost))
                cheapest = &shop;
        }
        ASSERT_TRUE(cheapest);
        const int cost = cheapest->Category.Levels[next[cheapest->Category.Name]]->Cost;
        ASSERT_LE(cost, money);
        money -= cost;
        ++next[cheapest->Category.Name];
    }
}
