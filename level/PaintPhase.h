#pragma once
// The dyeing step: the paint tool pours dye from the selected bottle over the folded, banded shirt, the
// colour strip offers the customer's colours first, and for a normal customer a copy of her request
// shows. The confirm control ends the phase; the reset control wipes the shirt clean after an
// interstitial advert, keeping the phase. When every colour she asked for is on the shirt she waves.
#include <functional>
#include <optional>
#include <string>

#include "level/LevelPhase.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class FluidPaintTool;
class Level;
class ToolSelector;
class UiText;

class PaintPhase : public LevelPhase {
public:
    static constexpr const char* RestartPaintPlacement = "restartPaint";

    // Configuration.
    ::FluidPaintTool* PaintTool = nullptr;
    ::ToolSelector* ToolSelector = nullptr;
    // The request bubble of the paint screen, and how it is filled for a level (without its sound).
    Ref<GameObject> ClientRequest;
    std::function<void(const Level& level)> SetupClientRequest;
    // The phase's hint until the first drop ("hint_paint"); both may be none.
    std::string HintKey = "hint_paint";
    Ref<UiText> Hint;
    Ref<GameObject> HintPanel;
    float CustomerWaveSeconds = 1.8f;  // her wave when all her colours are on, before the idle loop

    // Run-time state.
    bool HasCompleted = false;
    bool CustomerReacted = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    void Update() override;

    // The confirm control: ends the phase (once, while it is the current one).
    void CompletePainting();
    // The reset control: an interstitial advert at "restartPaint", then the painting is wiped.
    void ResetPainting();
    bool OnConfirmPressed() override;
    bool OnResetPressed() override;
    // Whether every colour the level asks for is on the shirt (true when it asks for none).
    bool AllRequestedColorsUsed() const;
    // Where a finger must be (pixels from the bottom left) for the bottle's stream to land straight
    // above `world`; none without a tool, bottle or camera.
    std::optional<Vec2> PointerToPourAt(const Vec3& world) const;

protected:
    void Reset() override;

private:
    void SetToolActive(bool active);
    void ShowHint(bool show);
    void ShowRequest(bool show);
    Routine CustomerWave();
};
