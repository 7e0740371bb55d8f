#pragma once
// One tab of the collections: every item of one kind that the player owns, can claim or will get later,
// as a scrolling grid of cards, with a bar of owned against total. Redrawn each time its tab is shown.
// Grid order: the owned items outside the other groups, the items ready to be claimed from the start,
// then the items in the order they become available; locked items after the available ones, and the
// coming-soon placeholders last.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ILevelPosition.h"
#include "catalogue/InventoryItemCollection.h"
#include "catalogue/LevelSeries.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/ItemElement.h"
#include "platform/core/Scene.h"

class ProgressBar;
class ScrollRect;
class TabPanel;
class UiText;

// What every panel shares, whatever its kind.
class ItemCollectionPanelBase : public Behaviour {
public:
    float CommingSoonItems = 0;
    UiText* ProgressText = nullptr;
    ::ProgressBar* ProgressBar = nullptr;
    Transform* CollectionItemsHolder = nullptr;
    ::ScrollRect* ScrollRect = nullptr;
    // Makes one card under the given parent.
    std::function<ItemElement*(Transform* parent)> ItemTemplate;
    TabPanel* Panel = nullptr;  // the tab that shows this panel
    // Where the player stands (the level controller) and the catalogue the days are counted in.
    const ILevelPosition* LevelPosition = nullptr;
    const ::LevelSeries* LevelSeries = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Every card of the holder, in hierarchy order (inactive ones too).
    std::vector<ItemElement*> Cards() const;
    virtual void DrawCollection() = 0;

protected:
    virtual void OnShow(bool preselect) { (void)preselect; DrawCollection(); }
    // The cards of the last drawing go at the end of this frame.
    void ClearCards();
    ItemElement* NewCard();
    void ShowProgress(int owned, int total);
    void AddCommingSoonCards();
    // At the end of the frame: back to the top, the grid laid out.
    Routine ScrollToTop();
    int CurrentLevelIndex() const;
    int DayIndexOf(int levelIndex) const;

private:
    int showToken_ = -1;
};

template <class T>
class ItemCollectionPanel : public ItemCollectionPanelBase {
public:
    using UnlockOrder = std::vector<std::pair<const T*, int>>;

    const InventoryItemCollection<T>* CollectionOfAvailableItems = nullptr;
    std::vector<std::pair<const T*, ItemElement*>> UIElementsForItem;

    virtual void OnItemUnlocked(const T* item) { (void)item; }
    // What a tap on an owned item does (none: the cards only show their items).
    virtual std::function<void(const T*)> OnItemSelectedCustomAction() { return {}; }
    virtual std::string GetInitiallySelectedItemId() const { return {}; }
    // Item -> global index of the level that makes it available, in the order they become available.
    virtual const UnlockOrder& GetUnlockablesInOrderUnlocked() = 0;

    // Owned items outside the other two groups, the ready-to-be-unlocked items, the unlock order's items.
    std::vector<const T*> GetUnlockablesJustItems(const UnlockOrder& map) const {
        std::vector<const T*> list;
        for (const auto& [item, level] : map) list.push_back(item);
        auto addFront = [&list](const T* item) {
            if (item && std::find(list.begin(), list.end(), item) == list.end()) list.insert(list.begin(), item);
        };
        Inventory* inventory = Inventory::Instance();
        if (inventory && inventory->InitialInventory) {
            const auto& ready = inventory->InitialInventory->InitialReadyToBeUnlockedInventoryItems;
            for (auto it = ready.rbegin(); it != ready.rend(); ++it) addFront(dynamic_cast<const T*>(*it));
        }
        if (inventory && CollectionOfAvailableItems)
            for (const T* item : inventory->FilterUnlocked(CollectionOfAvailableItems->Items, false)) addFront(item);
        return list;
    }

    void RefreshProgressBar() {
        Inventory* inventory = Inventory::Instance();
        int owned = 0;
        if (inventory && CollectionOfAvailableItems)
            owned = static_cast<int>(inventory->FilterUnlocked(CollectionOfAvailableItems->Items, false).size());
        ShowProgress(owned, static_cast<int>(GetUnlockablesJustItems(GetUnlockablesInOrderUnlocked()).size()));
    }

    void DrawCollection() override {
        ClearCards();
        UIElementsForItem.clear();
        RefreshProgressBar();
        const UnlockOrder& map = GetUnlockablesInOrderUnlocked();
        Inventory* inventory = Inventory::Instance();
        const auto* initial = inventory ? inventory->InitialInventory : nullptr;
        const int current = CurrentLevelIndex();
        auto levelOf = [&map](const T* item) {
            for (const auto& [i, level] : map)
                if (i == item) return std::pair<bool, int>(true, level);
            return std::pair<bool, int>(false, 0);
        };
        auto available = [&](const T* item) {
            auto [listed, level] = levelOf(item);
            const bool ready =
                initial && std::find(initial->InitialReadyToBeUnlockedInventoryItems.begin(),
                                     initial->InitialReadyToBeUnlockedInventoryItems.end(),
                                     item) != initial->InitialReadyToBeUnlockedInventoryItems.end();
            return (listed ? level < current : 0 < current) || (inventory && inventory->IsUnlocked(item)) || ready;
        };
        std::vector<const T*> shown;
        for (const T* item : GetUnlockablesJustItems(map))
            if (available(item) && std::find(shown.begin(), shown.end(), item) == shown.end()) shown.push_back(item);

        auto custom = OnItemSelectedCustomAction();
        const std::string selectedId = GetInitiallySelectedItemId();
        for (const T* item : shown) {
            ItemElement* card = NewCard();
            if (!card) break;
            ItemElement::ItemAction tap;
            if (custom) {
                Ref<ItemCollectionPanel> self(this);
                tap = [self, custom](const IDisplayableInventoryItem* tapped) {
                    const T* it = dynamic_cast<const T*>(tapped);
                    custom(it);
                    if (!self) return;
                    for (auto& [i, c] : self->UIElementsForItem)
                        if (i == it) c->Select();
                        else c->DeSelect();
                };
            }
            Ref<ItemCollectionPanel> self(this);
            card->Setup(item, tap, selectedId, [self](const IDisplayableInventoryItem* claimed) {
                if (self) self->OnItemUnlocked(dynamic_cast<const T*>(claimed));
            });
            UIElementsForItem.emplace_back(item, card);
        }
        for (const auto& [item, level] : map) {
            if (std::find(shown.begin(), shown.end(), item) != shown.end()) continue;
            if (ItemElement* card = NewCard()) card->SetupMissing(item, DayIndexOf(level));
        }
        AddCommingSoonCards();
        StartRoutine(ScrollToTop());
    }
};
