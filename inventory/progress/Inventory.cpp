#include "inventory/progress/Inventory.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The stored settings answer a getter's default for a value of another kind: two different defaults
// tell whether the value really is of the asked kind.
bool StoredAsInt(const char* key) {
    return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
}
bool StoredAsText(const char* key) {
    return Prefs::GetString(key, "0") == Prefs::GetString(key, "1");
}

// A whole number from the stored settings. A value stored as a float or a text that still holds one whole
// number (120.0, "120") is read as that number, so a save written by another tool keeps its coins and
// progress; anything else is reported and reads as `fallback` until the key is next written.
int ReadStoredInt(const char* key, int fallback) {
    if (!Prefs::HasKey(key)) return fallback;
    if (StoredAsInt(key)) return Prefs::GetInt(key);
    std::string shown;
    if (StoredAsText(key)) {
        const std::string text = Prefs::GetString(key);
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
        shown = "\"" + JsonUtil::Shorten(text) + "\"";
    } else {
        const float value = Prefs::GetFloat(key);
        if (std::nearbyint(value) == value && value >= -2147483648.0f && value < 2147483648.0f)
            return static_cast<int>(value);
        shown = std::to_string(value);
    }
    Debug::LogError("Stored \"" + std::string(key) + "\" is not a whole number: " + shown + "; reading " +
                    std::to_string(fallback) + " instead");
    return fallback;
}

// Keeps a stored value that could not be read in a file beside the settings, since the next save of the key
// replaces it. Answers the file's path, or nothing when it could not be written.
std::string KeepAside(const char* key, const std::string& text) {
    const std::string path = Files::AsideName(Prefs::Path() + "." + key);
    return Files::WriteText(path, text) ? path : std::string();
}
}  // namespace

void Inventory::Awake() {
    SingletonBehaviour::Awake();
    Prefs::EnsureOpen();
    FinishAwardedLevel();
    unlockedInventoryIds_ = LoadList(KeyInventory);
    viewedInventoryIds_ = LoadList(KeyViewedInventory);
    if (InitialInventory) {
        for (const IDisplayableInventoryItem* item : InitialInventory->InitialUnlockedInventoryItems) {
            if (!item) continue;
            if (!Contains(unlockedInventoryIds_, item->GetUniqueId()))
                unlockedInventoryIds_.insert(unlockedInventoryIds_.begin(), item->GetUniqueId());
        }
        for (const IDisplayableInventoryItem* item : InitialInventory->InitialUnlockedInventoryItems) {
            if (!item) continue;
            if (!Contains(viewedInventoryIds_, item->GetUniqueId()))
                viewedInventoryIds_.push_back(item->GetUniqueId());
        }
    }
    currentMoney_ = ReadStoredInt(KeyMoney, InitialInventory ? InitialInventory->InitialMoney : 0);
    OnMoneyChanged.Invoke(currentMoney_);
}

std::vector<std::string> Inventory::LoadList(const char* key) {
    std::vector<std::string> ids;
    if (!Prefs::HasKey(key)) return ids;
    if (!StoredAsText(key)) {
        Debug::LogError("Stored \"" + std::string(key) +
                        "\" is a number, not a list of identifiers; starting from an empty list");
        return ids;
    }
    const std::string text = Prefs::GetString(key);
    std::string error;
    auto parsed = JsonUtil::Parse(text, &error);
    bool whole = parsed && parsed->is_array();
    if (whole) {
        for (const Json& element : *parsed) {
            if (!element.is_string()) {
                whole = false;
                continue;
            }
            std::string id = element.get<std::string>();
            if (!Contains(ids, id)) ids.push_back(id);
        }
    }
    if (!whole) {
        // Play goes on with what could be read; the old text is kept, as the next save replaces it.
        std::string kept = KeepAside(key, text);
        std::string problem = !parsed               ? "is not JSON (" + error + ")"
                              : !parsed->is_array() ? "is not a JSON array"
                                                    : "holds entries that are not identifiers";
        Debug::LogError(
            "Stored \"" + std::string(key) + "\" " + problem + "; going on with the " +
            std::to_string(ids.size()) + " identifiers read from it; " +
            (kept.empty() ? "the old value could not be kept" : "the old value is kept in " + kept) + ": " +
            JsonUtil::Shorten(text));
    }
    return ids;
}

void Inventory::SaveList(const char* key, const std::vector<std::string>& ids) {
    Prefs::SetString(key, JsonUtil::Compact(Json(ids)));
}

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

size_t Inventory::UnlockedPosition(const std::string& id) const {
    return static_cast<size_t>(std::find(unlockedInventoryIds_.begin(), unlockedInventoryIds_.end(), id) -
                               unlockedInventoryIds_.begin());
}

void Inventory::UpdateMoney(int moneyChange) {
    // Saturates instead of wrapping around: a balance never flips sign by overflowing.
    long long sum = static_cast<long long>(currentMoney_) + moneyChange;
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    currentMoney_ = static_cast<int>(sum);
    Prefs::SetInt(KeyMoney, currentMoney_);
    OnMoneyChanged.Invoke(currentMoney_);
}

int Inventory::ReadLastCompletedLevelLevelIndex() {
    Prefs::EnsureOpen();
    return ReadStoredInt(KeyLastCompletedLevel, -1);
}

void Inventory::FinishAwardedLevel() {
    if (!Prefs::HasKey(KeyAwardedLevel)) return;
    const int awarded = ReadStoredInt(KeyAwardedLevel, ReadLastCompletedLevelLevelIndex());
    Debug::Log("Level " + std::to_string(awarded) +
               " was paid but the game stopped before it was recorded as completed; completing it now");
    Prefs::Transaction together;
    Prefs::SetInt(KeyLastCompletedLevel, awarded);
    Prefs::DeleteKey(KeyAwardedLevel);
}

void Inventory::SaveLastCompletedLevelIndex(int lastCompletedLevelIndex) {
    {
        Prefs::Transaction together;
        Prefs::SetInt(KeyLastCompletedLevel, lastCompletedLevelIndex);
        if (Prefs::HasKey(KeyAwardedLevel)) Prefs::DeleteKey(KeyAwardedLevel);
    }
    OnLevelCompleted.Invoke(lastCompletedLevelIndex);
}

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
