/*
 * Swaps the normal customer's screen for the VIP's around the walk-out and walk-in, then lets one
 * of two controls decide what follows. DoBeforeWalkOut clears the stage, DoAfterWalkIn fills in
 * the offer, the bonus and the day's progress, and OnExit puts the gameplay screen back.
 * StartServingVip goes through a rewarded advert whose result picks the next phase or the next
 * level, while SkipVip goes straight to the next level. Both depend on ControlUsed, which is
 * cleared for each new showing.
 */
#include "level/VipCustomerPhase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "device/AdsSdk.h"
#include "device/ISoundPlay.h"
#include "device/Phrases.h"
#include "inventory/progress/Economy.h"
#include "inventory/screens/SkipRVLoader.h"
#include "level/CustomerScreenHooks.h"
#include "level/DayProgressBar.h"
#include "level/LevelController.h"
#include "platform/core/Format.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/UiText.h"
#include "ui/RewardedOffer.h"
#include "ui/GameplayBackground.h"
#include "ui/InputBlocker.h"

namespace {
void Breadcrumb(const std::string& text) {
    AdsSdk::Instance().AddBreadcrumb(text);
}

// Clamping first keeps the result within two hex digits: 0.5 gives 127.5 and rounds to 128 (80 in
// hex), while 1.2 counts as 1 and gives 255 (FF).
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::string VipCustomerPhase::BonusText(Color color, int amount) {
    // Six hex digits and the terminating zero take seven of the eight bytes, which holds because
    // Channel stays within 0 to 255.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    // The translation is text, never a format: braces in it stay as they are.
    return Phrases::Get("bonus") + Text::Format(" <color=#{0}>${1}</color>", std::string(hex), amount);
}

void VipCustomerPhase::Reset() {
    ControlUsed = false;
    CustomerScreenHooks::SetActive(VipUI, false);
    if (Background) Background->Hide();
    CustomerScreenHooks::SetActive(GirlHolder, false);
    if (SkipRVLoader) SkipRVLoader->Hide();
}

Routine VipCustomerPhase::DoBeforeWalkOut() {
    ControlUsed = false;
    for (GameObject* o : {GameplayUI, StartGameVIPHolder, VIPTitleHolder}) CustomerScreenHooks::SetActive(o, false);
    for (GameObject* o : {MoneyHolder, GirlHolder, VipUI}) CustomerScreenHooks::SetActive(o, true);
    if (Background) {
        Background->Hide();
        Background->ChangeToVipBG();
    }
    co_await NextFrame{};
}

Routine VipCustomerPhase::DoAfterWalkIn() {
    for (GameObject* o : {StartGameVIPHolder, VIPTitleHolder}) CustomerScreenHooks::SetActive(o, true);
    if (StartButtonUnavailable) StartButtonUnavailable->SetEnabled(!AdsSdk::Instance().IsRewardedAdReady());
    if (StartVipTextBonus)
        StartVipTextBonus->text = BonusText(TextBonusColor, Economy::Instance() ? Economy::Instance()->GetVipReward() : 0);
    if (SkipRVLoader) SkipRVLoader->StartRoutine(SkipRVLoader->ShowLoading());
    // The level just played counts as served.
    const ::LevelController& c = *LevelController;
    // The level index counts from zero, so one is added to include the level just played: index 2
    // in a day of five levels is passed as 3 of 5.
    if (DayProgressBar && c.CurrentDay)
        DayProgressBar->StartRoutine(DayProgressBar->Refresh(
            c.GetCurrentLevelInDayIndex() + 1, c.LevelSeries->GetDayIndex(c.GetCurrentGlobalLevelIndex()),
            static_cast<int>(c.CurrentDay->Levels.size()), false));
    co_await NextFrame{};
    if (VipEnterSound) VipEnterSound->Play();
}

Routine VipCustomerPhase::OnExit() {
    if (InputBlocker) InputBlocker->Flash(0.1f, 0.2f, 0.8f);
    CustomerScreenHooks::SetActive(GameplayUI, true);
    CustomerScreenHooks::SetActive(VipUI, false);
    CustomerScreenHooks::SetActive(MoneyHolder, false);
    if (Background) Background->Show();
    co_await NextFrame{};
}

bool VipCustomerPhase::IsServing() const {
    return !ControlUsed && HasEnteredPhase && IsCurrent();
}

void VipCustomerPhase::StartServingVip() {
    if (!IsServing()) return;
    Breadcrumb("ZQ::VipCustomerPhase::StartServingVip::Start");
    Ref<VipCustomerPhase> self(this);
    // ControlUsed goes in by address and is not set here, unlike in SkipVip. The closure holds a
    // Ref, so a result that arrives after this phase is gone is ignored.
    const bool shown = RewardedOffer::Show(VipPlacement, &ControlUsed, [self](bool shouldReward) {
        if (!self) return;
        const std::string flag = shouldReward ? "True" : "False";
        Breadcrumb("ZQ::VipCustomerPhase::RewardRV::Start_" + flag);
        // With the reward earned the VIP level goes on; without it the VIP is dropped just as in
        // SkipVip.
        if (shouldReward)
            self->LevelController->TriggerNextPhase(false, true);
        else
            self->LevelController->LoadNextLevel(false);
        Breadcrumb("ZQ::VipCustomerPhase::RewardRV::End_" + flag);
    });
    if (shown) Breadcrumb("ZQ::VipCustomerPhase::StartServingVip::End");
}

void VipCustomerPhase::SkipVip() {
    if (!IsServing()) return;
    // Set before loading, so a second tap on either control fails IsServing.
    ControlUsed = true;
    LevelController->LoadNextLevel(false);
}
