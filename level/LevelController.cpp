/*
 * Runs a level as a chain of phases: SetupLevel chooses the level and its phase list, Reset parks
 * the phases, and TriggerNextPhase starts TriggerPhaseCoroutine, which swaps the phase in focus
 * for the next. When the list runs out, LoadNextLevel saves progress and calls SetupLevel again,
 * so the loop closes on itself. The studio uses the same path by replacing CurrentLevelPhases
 * while CurrentLevel stays put. CurrentPhaseIndex ties it together: it is -1 from a reset until
 * the first transition sets it.
 */
#include "level/LevelController.h"

#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/progress/TovanInventory.h"

#include <algorithm>
#include "level/GirlController.h"
#include "level/LevelPhaseProgress.h"
#include "level/PhaseMotion.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/model/TShirtController.h"
#include "ui/ConfirmationPopup.h"

// The text is captured by value because the action may run many frames later, when the caller's
// string is gone.
void LevelController::Breadcrumb(const std::string& text) {
    Deferred([text] { AdsSdk::Instance().AddBreadcrumb(text); });
}

// Reports wait in one queue until the SDK's core is up, so that they reach it in the order they were made
// (separate routines would be resumed in the order they last started waiting).
void LevelController::Deferred(std::function<void()> action) {
    // Both conditions count: with the core up but older reports still queued, calling at once
    // would overtake them.
    if (pendingReports_.empty() && AdsSdk::Instance().IsCoreInitialized()) {
        action();
        return;
    }
    pendingReports_.push_back(std::move(action));
    if (!reportPump_.IsRunning()) reportPump_ = StartRoutine(DeferredReport());
}

Routine LevelController::DeferredReport() {
    while (!AdsSdk::Instance().IsCoreInitialized()) co_await NextFrame{};
    while (!pendingReports_.empty()) {
        // Taken off the queue before it runs, so a report made inside the last action finds the
        // queue empty and is sent directly.
        std::function<void()> action = std::move(pendingReports_.front());
        pendingReports_.pop_front();
        action();
    }
}

void LevelController::Awake() {
    SingletonBehaviour::Awake();
    Breadcrumb("ZQ::LevelController::Awake::Start");
    AllPhases = GetComponentsInChildren<LevelPhase>();
    // A phase needs this pointer to ask for the next one, and Reset later parks AllPhases, so the
    // phases in the lists have to sit under this object.
    for (LevelPhase* phase : AllPhases) phase->SetLevelController(this);
    if (TShirtHolder) {
        // The resting pose is saved because jumps move the holder and size overrides rescale it.
        // Later loads start from these values, so an override does not build on the previous
        // shirt's scale.
        StartingTShirtPosition = TShirtHolder->transform()->position();
        StartingTShirtHolderSize = TShirtHolder->transform()->localScale;
    }
    if (FluidPaintTool) StartingToolIntensityData = FluidPaintTool->ToolIntensityData;
    Breadcrumb("ZQ::LevelController::Awake::End");
}

void LevelController::Start() {
    Breadcrumb("ZQ::LevelController::Start::Start");
    ClearAllGirlModels(nullptr);
    SetupLevel(LevelSeries->GetGlobalNextLevelIndex(Inventory::ReadLastCompletedLevelLevelIndex()), false,
               false);
    Breadcrumb("ZQ::LevelController::Start::End");
}

// IsVip, the phase list and CurrentLevel must be in place before Reset, which starts the first
// phase within the call. Only a restart clears the customer here; otherwise her model stays until
// ClearAllGirlModels is called elsewhere.
void LevelController::SetupLevel(int levelToLoadIndex, bool isVip, bool isRestart) {
    Breadcrumb("ZQ::LevelController::SetupLevel::Start");
    if (levelToLoadIndex > 0) SendInitialToolAnalytics();
    if (isRestart) ClearAllGirlModels(nullptr);
    IsVip = isVip;
    CurrentLevelPhases = isVip ? VipPhases : Phases;
    ClearTShirtModel();
    CurrentLevel = LevelSeries->GetLevel(levelToLoadIndex);
    // Keeps the address of the catalogue's own entry, so the catalogue has to outlive its use
    // here.
    CurrentDay = &LevelSeries->GetDay(levelToLoadIndex);
    Reset(isRestart);
    Breadcrumb("ZQ::LevelController::SetupLevel::End");
}

void LevelController::Reset(bool isRestart) {
    // A transition still under way belongs to the level being left: it must not bring its phase in now.
    for (const RoutineHandle& transition : transitions_) transition.Stop();
    transitions_.clear();
    // With -1, TriggerNextPhase announces no ending and searches from 0, and the coroutine finds
    // no old phase to take out.
    CurrentPhaseIndex = -1;
    // Goes over AllPhases rather than the current list, so that phases of the list being left
    // (ordinary, VIP or studio) are parked too.
    for (LevelPhase* phase : AllPhases) {
        phase->Reset(PhaseDistanceFromOutOfScreen);
        phase->Disable();
    }
    if (LevelPhaseProgress) LevelPhaseProgress->Setup(CurrentLevelPhases);
    TriggerNextPhase(isRestart, true);
}

void LevelController::LoadLevel(const Level* level) {
    SetupLevel(LevelSeries->GetGlobalLevelIndex(level), false, false);
}

// Sets up the ordinary level even from its VIP variant. Passing isRestart as true clears the
// customer and lets leading phases marked SkipWhenRestart drop out.
void LevelController::RestartLevel() {
    if (InStudio) {
        RestartStudio();
        return;
    }
    SetupLevel(GetCurrentGlobalLevelIndex(), false, true);
}

void LevelController::RestartLevelOutOfGameplay() {
    SetupLevel(GetCurrentGlobalLevelIndex(), false, false);
}

// Finds the next phase that does not skip, or ends the list. With index 1 and phase 2 skipping, i
// reaches 3 and the coroutine gets 3. CurrentPhaseIndex is left alone here and moves once the old
// phase has exited, so a phase must ask only once: a second call before then would start another
// transition from the same place.
void LevelController::TriggerNextPhase(bool restart, bool checkVip) {
    Breadcrumb("ZQ::LevelController::TriggerNextPhase::Start");
    if (CurrentPhaseIndex >= 0 && CurrentPhaseIndex < static_cast<int>(CurrentLevelPhases.size()))
        OnPhaseEnding.Invoke(CurrentLevelPhases[CurrentPhaseIndex]);
    int i = CurrentPhaseIndex + 1;
    int count = static_cast<int>(CurrentLevelPhases.size());
    while (i < count && CurrentLevelPhases[i]->ShouldSkip(restart)) {
        LevelPhase* skipped = CurrentLevelPhases[i];
        skipped->OnSkip();
        // A skipped phase never comes into focus, so its step in the strip is completed here
        // instead of by the coroutine.
        if (LevelPhaseProgress) LevelPhaseProgress->SetCompleted(skipped);
        ++i;
    }
    if (i < count) {
        std::erase_if(transitions_, [](const RoutineHandle& t) { return !t.IsRunning(); });
        RoutineHandle transition = StartRoutine(TriggerPhaseCoroutine(i));
        // The routine has already begun inside StartRoutine; if it is also over, there is nothing
        // for Reset to stop later.
        if (transition.IsRunning()) transitions_.push_back(transition);
        Breadcrumb("ZQ::LevelController::TriggerNextPhase::End");
        return;
    }
    // The studio's end is no level's: back to the level as it was, with nothing recorded.
    if (InStudio) {
        LeaveStudio();
        return;
    }
    // A level without any phase would complete during its own set-up and set up the next one the same way,
    // over and over: leave it unplayed (and unrecorded) instead.
    if (CurrentLevelPhases.empty() && !IsVip) {
        Debug::LogError(GetCurrentLevelId() + " has no phases to play; the level is not started", this);
        return;
    }
    Debug::Log("Reached the end, gonna start next level", this);
    // An empty VIP list also gets here: LoadNextLevel then sets up the following level with the
    // ordinary phases, so it does not repeat itself.
    LoadNextLevel(checkVip);
}

bool LevelController::CanEnterStudio() const {
    if (!LevelSeries || LevelSeries->Days.empty()) return false;
    const int firstDayLevels = static_cast<int>(LevelSeries->Days.front().Levels.size());
    // With three levels in the first day the bar is max(0, 3 - 1) = 2: a saved index of 2 opens
    // the studio and 1 does not. The max keeps the bar at 0 for a first day without levels.
    return Inventory::ReadLastCompletedLevelLevelIndex() >= std::max(0, firstDayLevels - 1);
}

bool LevelController::EnterStudio() {
    // The index is tested ahead of GetCurrentPhase, whose at() throws on -1.
    if (InStudio || IsVip || StudioPhases.empty() || CurrentPhaseIndex < 0 || !CanEnterStudio()) return false;
    LevelPhase* customer = GetCurrentPhase();
    if (!customer->HasEnteredPhase) return false;
    Breadcrumb("ZQ::LevelController::EnterStudio");
    // Set before the phase change, because TriggerNextPhase takes the end of the list for the
    // studio's end only while this is true.
    InStudio = true;
    ClearTShirtModel();  // the studio's shirt is the one she picks
    // Only the studio's phases are parked. The full Reset would also disable the customer phase,
    // which still has its exit to play.
    for (LevelPhase* phase : StudioPhases) {
        phase->Reset(PhaseDistanceFromOutOfScreen);
        phase->Disable();
    }
    // The customer phase stays in focus so that it leaves as it does for the work.
    CurrentLevelPhases = StudioPhases;
    CurrentLevelPhases.insert(CurrentLevelPhases.begin(), customer);
    // With studio phases A and B the list is now customer, A, B. Index 0 makes the search begin at
    // A and the coroutine take the customer out.
    CurrentPhaseIndex = 0;
    if (LevelPhaseProgress) LevelPhaseProgress->Setup(StudioPhases);
    TriggerNextPhase(false, false);
    return true;
}

void LevelController::RestartStudio() {
    if (!InStudio) return;
    Breadcrumb("ZQ::LevelController::RestartStudio");
    ClearTShirtModel();
    // Drops the customer phase that EnterStudio put in front, so that Reset begins with the
    // studio's own first phase.
    CurrentLevelPhases = StudioPhases;
    Reset(false);
}

void LevelController::LeaveStudio() {
    if (!InStudio) return;
    Breadcrumb("ZQ::LevelController::LeaveStudio");
    InStudio = false;
    // She walks in again to the customer screen; the day banner and its shop are not shown twice.
    ClearAllGirlModels(nullptr);
    // Holds only during the call: the skip checks run inside it and see true, while work a phase
    // does in later frames sees false.
    ResumingLevel = true;
    SetupLevel(GetCurrentGlobalLevelIndex(), false, false);
    ResumingLevel = false;
}

// The index moves between the old phase's OnExit and the new one's OnEnter, so IsCurrent holds for
// the old phase throughout its exit and for the new one throughout its entry.
Routine LevelController::TriggerPhaseCoroutine(int phaseIndex) {
    Breadcrumb("ZQ::LevelController::TriggerPhaseCoroutine::Start");
    LevelPhase* next = CurrentLevelPhases[phaseIndex];
    // The entering phase decides for both slides: with InstantEnterTransition the old one leaves
    // in no time too, and the shirt does not jump.
    float disappear = next->InstantEnterTransition ? 0.0f : PhaseDisappearDuration;
    float appear = next->InstantEnterTransition ? 0.0f : PhaseAppearDuration;
    LevelPhase* current = nullptr;
    if (CurrentPhaseIndex != -1) {
        current = CurrentLevelPhases[CurrentPhaseIndex];
        co_await current->OnExit();
    }
    CurrentPhaseIndex = phaseIndex;
    next->Enable();
    if (next->EnterSound) next->EnterSound();
    // Routines start when they are made: the slides (and the jump) begin together, once the next phase
    // is active.
    std::vector<Routine> moves;
    if (current) moves.push_back(current->MoveOutOfFocus(disappear, PhaseDistanceFromOutOfScreen));
    moves.push_back(next->MoveToFocus(appear));
    if (current && !next->InstantEnterTransition && !next->DontJump)
        moves.push_back(TShirtJump(!next->DontWobble));
    // With the default durations the old phase takes 0.4 s, the new one 0.5 s and the jump 0.2 +
    // 0.25 = 0.45 s. The old phase is disabled after all of them, or its slide would be cut short.
    co_await WhenAll(std::move(moves));
    if (current) {
        if (LevelPhaseProgress) LevelPhaseProgress->SetCompleted(current);
        current->Disable();
    }
    if (LevelPhaseProgress) LevelPhaseProgress->SetCurrent(next);
    co_await next->OnEnter();
    // Set after OnEnter has finished, which keeps EnterStudio closed until then, and before the
    // event, so that listeners already see it.
    next->HasEnteredPhase = true;
    OnPhaseEntered.Invoke(next);
    Breadcrumb("ZQ::LevelController::TriggerPhaseCoroutine::End");
}

Routine LevelController::TShirtJump(bool wobble) {
    if (!TShirtHolder) co_return;
    Transform* holder = TShirtHolder->transform();
    Sequence jump = Tweens::Sequence();
    jump.Append(DOMoveY(holder, TShirtJumpY, TShirtJumpUpDuration));
    // Comes down to the height saved in Awake rather than the one it left, so an earlier jump that
    // was cut short leaves no offset.
    jump.Append(DOMoveY(holder, StartingTShirtPosition.y, TShirtJumpDownDuration));
    co_await PhaseMotion::Play(jump, TShirtJumpUpDuration + TShirtJumpDownDuration);
    // Tested after the wait, since the shirt may have been cleared while the holder was in the
    // air.
    if (TShirtController && wobble) {
        TShirtController->Wobble();
        if (LandingSound) LandingSound();
        if (TShirtJumpHaptic) TShirtJumpHaptic();
    }
}

// After level 5 with a VIP client and a rewarded ad ready, level 5 is set up again as VIP. Its end
// saves 5 once more and, with IsVip set, goes on to the next level.
void LevelController::LoadNextLevel(bool checkVip) {
    Breadcrumb("ZQ::LevelController::LoadNextLevel::Start");
    int i = GetCurrentGlobalLevelIndex();
    if (Inventory* inventory = Inventory::Instance()) inventory->SaveLastCompletedLevelIndex(i);
    // The VIP variant always goes on to the next level, never into itself again.
    if (checkVip && !IsVip && CurrentLevel->VipClientAfterLevel && AdsSdk::Instance().IsRewardedAdReady())
        SetupLevel(i, true, false);
    else
        SetupLevel(GetIndexOfNextLevel(), false, false);
    Breadcrumb("ZQ::LevelController::LoadNextLevel::End");
}

int LevelController::GetCurrentGlobalLevelIndex() const {
    return LevelSeries->GetGlobalLevelIndex(CurrentLevel);
}

int LevelController::GetDisplayableCurrentDay() const {
    return LevelSeries->GetDisplayableDay(LevelSeries->GetDayIndex(GetCurrentGlobalLevelIndex()));
}

int LevelController::GetCurrentLevelInDayIndex() const {
    return LevelSeries->GetLevelIndexInDay(GetCurrentGlobalLevelIndex());
}

LevelPhase* LevelController::GetCurrentPhase() const {
    return CurrentLevelPhases.at(CurrentPhaseIndex);
}

std::shared_ptr<Texture2D> LevelController::GetPaintedTexture() const {
    return FluidPaintTool ? FluidPaintTool->GetPaintedTexture() : nullptr;
}

// Global index 7 gives Level_7, or Level_7_VIP for the variant; no 1 is added, unlike in the
// mission reports.
std::string LevelController::GetCurrentLevelId() const {
    return Text::Format("Level_{0}{1}", GetCurrentGlobalLevelIndex(), IsVip ? "_VIP" : "");
}

int LevelController::GetIndexOfNextLevel() const {
    return LevelSeries->GetGlobalNextLevelIndex(GetCurrentGlobalLevelIndex());
}

void LevelController::WearShirtOnGirl() {
    if (!GirlController || !TShirtController) return;
    GirlController->WearShirt(TShirtController->OutfitInventoryItem, TShirtController->GetFluidTexture(),
                              TShirtController->OverlayTexture);
}

void LevelController::ShowRateUsPopupIfApplicable() {
    // Compares the level's number counted from 1: the default 4 matches global index 3 and no
    // other.
    if (GetCurrentGlobalLevelIndex() + 1 != RateUsDialogLevel) return;
    Breadcrumb("ZQ::LevelController::ShowRateUsPopup::Start");
    AdsSdk::Instance().ShowRateUs();
    Breadcrumb("ZQ::LevelController::ShowRateUsPopup::End");
}

void LevelController::HandleAndroidBackButton() {
    if (CurrentPhaseIndex < 0) return;  // no phase in focus (a level without phases)
    LevelPhase* phase = GetCurrentPhase();
    if (!phase->ShouldHandleAndroirBackButton()) return;
    std::string key;
    std::function<void()> action;
    // The order decides: a phase that quits the game does so in the studio and in a VIP round as
    // well. Nothing changes until the player confirms, when the chosen action runs.
    if (phase->DoesAndroidBackQuitGame()) {
        key = "msg_quit_game";
        action = [this] { gameObject()->world().quitRequested = true; };
    } else if (InStudio) {
        key = "msg_quit_studio";
        action = [this] { LeaveStudio(); };
    } else if (IsVip) {
        key = "msg_quit_vip_level";
        action = [this] { LoadNextLevel(false); };
    } else {
        key = "msg_quit_level";
        action = [this] { RestartLevelOutOfGameplay(); };
    }
    ConfirmationPopup::Builder()
        .SetMessage(Phrases::Get(key))
        .SetPositiveButton(Phrases::Get("yes"), action)
        .SetNegativeButton(Phrases::Get("no"), nullptr)
        .SetCancelable(true)
        .Show();
}

// Leaves any earlier shirt under the holder, so ClearTShirtModel has to come first. TShirtHolder
// and modelToLoad are required.
void LevelController::LoadNewTShirtModel(const TShirtTemplate* modelToLoad) {
    Transform* holder = TShirtHolder->transform();
    holder->SetPosition(StartingTShirtPosition);
    holder->localScale = TShirtSizeOverride
                             ? TShirtSizeOverride->OverrideSize(modelToLoad->Outfit, modelToLoad->Tie,
                                                                StartingTShirtHolderSize)
                             : StartingTShirtHolderSize;
    TShirtController = gameObject()->world().Instantiate(modelToLoad->Build, holder);
    if (FluidPaintTool)
        FluidPaintTool->ToolIntensityData =
            IntensityOverride ? IntensityOverride->OverrideIntensity(modelToLoad->Outfit, modelToLoad->Tie,
                                                                     StartingToolIntensityData)
                              : StartingToolIntensityData;
    // Raised last, so that listeners find the shirt, its scale and the tool intensity in place.
    OnTShirtInstantiated.Invoke();
}

void LevelController::ResetTShirtModelScale() {
    TShirtHolder->transform()->localScale = StartingTShirtHolderSize;
}

void LevelController::ClearTShirtModel() {
    if (!TShirtHolder) return;
    // Works on a copy of the child list, so destroying a child cannot disturb the loop. Children
    // without a shirt component stay.
    std::vector<Transform*> children = TShirtHolder->transform()->children();
    for (Transform* child : children)
        if (child->gameObject()->GetComponent<::TShirtController>())
            gameObject()->world().Destroy(child->gameObject());
    TShirtController = nullptr;
}

void LevelController::LoadNewGirlModel() {
    // Relies on SetupLevel having set IsVip and CurrentLevel; a level played as VIP needs a
    // VipGirl.
    const GirlTemplate* girl = IsVip ? CurrentLevel->VipGirl : CurrentLevel->Girl;
    GirlController = gameObject()->world().Instantiate(girl->Build, GirlHolder->transform());
}

void LevelController::ClearAllGirlModels(const ::GirlController* girlControllerToNotDestroy) {
    if (!GirlHolder) return;
    std::vector<Transform*> children = GirlHolder->transform()->children();
    for (Transform* child : children) {
        auto* girl = child->gameObject()->GetComponent<::GirlController>();
        if (girl && girl != girlControllerToNotDestroy) {
            gameObject()->world().Destroy(child->gameObject());
            // The reference is dropped only when its own girl is destroyed, so a spared one stays
            // in use.
            if (GirlController.Get() == girl) GirlController = nullptr;
        }
    }
}

void LevelController::ReportMissionStarted(int startedLevelIndex) {
    // Missions count from 1: index 0 is reported as 1.
    Deferred([startedLevelIndex] { AdsSdk::Instance().MissionStarted(startedLevelIndex + 1, {}); });
}

void LevelController::ReportMissionCompleted(int completedLevelIndex) {
    Deferred([completedLevelIndex] { AdsSdk::Instance().MissionCompleted(completedLevelIndex + 1, {}); });
}

void LevelController::ReportToolsCollectionOpened() {
    Deferred([] {
        AdsSdk::Instance().LogCustomEvent("ui_interaction", {{"button_name", std::string("tools_menu")}});
    });
}

void LevelController::SendInitialToolAnalytics() {
    if (Prefs::GetInt(KeyInitialUnlockedAnalyticsEventSent, 0) != 0) return;
    TovanInventory* inventory = TovanInventory::TieInstance();
    // Returns before the flag is written, so a later set-up tries again.
    if (!inventory) return;
    auto unlocked = [](const std::string& category, int number) {
        AdsSdk::Instance().LogCustomEvent("toolUnlocked",
                                          {{"toolCategory", category}, {"indexNumber", number}});
    };
    auto claimed = [](const std::string& category, int number) {
        AdsSdk::Instance().LogCustomEvent("toolClaimed",
                                          {{"toolCategory", category}, {"indexNumber", number}});
    };
    if (inventory->InitialInventory)
        for (const IDisplayableInventoryItem* item :
             inventory->InitialInventory->InitialReadyToBeUnlockedInventoryItems)
            inventory->LogToolAnalyticsEvent(item, unlocked);
    // The default tools are the player's from the start, hence reported as both unlocked and
    // claimed; the items above are only unlocked.
    for (const IInventoryItem* item : std::initializer_list<const IInventoryItem*>{
             inventory->DefaultAquarium, inventory->DefaultBands, inventory->DefaultBottle}) {
        inventory->LogToolAnalyticsEvent(item, unlocked);
        inventory->LogToolAnalyticsEvent(item, claimed);
    }
    Prefs::SetInt(KeyInitialUnlockedAnalyticsEventSent, 1);
}
