/*
 * Works out one yes-or-no answer from scratch and writes it to the animator. The question is asked
 * again on enabling, at start, and whenever the inventory reports a money change, an unlocked item
 * or a completed level. The listeners capture this button, so OnDestroy has to take them off
 * again.
 */
#include "inventory/screens/EnterShopButton.h"

#include "inventory/progress/Inventory.h"
#include "catalogue/ShopCategory.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "platform/animation/Animator.h"

void EnterShopButton::Awake() {
    ShopCategoryUIs = gameObject()->world().FindObjectsOfType<ShopCategoryUI>(true);
}

void EnterShopButton::OnEnable() {
    if (Inventory::Instance()) ReEvaluateUpgradeIcon();
}

void EnterShopButton::Start() {
    if (Inventory* inventory = Inventory::Instance()) {
        moneyToken_ = inventory->OnMoneyChanged.AddListener([this](int) { ReEvaluateUpgradeIcon(); });
        unlockedToken_ =
            inventory->OnItemUnlocked.AddListener([this](const std::string&) { ReEvaluateUpgradeIcon(); });
        levelToken_ = inventory->OnLevelCompleted.AddListener([this](int) { ReEvaluateUpgradeIcon(); });
        // Stays false when there was no inventory at Start, so OnDestroy does not hand back tokens
        // it never received.
        listening_ = true;
    }
    ReEvaluateUpgradeIcon();
}

void EnterShopButton::OnDestroy() {
    Inventory* inventory = Inventory::Instance();
    if (!listening_ || !inventory) return;
    inventory->OnMoneyChanged.RemoveListener(moneyToken_);
    inventory->OnItemUnlocked.RemoveListener(unlockedToken_);
    inventory->OnLevelCompleted.RemoveListener(levelToken_);
}

void EnterShopButton::ReEvaluateUpgradeIcon() {
    bool any = false;
    for (ShopCategoryUI* card : ShopCategoryUIs)
        if (card && card->CanAffordItemWithMoneyOrRV()) any = true;
    // Runs only when the card list is empty: with even one entry in it, the cards alone decide.
    if (ShopCategoryUIs.empty())
        for (const ShopCategory* category : Categories)
            if (category && ShopCategoryUI::CanAffordItemWithMoneyOrRV(*category, category->Name)) any = true;
    if (ItemsAvailableAnimator) ItemsAvailableAnimator->SetBool(ActiveParameter, any);
}
