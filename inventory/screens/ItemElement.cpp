/*
 * Draws one card of a collections grid and handles its taps. One of three setup methods fixes the
 * card's kind; an available card is then redrawn by RenderUIBasedOnState from its tap action, the
 * item's ownership and IsSelected. Tapping an owned item runs the action, while tapping an unowned
 * one offers an advert whose reward unlocks the item, redraws the card and then tells the panel.
 */
#include "inventory/screens/ItemElement.h"

#include <algorithm>
#include <vector>

#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "device/SoundPlay.h"
#include "inventory/progress/Inventory.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AutoDisposeMessage.h"
#include "ui/ItemIcons.h"
#include "ui/RewardedOffer.h"
#include "ui/ThemedButtonData.h"

namespace {
bool Listed(const std::vector<const IDisplayableInventoryItem*>& list, const IDisplayableInventoryItem* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Owned(const IDisplayableInventoryItem* item) {
    Inventory* inventory = Inventory::Instance();
    return inventory && inventory->IsUnlocked(item);
}
}  // namespace

void ItemElement::SetIcon(const std::shared_ptr<Sprite>& sprite, Color tint, bool grey) {
    if (ItemImage) {
        ItemImage->sprite = sprite;
        ItemImage->color = tint;
    }
    if (IconGrayscaleEffect) IconGrayscaleEffect->SetEnabled(grey);
}

// The product of the icon's own tint and the given one, so 0.5 and 0.5 give 0.25; without an item
// the given tint comes back unchanged.
Color ItemElement::Tinted(Color tint) const {
    const Color c = Item ? Item->GetIcon().Tint : Color::White();
    return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
}

std::shared_ptr<Sprite> ItemElement::IconOf(const IDisplayableInventoryItem* item) const {
    if (!item) return nullptr;
    return IconSprite ? IconSprite(item->GetIcon()) : ItemIcons::Get(item->GetIcon().Sprite);
}

// A missing sprite keeps the background already there.
void ItemElement::SetBackground(const std::shared_ptr<Sprite>& sprite) {
    if (BackgroundImage && sprite) BackgroundImage->sprite = sprite;
}

// Sets all three parts on each call, so nothing from the previous state stays visible.
void ItemElement::ShowOnly(bool frame, bool rvButton, bool unlocksAt) {
    Show(SelectedFrame, frame);
    Show(RvButton, rvButton);
    if (UnlocksAtText) UnlocksAtText->gameObject()->SetActive(unlocksAt);
}

// Old listeners go first, so setting a card up again does not run two actions on one tap; an empty
// action leaves the button without any.
void ItemElement::ListenToTaps(std::function<void()> action) {
    if (!Button) return;
    Button->onClick.RemoveAllListeners();
    if (action) Button->onClick.AddListener(std::move(action));
}

void ItemElement::Setup(const IDisplayableInventoryItem* item, ItemAction onItemSelectedAction,
                        const std::string& initiallySelectedItemId, ItemAction onItemUnlocked) {
    kind_ = Kind::Available;
    // Must be set before the tint is asked for: GetEnabledTint is virtual, and the band card reads
    // its colour from Item.
    Item = item;
    OnItemSelectedAction = std::move(onItemSelectedAction);
    onItemUnlocked_ = std::move(onItemUnlocked);
    IsSelected = item && item->GetUniqueId() == initiallySelectedItemId;

    SetIcon(IconOf(item), GetEnabledTint(), false);
    ShowOnly(false, false, false);
    SetBackground(EnabledItemBackgroundSprite);

    // The mark shows on the first drawing after the item became available, and never again.
    Inventory* inventory = Inventory::Instance();
    const ::InitialInventory* initial = inventory ? inventory->InitialInventory : nullptr;
    // Items the player starts with, owned or ready to claim, do not get the new mark and are not
    // marked viewed here.
    const bool initialItem = initial && (Listed(initial->InitialUnlockedInventoryItems, item) ||
                                         Listed(initial->InitialReadyToBeUnlockedInventoryItems, item));
    const bool fresh = inventory && item && !inventory->IsViewed(item) && !initialItem;
    Show(MarkNewGO, fresh);
    if (fresh) inventory->MarkViewed(std::vector<const IDisplayableInventoryItem*>{item});
    Show(ClaimBurst, false);

    if (OnItemSelectedAction)
        ListenToTaps([this] { OnClick(); });
    else
        ListenToTaps({});
    RenderUIBasedOnState();
}

void ItemElement::RenderUIBasedOnState() {
    if (kind_ != Kind::Available) return;
    // A card without an action only displays its item, so ownership is not checked.
    if (!OnItemSelectedAction) {
        SetBackground(EnabledItemBackgroundSprite);
        ShowOnly(false, false, false);
        return;
    }
    if (Owned(Item)) {
        ShowOnly(IsSelected, false, false);
        SetBackground(IsSelected ? SelectedItemBackgroundSprite : EnabledItemBackgroundSprite);
        return;
    }
    SetBackground(DisabledItemBackgroundSprite);
    ShowOnly(false, true, false);
    // The advert's readiness is read at drawing time, so the grey look is as recent as the last
    // redraw.
    if (RvButtonGrayscaleEffect) RvButtonGrayscaleEffect->SetEnabled(!AdsSdk::Instance().IsRewardedAdReady());
}

// The kind is tested first because missing and coming-soon cards have no action either and would
// otherwise count as Shown.
ItemElement::State ItemElement::GetState() const {
    if (kind_ == Kind::Missing) return State::Locked;
    if (kind_ == Kind::CommingSoon) return State::CommingSoon;
    if (!OnItemSelectedAction) return State::Shown;
    if (!Owned(Item)) return State::Claimable;
    return IsSelected ? State::Selected : State::Owned;
}

void ItemElement::OnClick() {
    if (kind_ != Kind::Available || !OnItemSelectedAction) return;
    if (Owned(Item)) {
        OnItemSelectedAction(Item);
        return;
    }
    IAdsSdk& sdk = AdsSdk::Instance();
    // The callback can outlive the card, so it holds a Ref it can test and its own copy of the
    // item pointer.
    Ref<ItemElement> self(this);
    const IDisplayableInventoryItem* item = Item;
    const bool shown = RewardedOffer::Show("ToolCollection", nullptr, [self, item](bool shouldReward) {
        if (self) {
            self->OnRewarded(shouldReward);
            return;
        }
        // The card was redrawn away while the advert was on screen: the tool is still earned.
        if (Inventory* inventory = Inventory::Instance(); inventory && shouldReward)
            inventory->Unlock(std::vector<const IDisplayableInventoryItem*>{item});
    }, [&sdk] { sdk.AddBreadcrumb("ZQ::ItemElement::ShopRV::Start"); });
    if (shown) sdk.AddBreadcrumb("ZQ::ItemElement::ShopRV::End");
}

void ItemElement::OnRewarded(bool shouldReward) {
    IAdsSdk& sdk = AdsSdk::Instance();
    const std::string flag = shouldReward ? "True" : "False";
    sdk.AddBreadcrumb("ZQ::ItemElement::RewardRV::Start_" + flag);
    if (shouldReward && Item) {
        // Unlocking comes before the redraw, which asks whether the item is owned and would
        // otherwise show the advert button again.
        if (Inventory* inventory = Inventory::Instance())
            inventory->Unlock(std::vector<const IDisplayableInventoryItem*>{Item});
        RenderUIBasedOnState();
        Show(ClaimBurst, true);
        if (ClaimSound) ClaimSound->Play();
        if (ThemedButtonData) {
            Transform* t = transform();
            // The resting scale is read only when no punch is running. Taken mid-punch, say at 1.1
            // instead of 1, it would make the card keep the wrong size.
            if (!punch_.IsActive()) restScale_ = t->localScale;
            punch_.Kill();
            t->localScale = restScale_;
            Ref<ItemElement> self(this);
            // Used for both completion and kill, so an interrupted punch also ends at the resting
            // scale.
            auto back = [self] {
                if (self) self->transform()->localScale = self->restScale_;
            };
            punch_ = DOPunchScale(t, ThemedButtonData->PunchStrength, ThemedButtonData->PunchDuration,
                                  ThemedButtonData->PunchVibrato, ThemedButtonData->PunchElasticity)
                         .OnComplete(back)
                         .OnKill(back);
        }
        // The panel hears of the unlock first, then the new tool is selected just as a tap on an
        // owned one would do.
        if (onItemUnlocked_) onItemUnlocked_(Item);
        if (OnItemSelectedAction) OnItemSelectedAction(Item);
    }
    sdk.AddBreadcrumb("ZQ::ItemElement::RewardRV::End_" + flag);
}

// The day index counts from zero and the text adds one, so index 4 reads as day 5.
void ItemElement::SetupMissing(const IDisplayableInventoryItem* item, int dayIndexWhenUnlocked) {
    kind_ = Kind::Missing;
    Item = item;
    OnItemSelectedAction = nullptr;
    IsSelected = false;
    SetIcon(IconOf(item), GetDisabledTint(), true);
    ShowOnly(false, false, true);
    SetBackground(DisabledItemBackgroundSprite);
    // The day's number never stands on a line of its own: the space before it does not break.
    std::string format = Phrases::Get("unlocks_at_day_w_placeholder");
    // Only the space is replaced, and the placeholder stays for Format to fill; a phrase with no
    // space before it is left alone.
    if (const size_t at = format.find(" {0}"); at != std::string::npos) format.replace(at, 1, "\u00A0");
    tapMessage_ = Text::Format(format, dayIndexWhenUnlocked + 1);
    if (UnlocksAtText) UnlocksAtText->text = tapMessage_;
    Show(MarkNewGO, false);
    Show(ClaimBurst, false);
    ListenToTaps([this] {
        if (AutoDisposeMessage* toast = AutoDisposeMessage::Instance()) toast->Show(tapMessage_);
    });
}

void ItemElement::SetupCommingSoon() {
    kind_ = Kind::CommingSoon;
    Item = nullptr;
    OnItemSelectedAction = nullptr;
    IsSelected = false;
    Show(MarkNewGO, false);
    // Item is already null here, so the tint cannot come from an item the card held before.
    SetIcon(CommingSoonSprite, GetEnabledTint(), false);
    SetBackground(DisabledItemBackgroundSprite);
    ShowOnly(false, false, false);
    Show(ClaimBurst, false);
    ListenToTaps([] { AutoDisposeMessage::ShowPhrase("coming_soon"); });
}

// On an unowned item this only records the flag: the redraw keeps the advert button, and the frame
// appears once the item is owned.
void ItemElement::Select() {
    IsSelected = true;
    RenderUIBasedOnState();
}

void ItemElement::DeSelect() {
    IsSelected = false;
    RenderUIBasedOnState();
}
