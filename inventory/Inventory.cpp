/*
 * Keeps the player's unlocked and viewed item ids, the money and the last completed level, backed
 * by the preference store. Awake loads the stored values and merges in the initial items; after
 * that, queries are answered from the lists in memory. Money and level progress are stored as they
 * change, while unlocking and viewing change the lists and raise events, leaving storage to
 * SaveList.
 */
#include "inventory/Inventory.h"

#include <limits>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {
// A linear search, used to keep both id lists free of duplicates.
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void Inventory::Awake() {
    SingletonBehaviour::Awake();
    Prefs::EnsureOpen();
    unlockedInventoryIds_ = LoadList(KeyInventory);
    viewedInventoryIds_ = LoadList(KeyViewedInventory);
    // Initial items are merged on every start, so one added to the set later also reaches players
    // with an existing save.
    if (InitialInventory) {
        for (const IDisplayableInventoryItem* item : InitialInventory->InitialUnlockedInventoryItems) {
            if (!item) continue;
            // New ids go to the front, so the unlocked list runs from newest to oldest: initial
            // items A, B on an empty list end up as B, A. Viewed ids are appended instead.
            if (!Contains(unlockedInventoryIds_, item->GetUniqueId()))
                unlockedInventoryIds_.insert(unlockedInventoryIds_.begin(), item->GetUniqueId());
        }
        for (const IDisplayableInventoryItem* item : InitialInventory->InitialUnlockedInventoryItems) {
            if (!item) continue;
            if (!Contains(viewedInventoryIds_, item->GetUniqueId()))
                viewedInventoryIds_.push_back(item->GetUniqueId());
        }
    }
    int initialMoney = InitialInventory ? InitialInventory->InitialMoney : 0;
    // Tests for the key rather than for a zero balance, so a player who has spent everything keeps
    // 0 and is not given the initial money again.
    currentMoney_ = Prefs::HasKey(KeyMoney) ? Prefs::GetInt(KeyMoney) : initialMoney;
    OnMoneyChanged.Invoke(currentMoney_);
}

// Returns an empty list when the key is absent. Elements that are not strings are dropped and
// repeated ids keep their first place, so the stored order survives.
std::vector<std::string> Inventory::LoadList(const char* key) {
    std::vector<std::string> ids;
    if (!Prefs::HasKey(key)) return ids;
    std::string text = Prefs::GetString(key);
    std::string error;
    auto parsed = JsonUtil::Parse(text, &error);
    if (!parsed || !parsed->is_array()) {
        // A damaged list is read as empty rather than stopping the game; the message keeps the old text.
        Debug::LogError("Stored \"" + std::string(key) + "\" is not a JSON array of identifiers: " + text);
        return ids;
    }
    for (const Json& element : *parsed) {
        if (!element.is_string()) continue;
        std::string id = element.get<std::string>();
        if (!Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

void Inventory::SaveList(const char* key, const std::vector<std::string>& ids) {
    Prefs::SetString(key, JsonUtil::Compact(Json(ids)));
}

// Unlocking an item again leaves its position alone but still raises the event, so listeners must
// cope with repeats.
void Inventory::UnlockOne(const IInventoryItem* item) {
    if (!item) return;
    const std::string& id = item->GetUniqueId();
    if (!Contains(unlockedInventoryIds_, id)) unlockedInventoryIds_.insert(unlockedInventoryIds_.begin(), id);
    OnItemUnlocked.Invoke(id);
}

void Inventory::MarkViewedOne(const IInventoryItem* item) {
    if (!item) return;
    const std::string& id = item->GetUniqueId();
    if (!Contains(viewedInventoryIds_, id)) viewedInventoryIds_.push_back(id);
    OnItemViewed.Invoke(id);
}

bool Inventory::IsUnlocked(const IInventoryItem* item) const {
    return item && Contains(unlockedInventoryIds_, item->GetUniqueId());
}

bool Inventory::IsViewed(const IInventoryItem* item) const {
    return item && Contains(viewedInventoryIds_, item->GetUniqueId());
}

// Position 0 is the most recent unlock. An id that is not unlocked gives the size of the list, so
// it sorts after every unlocked one.
size_t Inventory::UnlockedPosition(const std::string& id) const {
    return static_cast<size_t>(std::find(unlockedInventoryIds_.begin(), unlockedInventoryIds_.end(), id) -
                               unlockedInventoryIds_.begin());
}

void Inventory::UpdateMoney(int moneyChange) {
    // Saturates instead of wrapping around: a balance never flips sign by overflowing.
    long long sum = static_cast<long long>(currentMoney_) + moneyChange;
    // The sum is formed in 64 bits first: 2147483000 plus 1000 stays at 2147483647. A negative
    // change can take the balance below zero, as nothing here stops at 0.
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    currentMoney_ = static_cast<int>(sum);
    // Stored before the event is raised, so a listener that reads the preference sees the new
    // balance.
    Prefs::SetInt(KeyMoney, currentMoney_);
    OnMoneyChanged.Invoke(currentMoney_);
}

// Opens the store itself, so it does not depend on Awake having run. -1 means no level has been
// completed, as 0 is a valid index.
int Inventory::ReadLastCompletedLevelLevelIndex() {
    Prefs::EnsureOpen();
    return Prefs::GetInt(KeyLastCompletedLevel, -1);
}

void Inventory::SaveLastCompletedLevelIndex(int lastCompletedLevelIndex) {
    Prefs::SetInt(KeyLastCompletedLevel, lastCompletedLevelIndex);
    OnLevelCompleted.Invoke(lastCompletedLevelIndex);
}

// Removes the stored value; the list in memory stays until the next load. The other Clear methods
// work the same way on their own keys.
void Inventory::ClearInventory() {
    Prefs::DeleteKey(KeyInventory);
}
void Inventory::ClearViewedInventory() {
    Prefs::DeleteKey(KeyViewedInventory);
}
void Inventory::ClearMoney() {
    Prefs::DeleteKey(KeyMoney);
}
void Inventory::ClearLastCompletedLevel() {
    Prefs::DeleteKey(KeyLastCompletedLevel);
}
