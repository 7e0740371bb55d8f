/*
 * Shows the day's reward money and pays it only when a rewarded advert has earned it. OnEnter
 * fixes the amount in MoneyToAward; WatchRV and Skip then both lead through OnNextLevel to
 * AwardPlayer, which pays what it is given and triggers the next phase. ControlUsed, cleared on
 * entry, keeps a second tap from starting another award.
 */
#include "level/DayEndPhase.h"

#include "device/AdsSdk.h"
#include "device/ISoundPlay.h"
#include "device/Phrases.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/RewardScreenAnimation.h"
#include "inventory/screens/SkipRVLoader.h"
#include "level/LevelController.h"
#include "platform/core/Format.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/TextGraphic.h"
#include "ui/RewardedOffer.h"
#include "ui/SpriteFlyier.h"

bool DayEndPhase::ShouldSkip(bool isRestart) {
    const LevelDay* day = LevelController->CurrentDay;
    // The null test on the day has to come before the two reads through it.
    return LevelPhase::ShouldSkip(isRestart) || !day || day->DontShowDayUI ||
           !day->IsLevelLast(LevelController->CurrentLevel);
}

void DayEndPhase::Reset() {
    if (SkipRVLoader) SkipRVLoader->Hide();
    StopAllRoutines();
}

Routine DayEndPhase::OnEnter() {
    ControlUsed = false;
    // Read once, so the sum on the screen is also the sum paid later; without an economy it is 0.
    MoneyToAward = Economy::Instance() ? Economy::Instance()->GetDayReward() : 0;
    if (MoneyText) MoneyText->text = Text::Format("{0}", MoneyToAward);
    if (DayCompleteText)
        DayCompleteText->text =
            Text::Format(Phrases::Get("day_complete_w_placeholder"), LevelController->GetDisplayableCurrentDay());
    if (WatchButtonUnavailable) WatchButtonUnavailable->SetEnabled(!AdsSdk::Instance().IsRewardedAdReady());
    if (RewardTips) RewardTips->Show();
    // Started on the loader and not awaited, so entry goes on while it loads.
    if (SkipRVLoader) SkipRVLoader->StartRoutine(SkipRVLoader->ShowLoading());
    co_await NextFrame{};
}

Routine DayEndPhase::OnExit() {
    if (RewardTips) RewardTips->Hide();
    co_await NextFrame{};
}

void DayEndPhase::WatchRV() {
    if (ControlUsed) return;
    IAdsSdk& sdk = AdsSdk::Instance();
    sdk.AddBreadcrumb("ZQ::DayEndPhase::WatchRV::Start");
    Ref<DayEndPhase> self(this);
    // The offer gets the flag by address, as this method only tests it. The callback may come
    // after the phase is gone, hence the Ref test before a member is used.
    const bool shown = RewardedOffer::Show(TipJarPlacement, &ControlUsed, [self](bool shouldReward) {
        if (!self) return;
        const std::string flag = shouldReward ? "True" : "False";
        AdsSdk::Instance().AddBreadcrumb("ZQ::DayEndPhase::RewardRV::Start_" + flag);
        if (shouldReward && self->SuccessRVSound) self->SuccessRVSound->Play();
        // No reward means an amount of 0, which still moves the game on: with 120 in the jar the
        // player gets 120 or nothing.
        self->OnNextLevel(shouldReward ? self->MoneyToAward : 0);
        AdsSdk::Instance().AddBreadcrumb("ZQ::DayEndPhase::RewardRV::End_" + flag);
    });
    if (shown) sdk.AddBreadcrumb("ZQ::DayEndPhase::WatchRV::End");
}

void DayEndPhase::Skip() {
    if (ControlUsed) return;
    ControlUsed = true;
    OnNextLevel(0);
}

void DayEndPhase::OnNextLevel(int moneyToAward) {
    StartRoutine(AwardPlayer(moneyToAward));
}

Routine DayEndPhase::AwardPlayer(int moneyToAward) {
    if (moneyToAward > 0) {
        // The payment borrows this routine's locals by reference, so it has to run before the
        // routine ends.
        if (Inventory* inventory = Inventory::Instance())
            inventory->AwardForLevel(LevelController->GetCurrentGlobalLevelIndex(),
                                     [&] { inventory->UpdateMoney(moneyToAward); });
        if (MoneyCountingSound) MoneyCountingSound->Play();
        if (MoneySpriteFlyer) co_await MoneySpriteFlyer->Fly();
    }
    if (RewardTips) RewardTips->Hide();
    LevelController->TriggerNextPhase(false, true);
}
