#pragma once
// The player's persistent possessions: unlocked items (most recently unlocked first), items already shown
// to the player, the money balance and the last completed level. Every change is written through to the
// stored settings at once; the four events tell the rest of the game.
#include <algorithm>
#include <string>
#include <vector>

#include "common/SingletonBehaviour.h"
#include "catalogue/IInventoryItem.h"
#include "catalogue/InitialInventory.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

class Inventory : public SingletonBehaviour<Inventory> {
public:
    static constexpr const char* KeyInventory = "inventory";
    static constexpr const char* KeyViewedInventory = "viewed_inventory";
    static constexpr const char* KeyMoney = "keshkolica";
    static constexpr const char* KeyLastCompletedLevel = "zadnjo_nivo";
    // Bookkeeping: the level whose award is stored but whose completion is not yet (absent otherwise).
    static constexpr const char* KeyAwardedLevel = "awarded_level";

    // Starting content (not owned).
    const ::InitialInventory* InitialInventory = nullptr;

    IntEvent OnMoneyChanged;
    StringEvent OnItemUnlocked;
    StringEvent OnItemViewed;
    IntEvent OnLevelCompleted;

    void Awake() override;

    template <class T>
    void Unlock(const std::vector<T*>& itemsToUnlock) {
        for (const IInventoryItem* item : itemsToUnlock) UnlockOne(item);
        SaveList(KeyInventory, unlockedInventoryIds_);
    }
    template <class T>
    void MarkViewed(const std::vector<T*>& itemsToMarkViewed) {
        for (const IInventoryItem* item : itemsToMarkViewed) MarkViewedOne(item);
        SaveList(KeyViewedInventory, viewedInventoryIds_);
    }
    bool IsUnlocked(const IInventoryItem* item) const;
    bool IsViewed(const IInventoryItem* item) const;

    // The unlocked items of `items` (input order, or most recently unlocked first).
    template <class T>
    std::vector<T*> FilterUnlocked(const std::vector<T*>& items, bool sortNewestFirst) const {
        std::vector<T*> kept;
        for (T* item : items)
            if (IsUnlocked(item)) kept.push_back(item);
        if (sortNewestFirst)
            std::stable_sort(kept.begin(), kept.end(), [this](T* a, T* b) {
                return UnlockedPosition(a->GetUniqueId()) < UnlockedPosition(b->GetUniqueId());
            });
        return kept;
    }

    int GetCurrentMoney() const { return currentMoney_; }
    // Adds (or, negative, spends) money; the balance is not bounded below.
    void UpdateMoney(int moneyChange);

    // Read from the stored settings on every call: -1 when nothing was completed yet.
    static int ReadLastCompletedLevelLevelIndex();
    // Also clears the note of an award given for the level, in the same commit.
    void SaveLastCompletedLevelIndex(int lastCompletedLevelIndex);

    // Pays for a level before its completion is stored: every change `award` makes (money, the level's
    // reward item) is committed at once together with a note of the level it belongs to. A start that
    // finds the note without the completion completes that level (Awake), so a kill or a quit between the
    // award and the completion never pays the level twice and never takes back what it paid.
    template <class F>
    void AwardForLevel(int levelIndex, F award) {
        Prefs::Transaction together;
        Prefs::SetInt(KeyAwardedLevel, levelIndex);
        award();
    }

    // Development tools: delete one stored key; the running inventory keeps its state.
    void ClearInventory();
    void ClearViewedInventory();
    void ClearMoney();
    void ClearLastCompletedLevel();

    const std::vector<std::string>& UnlockedInventoryIds() const { return unlockedInventoryIds_; }
    const std::vector<std::string>& ViewedInventoryIds() const { return viewedInventoryIds_; }

private:
    static void FinishAwardedLevel();
    void UnlockOne(const IInventoryItem* item);
    void MarkViewedOne(const IInventoryItem* item);
    size_t UnlockedPosition(const std::string& id) const;
    static std::vector<std::string> LoadList(const char* key);
    static void SaveList(const char* key, const std::vector<std::string>& ids);

    std::vector<std::string> unlockedInventoryIds_;
    std::vector<std::string> viewedInventoryIds_;
    int currentMoney_ = 0;
};
