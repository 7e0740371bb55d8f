/*
 * Puts the shirt on the girl, then pays the VIP bonus when the gift box is tapped. OnEnter swaps
 * the shirt holder for the rewards screen and OnExit swaps it back. In between, ClaimVipReward
 * checks the tap and starts AwardPlayer, which saves the photo, pays and moves on. ControlUsed
 * keeps that to one claim per showing.
 */
#include "level/VipRewardsPhase.h"

#include "common/AnimatorExtensions.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/Inventory.h"
#include "level/AlbumPhoto.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/TextGraphic.h"
#include "ui/GameplayBackground.h"
#include "ui/SpriteFlyier.h"

namespace {
void Play(ISoundPlay* sound) {
    if (sound) sound->Play();
}
}  // namespace

void VipRewardsPhase::Reset() {
    ControlUsed = false;
    if (VipRewardsUI) VipRewardsUI->SetActive(false);
    StopAllRoutines();
}

Routine VipRewardsPhase::OnEnter() {
    ControlUsed = false;
    if (VipRewardsUI) VipRewardsUI->SetActive(true);
    if (LevelController->TShirtHolder) LevelController->TShirtHolder->SetActive(false);
    if (MoneyHolder) MoneyHolder->SetActive(true);
    LevelController->WearShirtOnGirl();
    if (GirlController* girl = LevelController->GirlController) girl->PlayRandomVipPose();
    if (Background) Background->Hide();
    co_await NextFrame{};
    Play(ShowVipDesignSound);
}

Routine VipRewardsPhase::OnExit() {
    if (VipRewardsUI) VipRewardsUI->SetActive(false);
    if (LevelController->TShirtHolder) LevelController->TShirtHolder->SetActive(true);
    co_await NextFrame{};
}

void VipRewardsPhase::ClaimVipReward() {
    // Besides a repeated tap, this drops one that comes before the phase has entered or once it is
    // no longer current.
    if (ControlUsed || !HasEnteredPhase || !IsCurrent()) return;
    ControlUsed = true;
    if (GiftBoxAnimator) GiftBoxAnimator->SetTrigger("Open");
    Play(BoxOpeningSound);
    if (BoxOpeningHaptic) BoxOpeningHaptic->Play();
    Play(SuccessSound);
    // Without an Economy the bonus is zero, and the rest of the sequence still runs.
    StartRoutine(AwardPlayer(Economy::Instance() ? Economy::Instance()->GetVipReward() : 0));
}

Routine VipRewardsPhase::AwardPlayer(int moneyToAward) {
    AlbumPhoto::Save(*LevelController, WearScreenshot, SelfieTool);
    // Written before the wait, so the amount is already in place while the box opens.
    if (RewardText) RewardText->text = Text::Format("{0}", moneyToAward);
    co_await AnimatorExtensions::WaitForCompletion(GiftBoxAnimator, 1.0f);
    // The payment is passed to AwardForLevel together with the level's index. The closure captures
    // locals by reference, so it is valid only during this call.
    if (Inventory* inventory = Inventory::Instance())
        inventory->AwardForLevel(LevelController->GetCurrentGlobalLevelIndex(),
                                 [&] { inventory->UpdateMoney(moneyToAward); });
    Play(MoneyCountingSound);
    if (MoneySpriteFlyer) co_await MoneySpriteFlyer->Fly();
    LevelController->TriggerNextPhase(false, false);
}
