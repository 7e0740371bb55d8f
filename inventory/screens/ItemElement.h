#pragma once
// One card of the collections: an item the player owns (tap: select it), one that can be claimed by
// watching a rewarded advert, one still locked (greyed, with the day it unlocks on) or a coming-soon
// placeholder. Items seen for the first time carry a new-item mark once.
#include <functional>
#include <memory>
#include <string>

#include "catalogue/IDisplayableInventoryItem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

class Button;
class GreyOutEffect;
class SoundPlay;
struct Sprite;
struct ThemedButtonData;
class UiImage;
class UiText;

class ItemElement : public Behaviour {
public:
    using ItemAction = std::function<void(const IDisplayableInventoryItem*)>;

    // Scene wiring.
    UiImage* BackgroundImage = nullptr;
    UiImage* ItemImage = nullptr;
    ::Button* Button = nullptr;
    GreyOutEffect* RvButtonGrayscaleEffect = nullptr;
    GreyOutEffect* IconGrayscaleEffect = nullptr;
    GameObject* RvButton = nullptr;
    GameObject* SelectedFrame = nullptr;
    UiText* UnlocksAtText = nullptr;
    GameObject* MarkNewGO = nullptr;
    GameObject* ClaimBurst = nullptr;
    SoundPlay* ClaimSound = nullptr;
    std::shared_ptr<Sprite> DisabledItemBackgroundSprite, EnabledItemBackgroundSprite,
        SelectedItemBackgroundSprite, CommingSoonSprite;
    Color TintDisabledItemColor{0.55f, 0.55f, 0.6f, 1};
    Color TintEnabledItemColor = Color::White();
    const ::ThemedButtonData* ThemedButtonData = nullptr;
    // How an item's icon is drawn (the game's item icons unless replaced).
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    // Run time.
    const IDisplayableInventoryItem* Item = nullptr;
    ItemAction OnItemSelectedAction;  // none: a card that only shows its item
    bool IsSelected = false;

    // The icon's colours: the item's own colour under the tint fields.
    virtual Color GetEnabledTint() const { return Tinted(TintEnabledItemColor); }
    virtual Color GetDisabledTint() const { return Tinted(TintDisabledItemColor); }

    void Setup(const IDisplayableInventoryItem* item, ItemAction onItemSelectedAction,
               const std::string& initiallySelectedItemId, ItemAction onItemUnlocked);
    virtual void SetupMissing(const IDisplayableInventoryItem* item, int dayIndexWhenUnlocked);
    virtual void SetupCommingSoon();
    void Select();
    void DeSelect();
    const IDisplayableInventoryItem* GetItem() const { return Item; }

    // What the card shows now (for tests and the bot).
    enum class State { Shown, Owned, Selected, Claimable, Locked, CommingSoon };
    State GetState() const;

    // The tap on the card.
    void OnClick();
    // The rewarded advert's answer.
    void OnRewarded(bool shouldReward);

private:
    void RenderUIBasedOnState();
    Color Tinted(Color tint) const;
    std::shared_ptr<Sprite> IconOf(const IDisplayableInventoryItem* item) const;
    void SetIcon(const std::shared_ptr<Sprite>& sprite, Color tint, bool grey);
    void SetBackground(const std::shared_ptr<Sprite>& sprite);
    void ShowOnly(bool frame, bool rvButton, bool unlocksAt);
    void ListenToTaps(std::function<void()> action);

    ItemAction onItemUnlocked_;
    enum class Kind { Available, Missing, CommingSoon } kind_ = Kind::Available;
    std::string tapMessage_;  // missing and placeholder cards: what a tap says
    Tween punch_;
    Vec3 restScale_{1.0f};
};
