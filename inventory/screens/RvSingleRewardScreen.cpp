/*
 * Runs one rewarded offer on top of the single reward screen. ShowReward stores the item and
 * callback, ClaimWithRv starts the advert, and OnRewardedFinished grants the item if earned, then
 * closes through Click.
 */
#include "inventory/screens/RvSingleRewardScreen.h"

#include "device/AdsSdk.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/SkipRVLoader.h"
#include "inventory/progress/TovanInventory.h"
#include "platform/ui/GreyOutEffect.h"
#include "ui/RewardedOffer.h"

Routine RvSingleRewardScreen::ShowReward(const IDisplayableInventoryItem* reward,
                                         std::function<void()> onClaimAction) {
    if (SkipRVLoader) SkipRVLoader->Hide();
    LastReward = reward;
    // The state of this offer is set before the base screen is awaited, because a claim during
    // that wait reads it.
    Claiming = false;
    OnClaimAction = std::move(onClaimAction);
    if (RvButtonGreyOut) RvButtonGreyOut->SetEnabled(!AdsSdk::Instance().IsRewardedAdReady());
    // Started as its own routine, so the skip text's delay runs beside the reward screen instead
    // of holding it up.
    if (SkipRVLoader) SkipRVLoader->StartRoutine(SkipRVLoader->ShowLoading());
    co_await SingleRewardScreen::ShowReward(reward);
}

void RvSingleRewardScreen::ClaimWithRv() {
    if (!ShowingReward || Claiming) return;
    IAdsSdk& sdk = AdsSdk::Instance();
    sdk.AddBreadcrumb("ZQ::RvSingleRewardScreen::ClaimWithRv::Start");
    // The advert may answer after this screen is destroyed; the reference is tested before use.
    Ref<RvSingleRewardScreen> self(this);
    const bool shown = RewardedOffer::Show(Placement, &Claiming, [self](bool shouldReward) {
        if (self) self->OnRewardedFinished(shouldReward);
    });
    if (shown) sdk.AddBreadcrumb("ZQ::RvSingleRewardScreen::ClaimWithRv::End");
}

void RvSingleRewardScreen::OnRewardedFinished(bool shouldReward) {
    const std::string flag = shouldReward ? "True" : "False";
    IAdsSdk& sdk = AdsSdk::Instance();
    sdk.AddBreadcrumb("ZQ::RvSingleRewardScreen::RewardRV::Start_" + flag);
    if (shouldReward && LastReward) {
        // Unlocking comes before selecting and the callback, so both find the item already owned.
        if (Inventory* inventory = Inventory::Instance()) inventory->Unlock(std::vector{LastReward});
        if (TovanInventory* tools = TovanInventory::TieInstance()) tools->SetSelected(LastReward);
        if (OnClaimAction) OnClaimAction();
    }
    Click();
    sdk.AddBreadcrumb("ZQ::RvSingleRewardScreen::RewardRV::End_" + flag);
}
