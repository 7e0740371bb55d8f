#pragma once
// The spine of the level scene: sets up a level from the catalogue, runs its phases one after another,
// spawns and clears the shirt and the customer, makes the shirt jump between phases, records a completed
// level and chooses the next one (or its VIP variant), and reports level analytics and breadcrumbs.
// After the first day the customer screen also opens the free studio: the studio's own list of the same
// work phases, played on a shirt the player picks, outside the level (nothing is completed, paid or
// reported), and left for the customer screen of the level as it was.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/ILevelPosition.h"
#include "common/SingletonBehaviour.h"
#include "catalogue/TShirtTemplate.h"
#include "catalogue/GirlTemplate.h"
#include "level/LevelPhase.h"
#include "catalogue/LevelSeries.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "shirt/tools/FluidPaintToolIntensityOverride.h"
#include "shirt/model/TShirtSizeOverride.h"
#include "shirt/tools/ToolIntensityData.h"

class GirlController;
class FluidPaintTool;
class Texture2D;
class LevelPhaseProgress;
class TShirtController;
class IInventoryItem;

class LevelController : public SingletonBehaviour<LevelController>, public ILevelPosition {
public:
    static constexpr const char* KeyInitialUnlockedAnalyticsEventSent = "inicijalni_toolovi";

    // Configuration.
    float PhaseAppearDuration = 0.5f;
    float PhaseDisappearDuration = 0.4f;
    float PhaseDistanceFromOutOfScreen = 20.0f;
    float TShirtJumpY = 1.5f;
    float TShirtJumpUpDuration = 0.2f;
    float TShirtJumpDownDuration = 0.25f;
    int RateUsDialogLevel = 4;
    const ::LevelSeries* LevelSeries = nullptr;
    // Holder scale rules per outfit and tie; none keeps the base scale for every shirt.
    const ::TShirtSizeOverride* TShirtSizeOverride = nullptr;
    // Dye drop sizes per outfit and tie; none keeps the tool's starting intensity for every shirt.
    const FluidPaintToolIntensityOverride* IntensityOverride = nullptr;
    GameObject* TShirtHolder = nullptr;
    GameObject* GirlHolder = nullptr;
    ::LevelPhaseProgress* LevelPhaseProgress = nullptr;
    ::FluidPaintTool* FluidPaintTool = nullptr;  // its intensity is set for every new shirt; may be none
    std::function<void()> TShirtJumpHaptic;
    std::function<void()> LandingSound;
    std::vector<LevelPhase*> Phases;
    std::vector<LevelPhase*> VipPhases;
    // The free studio's phases, in order (the outfit choice, the work phases and the studio's end).
    std::vector<LevelPhase*> StudioPhases;
    VoidEvent OnTShirtInstantiated;
    // A phase has come into focus (entered), and the current phase asks for the next one (before it exits).
    Event<LevelPhase*> OnPhaseEntered;
    Event<LevelPhase*> OnPhaseEnding;

    // Run-time state.
    Ref<::TShirtController> TShirtController;
    Ref<::GirlController> GirlController;
    Vec3 StartingTShirtPosition{0.0f};
    Vec3 StartingTShirtHolderSize{1.0f};
    ToolIntensityData StartingToolIntensityData;
    const Level* CurrentLevel = nullptr;
    const LevelDay* CurrentDay = nullptr;
    bool IsVip = false;
    // The free studio is on: its phases run and the level waits where it was.
    bool InStudio = false;
    // The level is being set up again on leaving the studio: its day has begun already.
    bool ResumingLevel = false;
    std::vector<LevelPhase*> CurrentLevelPhases;
    std::vector<LevelPhase*> AllPhases;
    int CurrentPhaseIndex = -1;

    void Awake() override;
    void Start() override;

    void SetupLevel(int levelToLoadIndex, bool isVip, bool isRestart);
    void LoadLevel(const Level* level);
    void RestartLevel();
    void RestartLevelOutOfGameplay();
    void LoadNextLevel(bool checkVip);
    void TriggerNextPhase(bool restart, bool checkVip);

    // Whether the studio is open to the player: once the first day's levels are completed.
    bool CanEnterStudio() const;
    // From the customer screen (its phase in focus and entered): the customer phase exits as for the
    // work, and the studio's phases follow. False, and nothing changes, anywhere else.
    bool EnterStudio();
    // The studio's first phase again, on a new shirt (the reset control in the studio).
    void RestartStudio();
    // Back to the customer screen of the level the studio was entered from, its day not begun again.
    void LeaveStudio();

    int GetCurrentGlobalLevelIndex() const override;
    const LevelDay* GetCurrentDay() const override { return CurrentDay; }
    int GetDisplayableCurrentDay() const;
    int GetCurrentLevelInDayIndex() const;
    // Throws std::out_of_range before the first phase of a level.
    LevelPhase* GetCurrentPhase() const;
    std::string GetCurrentLevelId() const;
    // The dye on the shirt: the paint tool's painted texture read back (none without a paint tool).
    std::shared_ptr<Texture2D> GetPaintedTexture() const;
    int GetIndexOfNextLevel() const;

    void WearShirtOnGirl();
    void ShowRateUsPopupIfApplicable();
    void HandleAndroidBackButton();
    void LoadNewTShirtModel(const TShirtTemplate* modelToLoad);
    void ResetTShirtModelScale();
    void ClearTShirtModel();
    void LoadNewGirlModel();
    void ClearAllGirlModels(const ::GirlController* girlControllerToNotDestroy);

    void ReportMissionStarted(int startedLevelIndex);
    void ReportMissionCompleted(int completedLevelIndex);
    void ReportToolsCollectionOpened();

private:
    void Reset(bool isRestart);
    void Breadcrumb(const std::string& text);
    void Deferred(std::function<void()> action);
    Routine DeferredReport();
    Routine TriggerPhaseCoroutine(int phaseIndex);
    Routine TShirtJump(bool wobble);
    void SendInitialToolAnalytics();

    std::vector<RoutineHandle> transitions_;  // phase transitions under way (stopped by a set-up)
    std::deque<std::function<void()>> pendingReports_;
    RoutineHandle reportPump_;
};
