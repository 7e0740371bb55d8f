/*
 * Keeps one advert-or-money flag per shop category in a single stored JSON text. The static getter
 * and setter each load the whole table, find or append the category's entry, and write the table
 * back when it has changed. No table is held between calls, so the stored text is the only shared
 * state. Times come from the replaceable clock and decide which category gives up its advert mode
 * first.
 */
#include "inventory/progress/ShopCategoryRVTable.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {
// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
}  // namespace

std::function<int64_t()>& ShopCategoryRVTable::Now() {
    static std::function<int64_t()> now = LocalTicksNow;
    return now;
}

int64_t ShopCategoryRVTable::LocalTicksNow() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const std::time_t seconds = duration_cast<std::chrono::seconds>(since).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Ticks are 100 ns long, hence the division by 100 here and the ten million per second of zone
    // offset below: a zone two hours ahead of UTC adds 7200 * 10,000,000 = 72,000,000,000 ticks.
    const int64_t ticks = duration_cast<nanoseconds>(since).count() / 100;
    return kUnixEpochTicks + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000LL;
}

ShopCategoryRVTable ShopCategoryRVTable::Load() {
    ShopCategoryRVTable table;
    if (!Prefs::HasKey(Key)) return table;
    const std::string text = Prefs::GetString(Key);
    std::string error;
    auto json = JsonUtil::ParseOrdered(text, &error);
    try {
        if (!json) throw std::invalid_argument(error);
        const auto& entries = json->at("Entries");
        if (!entries.is_object()) throw std::invalid_argument("\"Entries\" is not an object");
        // A missing field or a value of the wrong type throws, and the handler then drops the
        // entries already read too, so the table is loaded whole or not at all.
        for (const auto& [key, value] : entries.items()) {
            RVEntry entry;
            entry.WatchRv = value.at("WatchRv").get<bool>();
            entry.LastUpdatedTicks = value.at("LastUpdatedTicks").get<int64_t>();
            table.Entries.emplace_back(key, entry);
        }
    } catch (const std::exception& e) {
        // Only which categories wait for an advert is lost: every category starts in money mode.
        Debug::LogError(std::string("Stored \"") + Key + "\" cannot be read (" + std::string(e.what()).substr(0, 160) +
                        "); every shop category goes back to paying with money");
        table.Entries.clear();
    }
    return table;
}

std::string ShopCategoryRVTable::ToJson() const {
    OrderedJson entries = OrderedJson::object();
    for (const auto& [key, entry] : Entries)
        entries[key] = OrderedJson{{"WatchRv", entry.WatchRv}, {"LastUpdatedTicks", entry.LastUpdatedTicks}};
    OrderedJson root = OrderedJson::object();
    root["Entries"] = std::move(entries);
    return JsonUtil::Compact(root);
}

void ShopCategoryRVTable::Store() const {
    Prefs::SetString(Key, ToJson());
}

// Sets `added` only when it appends and never resets it, so callers start it at false. The
// reference points into the vector and is valid only until another entry is added.
ShopCategoryRVTable::RVEntry& ShopCategoryRVTable::EntryFor(const std::string& key, bool& added) {
    for (auto& [k, entry] : Entries)
        if (k == key) return entry;
    added = true;
    return Entries.emplace_back(key, RVEntry{}).second;
}

bool ShopCategoryRVTable::GetWatchRV(const std::string& cardName) {
    ShopCategoryRVTable table = Load();
    bool added = false;
    const bool watch = table.EntryFor(KeyOf(cardName), added).WatchRv;
    // A first query also stores the new entry, which fixes the category's place in the order; its
    // zero time makes it count as the oldest.
    if (added) table.Store();
    return watch;
}

void ShopCategoryRVTable::SetWatchRV(const std::string& cardName, bool watchRv) {
    ShopCategoryRVTable table = Load();
    const std::string key = KeyOf(cardName);
    const int64_t now = Now()();
    bool added = false;
    RVEntry& entry = table.EntryFor(key, added);
    entry.WatchRv = watchRv;
    entry.LastUpdatedTicks = now;

    bool othersAllWatch = true;
    RVEntry* oldest = nullptr;
    // With A changed at 10 and B at 20, both on advert, setting C sends A back to money and stamps
    // it with the current time, so B is the oldest next time. On equal times the entry seen first
    // is taken. Without other entries `oldest` stays null and nothing else changes.
    for (auto& [k, other] : table.Entries) {
        if (k == key) continue;
        othersAllWatch = othersAllWatch && other.WatchRv;
        if (!oldest || other.LastUpdatedTicks < oldest->LastUpdatedTicks) oldest = &other;
    }
    if (oldest && othersAllWatch) {
        oldest->WatchRv = false;
        oldest->LastUpdatedTicks = now;
    }
    table.Store();
}
