#pragma once
// A strip of the player's owned items of one kind (outfits or tie patterns) that slides up from the
// bottom of the screen; tapping an item selects it and raises OnItemSelected.
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/InventoryItemCollection.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/InventorySelectorButton.h"
#include "inventory/screens/SelectorStrip.h"
#include "platform/core/Ease.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"

struct Sprite;

template <class T>
using InventoryItemEvent = Event<const T*>;

template <class T>
class InventorySelector : public Behaviour {
public:
    // Configuration.
    float AppearDuration = 0.35f;
    float DisappearDuration = 0.25f;
    Ease AppearEase = Ease::OutBack;
    const InventoryItemCollection<T>* CollectionOfAllItems = nullptr;
    RectTransform* ItemsHolder = nullptr;
    ::ScrollRect* ScrollRect = nullptr;
    Template<InventorySelectorButton> ButtonTemplate = SelectorStrip::MakeItemButton;
    // The picture of an item's icon (none: the button shows its tint only).
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;
    InventoryItemEvent<T> OnItemSelected;

    // Run time.
    std::vector<const T*> AvailableItems;
    std::vector<InventorySelectorButton*> ButtonsForAvailableItems;
    const T* SelectedItem = nullptr;
    float HolderInitialYPosition = 0;
    RectTransform* OwnRect = nullptr;

    void Awake() override {
        OwnRect = RectTransform::Of(gameObject());
        HolderInitialYPosition = OwnRect->anchoredPosition.y;
    }

    // Clears the strip at once, fills it with the owned items (newest first) and slides it in.
    Routine SetupItems() {
        ClearCurrentButtons();
        std::vector<const T*> owned;
        if (Inventory* inventory = Inventory::Instance(); inventory && CollectionOfAllItems)
            owned = inventory->FilterUnlocked(CollectionOfAllItems->Items, true);
        co_await SetItems(std::move(owned));
    }
    // Slides the strip out, then clears it.
    Routine ClearItems() {
        co_await WaitForKill(SelectorStrip::Slide(OwnRect, -OwnRect->rect().height, DisappearDuration));
        ClearCurrentButtons();
    }
    void ClearCurrentButtons() {
        SelectorStrip::ClearAtOnce(OwnRect, ItemsHolder, ScrollRect);
        ButtonsForAvailableItems.clear();
        AvailableItems.clear();
    }

    Routine SetItems(std::vector<const T*> items) {
        AvailableItems = std::move(items);
        for (const T* item : AvailableItems) {
            InventorySelectorButton* button = Instantiate(ButtonTemplate, ItemsHolder->transform());
            if (button->DrawIcon && item) {
                if (IconSprite) button->DrawIcon->sprite = IconSprite(item->GetIcon());
                button->DrawIcon->color = item->GetIcon().Tint;
            }
            Ref<InventorySelector> self(this);
            button->Button->onClick.AddListener([self, item] {
                if (self) self->SelectItem(item);
            });
            ButtonsForAvailableItems.push_back(button);
        }
        co_await WaitForKill(SelectorStrip::Slide(OwnRect, HolderInitialYPosition, AppearDuration, AppearEase));
    }

    void SelectItem(const T* item) {
        SelectedItem = item;
        OnItemSelected.Invoke(item);
        SelectorStrip::MarkSelected(AvailableItems, ButtonsForAvailableItems, item, ScrollRect, OwnRect, ItemsHolder);
    }
};
