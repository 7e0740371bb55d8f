/*
 * Draws one category's card and carries out its purchases. UpdateUI chooses the card's state from
 * the next available level, the card's advert flag and the balance, sets the faces, and hands one
 * action to the button through Attach. Awake must fill the action table before Start draws and
 * subscribes; from then on the inventory's events lead back to UpdateUI. The two purchase methods
 * flip the advert flag, so paid and advert levels alternate until a new day resets it.
 */
#include "inventory/screens/ShopCategoryUI.h"

#include <algorithm>

#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/progress/Inventory.h"
#include "inventory/progress/ShopCategoryRVTable.h"
#include "inventory/progress/ShopNewDay.h"
#include "platform/core/Format.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AutoDisposeMessage.h"

namespace {
void ShowObject(UiImage* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

void ShopCategoryUI::Awake() {
    if (TabImage && TabSprite) TabImage->sprite = TabSprite;
    if (BoardImage && BoardSprite) BoardImage->sprite = BoardSprite;
    // The table is indexed by the enum's value, so a new action needs a larger array as well as an
    // entry here. Slot 0 (None) stays empty, because Attach returns before reading it.
    actions_[static_cast<int>(Action::Buy)] = [this] { BuyWithMoney(); };
    actions_[static_cast<int>(Action::Rv)] = [this] { BuyWithRv(); };
    actions_[static_cast<int>(Action::CannotBuy)] = [] {
        AutoDisposeMessage::ShowPhrase("not_enough_money");
    };
    actions_[static_cast<int>(Action::NoRv)] = [] { AutoDisposeMessage::ShowPhrase("ad_not_ready"); };
    actions_[static_cast<int>(Action::MaxLevel)] = [] {
        AutoDisposeMessage::ShowPhrase("max_level_achieved");
    };
}

void ShopCategoryUI::Start() {
    if (Inventory* inventory = Inventory::Instance()) {
        moneyToken_ = inventory->OnMoneyChanged.AddListener([this](int) { UpdateUI(); });
        unlockedToken_ = inventory->OnItemUnlocked.AddListener([this](const std::string&) { UpdateUI(); });
        levelToken_ = inventory->OnLevelCompleted.AddListener([this](int level) { OnLevelCompleted(level); });
        // Records that the tokens are real: without an inventory at this point they stay 0, and
        // OnDestroy must not hand them to RemoveListener.
        listening_ = true;
    }
    UpdateUI();
}

void ShopCategoryUI::OnDestroy() {
    // The button's listener captures this, so it is detached first, even when there is no
    // inventory to unsubscribe from.
    Attach(Action::None);
    Inventory* inventory = Inventory::Instance();
    if (!listening_ || !inventory) return;
    inventory->OnMoneyChanged.RemoveListener(moneyToken_);
    inventory->OnItemUnlocked.RemoveListener(unlockedToken_);
    inventory->OnLevelCompleted.RemoveListener(levelToken_);
}

const ShopItem* ShopCategoryUI::GetNextAvailableItem() const {
    return ShopCategory ? GetNextAvailableItem(*ShopCategory) : nullptr;
}

const ShopItem* ShopCategoryUI::GetNextAvailableItem(const ::ShopCategory& category) {
    Inventory* inventory = Inventory::Instance();
    return category.GetNextAvailableItem(
        [inventory](const ShopItem& level) { return inventory && inventory->IsUnlocked(&level); });
}

bool ShopCategoryUI::CanAffordItemWithMoneyOrRV() const {
    return ShopCategory && CanAffordItemWithMoneyOrRV(*ShopCategory, CardName());
}

// The advert flag is checked before the balance, so a card in advert mode ignores the coins
// altogether. In money mode an exact balance is enough: 120 coins cover a price of 120, which
// agrees with the strict comparison in UpdateUI.
bool ShopCategoryUI::CanAffordItemWithMoneyOrRV(const ::ShopCategory& category, const std::string& cardName) {
    const ShopItem* next = GetNextAvailableItem(category);
    if (!next) return false;
    if (ShopCategoryRVTable::GetWatchRV(cardName)) return AdsSdk::Instance().IsRewardedAdReady();
    Inventory* inventory = Inventory::Instance();
    return inventory && inventory->GetCurrentMoney() >= next->Cost;
}

// Removes the old listener by its token before adding the new one, so one press never runs two
// actions. Without a button attached_ stays None, true to what is wired.
void ShopCategoryUI::Attach(Action action) {
    if (BuyButton && attached_ != Action::None) BuyButton->onClick.RemoveListener(attachedToken_);
    attached_ = Action::None;
    if (action == Action::None || !BuyButton) return;
    attached_ = action;
    attachedToken_ = BuyButton->onClick.AddListener(actions_[static_cast<int>(action)]);
}

void ShopCategoryUI::UpdateUI() {
    // Starts from no action and no savings bar, so the early returns below need not hide the bar
    // themselves.
    Attach(Action::None);
    ShowSavings(-1);
    auto greyOutWhenPoor = [this](bool on) {
        for (GreyOutEffect* effect : ItemsToGrayoutWhenPoor)
            if (effect) effect->SetEnabled(on);
    };
    const ShopItem* next = GetNextAvailableItem();
    if (!next) {
        if (LevelText) LevelText->text = Phrases::Get("max");
        ShowObject(BuyImage, false);
        ShowObject(RvImage, false);
        if (UpgradeAvailableGO) UpgradeAvailableGO->SetActive(false);
        greyOutWhenPoor(false);
        if (RvGrayout) RvGrayout->SetEnabled(false);
        Attach(Action::MaxLevel);
        return;
    }
    if (LevelText)
        LevelText->text =
            Text::Format(Phrases::Get("level_w_placeholder"), ShopCategory->DisplayedLevel(next));
    if (UpgradeAvailableGO) UpgradeAvailableGO->SetActive(CanAffordItemWithMoneyOrRV());

    if (ShopCategoryRVTable::GetWatchRV(CardName())) {
        ShowObject(BuyImage, false);
        ShowObject(RvImage, true);
        greyOutWhenPoor(false);
        const bool ready = AdsSdk::Instance().IsRewardedAdReady();
        if (RvGrayout) RvGrayout->SetEnabled(!ready);
        Attach(ready ? Action::Rv : Action::NoRv);
        return;
    }
    if (PriceText) PriceText->text = Text::Format("{0}", next->Cost);
    ShowObject(BuyImage, true);
    ShowObject(RvImage, false);
    Inventory* inventory = Inventory::Instance();
    // No inventory counts as poor, which leaves the button with a message instead of a purchase.
    const bool poor = !inventory || inventory->GetCurrentMoney() < next->Cost;
    if (BuyImage) BuyImage->SetEnabled(!poor);
    greyOutWhenPoor(poor);
    // The cast keeps the division fractional and the floor of 1 rules out dividing by zero. With
    // 30 coins against a price of 120 the share is 0.25; -1 keeps the bar hidden when the price is
    // covered or there is no inventory.
    ShowSavings(poor && inventory ? static_cast<float>(inventory->GetCurrentMoney()) / std::max(next->Cost, 1) : -1);
    Attach(poor ? Action::CannotBuy : Action::Buy);
}

void ShopCategoryUI::ShowSavings(float share) {
    if (GameObject* bar = SavingsBar.Get()) bar->SetActive(share >= 0);
    // Only the anchor's x follows the share; its y is kept. A share of 0 shows an empty bar, as
    // only negative values hide it.
    if (RectTransform* fill = SavingsFill.Get(); fill && share >= 0)
        fill->anchorMax = {std::clamp(share, 0.0f, 1.0f), fill->anchorMax.y};
}

void ShopCategoryUI::BuyWithMoney() {
    const ShopItem* next = GetNextAvailableItem();
    Inventory* inventory = Inventory::Instance();
    if (!next || !inventory) return;
    // The button is wired only while the balance covers the price, and every change of the balance
    // rewires it, so this never takes the balance below zero. The price, the level and the card's advert
    // mode are stored in one commit: a kill never takes the coins without giving the level.
    {
        Prefs::Transaction purchase;
        // The flag is set first because the balance change and the unlock redraw the card through
        // its listeners, and those redraws must already find advert mode.
        ShopCategoryRVTable::SetWatchRV(CardName(), true);
        inventory->UpdateMoney(-next->Cost);
        inventory->Unlock(std::vector<const ShopItem*>{next});
    }
    SendUpgradeEvent(next);
}

void ShopCategoryUI::BuyWithRv() {
    const ShopItem* next = GetNextAvailableItem();
    if (!next) return;
    // The advert ends later, when the card may be gone, so the callback holds a Ref and looks the
    // card up again. The level is fixed at the press, so the one granted is the one offered then.
    Ref<ShopCategoryUI> self(this);
    AdsSdk::Instance().ShowRewarded(RewardedPlacement, [self, next](bool shouldReward) {
        ShopCategoryUI* card = self.Get();
        if (!shouldReward || !card) return;
        Prefs::Transaction purchase;
        ShopCategoryRVTable::SetWatchRV(card->CardName(), false);
        if (Inventory* inventory = Inventory::Instance())
            inventory->Unlock(std::vector<const ShopItem*>{next});
        card->SendUpgradeEvent(next);
    });
}

void ShopCategoryUI::SendUpgradeEvent(const ShopItem* level) const {
    AdsSdk::Instance().LogCustomEvent(AnalyticsEvent, {{"itemCategory", AnalyticsCategory},
                                                       {"itemLevel", ShopCategory->DisplayedLevel(level)}});
}

void ShopCategoryUI::OnLevelCompleted(int lastCompletedLevelIndex) {
    // A new day is about to begin: every category starts it paying with money.
    if (LevelSeries && LevelController && ShopNewDay::Begins(*LevelSeries, *LevelController, lastCompletedLevelIndex))
        ShopCategoryRVTable::SetWatchRV(CardName(), false);
    UpdateUI();
}
