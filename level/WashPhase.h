#pragma once
// The wash: the selected basin stands at the shirt's place; the player swipes the dyed, banded shirt down
// into the water and back up with the move tool. In the water the pattern overlay fades in, the bar
// fills and the water splashes; once the shirt is back up it returns to its height, drips a moment and
// the phase ends. The phase begins with the "postPaint" interstitial, without waiting for it.
#include <functional>
#include <string>

#include "catalogue/AquariumCollection.h"
#include "level/LevelPhase.h"

class AquariumController;
class HapticPlay;
class IContinuousHaptics;
class ISoundPlay;
class MoveTool;
class ProgressBar;
class Tutorial;

class WashPhase : public LevelPhase {
public:
    // Configuration.
    float TShirtOverlayAppearDuration = 1.0f;
    float SubmergedProgressDuration = 1.0f;
    float AutomoveDuration = 0.45f;
    float DripProgressDuration = 0.9f;
    ::MoveTool* MoveTool = nullptr;
    ::ProgressBar* ProgressBar = nullptr;
    GameObject* AquariumHolder = nullptr;
    ::Tutorial* Tutorial = nullptr;
    ::HapticPlay* HapticPlay = nullptr;
    ISoundPlay* SplashSound = nullptr;
    ISoundPlay* WavesSound = nullptr;
    ISoundPlay* DripSound = nullptr;
    // The continuous pulse while the shirt drips; unset: the haptics manager.
    IContinuousHaptics* Haptics = nullptr;
    // The basin to set up; unset: the one selected in the game inventory (or its default basin when the
    // stored choice names a basin the game no longer has).
    std::function<const AquariumTemplate*()> SelectedAquarium;

    // Run-time state.
    ::AquariumController* AquariumController = nullptr;
    bool HasTriggeredEnd = false;
    bool HasAppliedOverlay = false;

    void Enable() override;
    Routine OnEnter() override;
    Routine OnExit() override;
    void Update() override;
    void OnDisable() override;

    // The selected basin of the game inventory; a stored id that no basin has gives the default basin
    // (the stored choice is kept) and says so once.
    const AquariumTemplate* FindSelectedAquarium();

protected:
    void Reset() override;

private:
    void SetToolActive(bool active);
    IContinuousHaptics* ContinuousHaptics() const;
    Routine Fill();
    Routine Splash();
    Routine Complete();
    std::string reportedMissingBasin_;
};
