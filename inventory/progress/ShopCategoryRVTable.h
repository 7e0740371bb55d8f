#pragma once
// Which shop categories pay by advert next: after a level bought with money the next one of that category
// is watched for, after an advert it costs money again. Kept under the stored setting "rv_table" as
// {"Entries":{"<card>_rv":{"WatchRv":bool,"LastUpdatedTicks":int},...}}, entries in the order first seen.
// Every call reads the table afresh from the stored settings.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ShopCategoryRVTable {
public:
    static constexpr const char* Key = "rv_table";

    struct RVEntry {
        bool WatchRv = false;
        int64_t LastUpdatedTicks = 0;  // local date-time in 100 ns ticks since 0001-01-01 00:00
    };
    std::vector<std::pair<std::string, RVEntry>> Entries;

    // The category's key: its card's name and "_rv".
    static std::string KeyOf(const std::string& cardName) { return cardName + "_rv"; }

    static bool GetWatchRV(const std::string& cardName);
    // Sets the flag; when every other known category is then in advert mode, the one changed longest ago
    // goes back to money, so at least one category can always be bought with money.
    static void SetWatchRV(const std::string& cardName, bool watchRv);

    // The stored table (empty when absent or unreadable, with one error line for an unreadable one).
    static ShopCategoryRVTable Load();
    void Store() const;
    std::string ToJson() const;

    // The clock for LastUpdatedTicks; tests replace it.
    static std::function<int64_t()>& Now();
    static int64_t LocalTicksNow();

private:
    RVEntry& EntryFor(const std::string& key, bool& added);
};
