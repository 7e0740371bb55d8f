/*
 * Shows the finished level's selfie card and turns the player's choice on it into an award or a
 * replay. OnEnter fills the card from the selfie tool. ShowRV and SkipRV each wait for their
 * advert's callback and go through OnNextLevel to AwardPlayer, which pays, plays its animations
 * one after another and triggers the next phase; ReplayLevel restarts the level without an award.
 * ControlUsed, cleared on entry, is shared by the three controls so that one choice shuts out the
 * others.
 */
#include "level/EndPhase.h"

#include <cmath>

#include "album/screens/SelfieFrame.h"
#include "device/AdsSdk.h"
#include "device/ISoundPlay.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/Inventory.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "inventory/screens/SingleRewardScreen.h"
#include "inventory/progress/TovanInventory.h"
#include "level/AlbumPhoto.h"
#include "level/LevelController.h"
#include "level/SelfieTool.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/TextGraphic.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/model/TShirtController.h"
#include "ui/RewardedOffer.h"
#include "ui/SpriteFlyier.h"

namespace {
void Breadcrumb(const std::string& text) {
    AdsSdk::Instance().AddBreadcrumb(text);
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

// The level's reward item, unlocked as it is paid.
void Unlock(const IDisplayableInventoryItem* item) {
    if (Inventory* inventory = Inventory::Instance()) inventory->Unlock(std::vector<const IDisplayableInventoryItem*>{item});
}

// The event is dropped when there is no inventory or no item. The inventory supplies the category
// and number through the callback, which keeps only the pointer to the event name, so callers
// should pass a string literal.
void LogToolEvent(const char* event, const IDisplayableInventoryItem* item) {
    TovanInventory* inventory = TovanInventory::TieInstance();
    if (!inventory || !item) return;
    inventory->LogToolAnalyticsEvent(item, [event](const std::string& category, int number) {
        AdsSdk::Instance().LogCustomEvent(event, {{"toolCategory", category}, {"indexNumber", number}});
    });
}
}  // namespace

void EndPhase::Reset() {
    // OnEnter hides the shirt and OnExit does not bring it back, so this is where it becomes
    // visible again.
    if (LevelController && LevelController->TShirtHolder) LevelController->TShirtHolder->SetActive(true);
    if (SelfieFrame) SelfieFrame->HideSelfie();
    StopAllRoutines();
}

// Without a selfie tool the level pays 0, and the award still runs to the next phase.
int EndPhase::SelfieMoney() const {
    return SelfieTool ? SelfieTool->Money : 0;
}

Routine EndPhase::OnEnter() {
    ControlUsed = false;
    if (LevelController->TShirtHolder) LevelController->TShirtHolder->SetActive(false);
    if (MoneyUI) MoneyUI->SetActive(true);
    const int index = LevelController->GetCurrentGlobalLevelIndex();
    // Reported on entry, before the player chooses, so a replay does not take the completion back.
    LevelController->ReportMissionCompleted(index);
    SelfieFrame::Result result;
    // With no tool the card is shown with a default result.
    if (SelfieTool) {
        result.Selfie = SelfieTool->Selfie;
        result.Likes = SelfieTool->Likes;
        result.Money = SelfieTool->Money;
        result.Creativity = SelfieTool->Creativity;
        result.Skills = SelfieTool->Skills;
        result.Colors = SelfieTool->Colors;
    }
    if (SelfieFrame)
        co_await SelfieFrame->ShowSelfie(AdsSdk::Instance().IsRewardedAdReady(), result, index);
    else
        co_await NextFrame{};
}

Routine EndPhase::OnExit() {
    if (SelfieFrame) SelfieFrame->HideSelfie();
    co_return;
}

// Tests and sets the flag in one step, for the controls that act at once. ShowRV only tests it and
// leaves the setting to the offer, which gets its address.
bool EndPhase::TakeControl() {
    if (ControlUsed) return false;
    ControlUsed = true;
    return true;
}

void EndPhase::ShowRV() {
    if (ControlUsed) return;
    Breadcrumb("ZQ::EndPhase::ShowRV::Start");
    Ref<EndPhase> self(this);
    // The callback goes on to the award with or without the reward; only the multiplier differs.
    // With 50 on the card and a modifier of 2, the player gets 100 or 50.
    RewardedOffer::Show(DoubleCoinsPlacement, &ControlUsed, [self](bool shouldReward) {
        if (!self) return;
        Breadcrumb(std::string("ZQ::EndPhase::RewardRV::Start_") + FlagText(shouldReward));
        self->OnNextLevel(self->SelfieMoney(), shouldReward);
        Breadcrumb(std::string("ZQ::EndPhase::RewardRV::End_") + FlagText(shouldReward));
    });
    Breadcrumb("ZQ::EndPhase::ShowRV::End");
}

void EndPhase::SkipRV() {
    if (!TakeControl()) return;
    Breadcrumb("ZQ::EndPhase::SkipRV::Start");
    Ref<EndPhase> self(this);
    // The control is taken before the advert starts, so further taps during it do nothing. The
    // award waits for the callback, which first checks that the phase still exists.
    AdsSdk::Instance().ShowInterstitial(PostLevelPlacement, [self] {
        if (!self) return;
        Breadcrumb("ZQ::EndPhase::Interstitial::Start");
        self->OnNextLevel(self->SelfieMoney(), false);
        Breadcrumb("ZQ::EndPhase::Interstitial::End");
    });
    Breadcrumb("ZQ::EndPhase::SkipRV::End");
}

void EndPhase::ReplayLevel() {
    if (!TakeControl()) return;
    Ref<EndPhase> self(this);
    AdsSdk::Instance().ShowInterstitial(RestartLevelPlacement, [self] {
        if (self && self->LevelController) self->LevelController->RestartLevel();
    });
}

// Does not test ControlUsed itself: a second call would start a second award, so callers must have
// claimed the control.
void EndPhase::OnNextLevel(int moneyToAward, bool rvModified) {
    StartRoutine(AwardPlayer(moneyToAward, rvModified));
}

void EndPhase::SavePhotoForAlbum() {
    AlbumPhoto::Save(*LevelController, WearScreenshot, SelfieTool);
}

// The money text counts from the single to the multiplied amount while it shakes.
Routine EndPhase::CountDoubledMoney(int moneyToAward) {
    TextGraphic* text = SelfieFrame ? SelfieFrame->MoneyText : nullptr;
    if (!text) co_return;
    // The part added on top of the single amount: 50 with a modifier of 2 gives 50 extra, with 3
    // it gives 100.
    const int extra = moneyToAward * RvMoneyModifier - moneyToAward;
    Tween shake = DOShakeScale(text->transform(), RvMoneyWobbleDuration, Vec3(0.2f), 10, 0, true);
    Tween handle = shake;
    shake.OnUpdate([text, handle, moneyToAward, extra] {
        const float duration = handle.Duration();
        // A tween of zero length counts as finished, which avoids dividing by zero; the cap at 1
        // keeps the count from passing the full amount.
        const float fraction = duration > 0 ? std::min(handle.Elapsed() / duration, 1.0f) : 1.0f;
        const double value = moneyToAward + static_cast<double>(extra) * fraction;
        // From 50 to 100 over 0.5 seconds, 0.25 seconds in shows 75. Halves go to the even number
        // in the default rounding mode, so 62.5 shows as 62.
        text->text = Text::Format("{0}", static_cast<long long>(std::nearbyint(value)));
    });
    co_await WaitForTween(shake);
    // Written once more after the shake, so the text ends on the exact total wherever the last
    // update stopped.
    text->text = Text::Format("{0}", moneyToAward + extra);
}

Routine EndPhase::AwardPlayer(int moneyToAward, bool rvModified) {
    Breadcrumb("ZQ::EndPhase::AwardPlayer::Start");
    // Level and reward are picked up before the first wait, so the later steps all speak of the
    // same level.
    const Level* level = LevelController->CurrentLevel;
    const IDisplayableInventoryItem* reward = level->LevelReward;
    SavePhotoForAlbum();
    if (MoneyParticlesSound) MoneyParticlesSound->Play();
    if (rvModified) co_await CountDoubledMoney(moneyToAward);
    // The same product that CountDoubledMoney ends on, so the card and the payment agree.
    const int paid = moneyToAward * (rvModified ? RvMoneyModifier : 1);
    if (Inventory* inventory = Inventory::Instance()) {
        // Money and reward item go into one callback, so they are granted together under this
        // level's index.
        inventory->AwardForLevel(LevelController->GetCurrentGlobalLevelIndex(), [&] {
            inventory->UpdateMoney(paid);
            if (reward) Unlock(reward);
        });
    }
    if (MoneyCountingSound) MoneyCountingSound->Play();
    if (MoneySpriteFlyer) {
        // Both the number of sprites and their spread grow with the modifier: 10 sprites become 20
        // when it is 2.
        if (rvModified)
            co_await MoneySpriteFlyer->Fly(RvMoneyModifier * MoneySpriteFlyer->NumberOfSpritesToGenerate,
                                           RvMoneyModifier * MoneySpriteFlyer->RadiusSizeInPixels);
        else
            co_await MoneySpriteFlyer->Fly();
    }
    if (reward && RewardScreen) co_await RewardScreen->ShowReward(reward);
    if (level->ToolBoxAfterLevel && Economy::Instance() && ToolBoxRewardScreen) {
        // With no box left to give, the offer is passed over. Unlocked is logged as the box is
        // offered, claimed only when the reward screen calls back.
        if (const IDisplayableInventoryItem* box = Economy::Instance()->GetNextBoxReward()) {
            ReportToolUnlockedToAnalytics(box);
            co_await ToolBoxRewardScreen->ShowReward(box, [box] { ReportToolClaimedToAnalytics(box); });
        }
    }
    Breadcrumb("ZQ::EndPhase::AwardPlayer::BeforeTriggerNextPhase");
    // Comes last, after each reward screen has been waited for, so the next phase does not start
    // over them.
    LevelController->TriggerNextPhase(false, true);
    Breadcrumb("ZQ::EndPhase::AwardPlayer::End");
}

void EndPhase::ReportToolUnlockedToAnalytics(const IDisplayableInventoryItem* item) {
    LogToolEvent("toolUnlocked", item);
}

void EndPhase::ReportToolClaimedToAnalytics(const IDisplayableInventoryItem* item) {
    LogToolEvent("toolClaimed", item);
}
