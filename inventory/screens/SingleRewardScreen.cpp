/*
 * Shows one reward at a time and holds the awaiting caller until Click raises ScreenTapped, the
 * flag that ShowReward waits on.
 */
#include "inventory/screens/SingleRewardScreen.h"

#include "catalogue/IDisplayableInventoryItem.h"
#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/screens/RewardScreenAnimation.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

Routine SingleRewardScreen::ShowReward(const IDisplayableInventoryItem* reward) {
    AdsSdk::Instance().AddBreadcrumb("ZQ::SingleRewardScreen::ShowReward::Start");
    // A call made while a reward is on screen does not draw its own; it ends with the same tap.
    if (ShowingReward) {
        co_await WaitUntil([this] { return ScreenTapped; });
        co_return;
    }
    ShowingReward = true;
    if (ItemImage && reward) {
        const ItemIcon& icon = reward->GetIcon();
        if (IconSprite) ItemImage->sprite = IconSprite(icon);
        ItemImage->color = icon.Tint;
    }
    if (ItemNameText) ItemNameText->text = reward ? Phrases::Get(reward->NamePhrase()) : std::string();
    if (RewardScreenAnimation) RewardScreenAnimation->Show();
    // Cleared after the screen is shown, so a tap left over from before cannot close this reward
    // at once.
    ScreenTapped = false;
    co_await WaitUntil([this] { return ScreenTapped; });
    if (RewardScreenAnimation) RewardScreenAnimation->Hide();
    ShowingReward = false;
    AdsSdk::Instance().AddBreadcrumb("ZQ::SingleRewardScreen::ShowReward::End");
}

void SingleRewardScreen::Click() {
    AdsSdk::Instance().AddBreadcrumb("ZQ::SingleRewardScreen::Click::Start");
    ScreenTapped = true;
    AdsSdk::Instance().AddBreadcrumb("ZQ::SingleRewardScreen::Click::End");
}
