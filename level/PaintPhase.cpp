/*
 * Runs the dyeing step. OnEnter switches the tool and its simulation on together, hands the tool's
 * fluid texture to the shirt and brings in the selector's tools; OnExit switches the tool off and
 * clears the selector. In between, Update polls the shirt's UsedColors, which drive both the hint
 * and the customer's wave. HasCompleted is shared by Update and both controls, so they stop acting
 * once the painting is confirmed. PointerToPourAt stands apart: it computes a finger position and
 * changes nothing.
 */
#include "level/PaintPhase.h"

#include <algorithm>

#include "catalogue/Level.h"
#include "catalogue/PaintToolData.h"
#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/screens/ToolSelector.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiText.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/TShirtController.h"

// The dye only moves while the phase is on: outside it the shirt keeps the picture as it stands.
void PaintPhase::SetToolActive(bool active) {
    if (!PaintTool) return;
    PaintTool->gameObject()->SetActive(active);
    if (PaintTool->FluidSimulation) PaintTool->FluidSimulation->SetEnabled(active);
}

void PaintPhase::ShowRequest(bool show) {
    if (ClientRequest) ClientRequest->SetActive(show);
}

void PaintPhase::ShowHint(bool show) {
    // An empty key keeps the panel off even when a hint is asked for, so a phase without a hint
    // shows no blank panel.
    if (HintPanel) HintPanel->SetActive(show && !HintKey.empty());
    if (show && Hint && !HintKey.empty()) Hint->text = Phrases::Get(HintKey);
}

void PaintPhase::Reset() {
    StopAllRoutines();
    SetToolActive(false);
    if (ToolSelector) ToolSelector->Reset();
    ShowRequest(false);
    ShowHint(false);
    HasCompleted = false;
    CustomerReacted = false;
}

Routine PaintPhase::OnEnter() {
    HasCompleted = false;
    CustomerReacted = false;
    SetToolActive(true);
    TShirtController* shirt = LevelController->TShirtController.Get();
    if (shirt && PaintTool) shirt->SetFluidTexture(PaintTool->GetFluidTexture());
    const Level* level = LevelController->CurrentLevel;
    if (level && SetupClientRequest) SetupClientRequest(*level);
    // The free studio has no customer asking for colours.
    ShowRequest(level && !level->RequiredColors.empty() && !LevelController->IsVip && !LevelController->InStudio);
    ShowHint(true);
    if (ToolSelector)
        co_await ToolSelector->SetupTools();
    else
        co_await NextFrame{};
}

Routine PaintPhase::OnExit() {
    SetToolActive(false);
    ShowRequest(false);
    ShowHint(false);
    if (ToolSelector)
        co_await ToolSelector->ClearTools();
    else
        co_await NextFrame{};
}

bool PaintPhase::OnConfirmPressed() {
    CompletePainting();
    return true;
}

bool PaintPhase::OnResetPressed() {
    ResetPainting();
    return true;
}

void PaintPhase::CompletePainting() {
    // A second press, or one during the enter or exit transition, must not trigger another phase
    // change.
    if (HasCompleted || !HasEnteredPhase || !IsCurrent()) return;
    HasCompleted = true;
    LevelController->TriggerNextPhase(false, true);
}

void PaintPhase::ResetPainting() {
    if (HasCompleted || !IsCurrent()) return;
    Ref<PaintPhase> self(this);
    AdsSdk::Instance().ShowInterstitial(RestartPaintPlacement, [self] {
        // The callback may run after the phase object is gone or the painting has been confirmed,
        // so both are checked again here; otherwise a finished shirt would be wiped.
        if (!self || self->HasCompleted) return;
        if (self->PaintTool) self->PaintTool->Clear();
        // Lets Update start her wave again when the requested colours are all on the repainted
        // shirt.
        self->CustomerReacted = false;
    });
}

bool PaintPhase::AllRequestedColorsUsed() const {
    const TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr;
    const Level* level = LevelController ? LevelController->CurrentLevel : nullptr;
    if (!shirt || !level) return false;
    const std::vector<Color>& used = shirt->UsedColors;
    return std::all_of(level->RequiredColors.begin(), level->RequiredColors.end(), [&](const PaintToolData* paint) {
        // A null entry in the request counts as satisfied, so it cannot hold back the wave.
        // Colours are compared for exact equality.
        return !paint || std::find(used.begin(), used.end(), paint->ColorToPaint) != used.end();
    });
}

void PaintPhase::Update() {
    if (!HasEnteredPhase || HasCompleted || !LevelController) return;
    const TShirtController* shirt = LevelController->TShirtController.Get();
    if (!shirt || shirt->UsedColors.empty()) return;
    // The hint has done its job once dye is on the shirt.
    if (HintPanel && HintPanel->activeSelf()) ShowHint(false);
    if (!CustomerReacted && !LevelController->InStudio && AllRequestedColorsUsed()) {
        // Set before the routine starts, since the condition stays true on later frames and would
        // start a new wave on each of them.
        CustomerReacted = true;
        StartRoutine(CustomerWave());
    }
}

Routine PaintPhase::CustomerWave() {
    Ref<GirlController> girl = LevelController->GirlController;
    if (!girl) co_return;
    girl->SetPose(GirlPose::IdleWave);
    co_await WaitSeconds(CustomerWaveSeconds);
    // She may have been replaced during the wait, so the Ref is tested again before use.
    if (girl) girl->StartIdleAnimSequence(LevelController->IsVip);
}

std::optional<Vec2> PaintPhase::PointerToPourAt(const Vec3& world) const {
    const IPaintBottle* bottle = PaintTool ? PaintTool->ToolController : nullptr;
    const Camera* camera = PaintTool && PaintTool->Camera ? PaintTool->Camera : Camera::main();
    if (!bottle || !camera) return std::nullopt;
    // The tool pours straight down from its point in the movement plane, shifted by the offsets.
    const Vec2 paintOffset = bottle->GetPaintOffset();
    // The paint offset is two-dimensional and lies on the ground: its y goes to the world's z.
    const Vec3 v = PaintTool->PaintPointerOffset + Vec3(paintOffset.x, 0, paintOffset.y) + PaintTool->PaintOffset;
    const Transform* cam = camera->transform();
    // Only the height of the point straight ahead of the camera is kept. With the camera at height
    // 10 looking straight down and a distance of 4, the plane is at height 6.
    const float planeY = (cam->position() + cam->forward() * PaintTool->DistanceFromCamera).y;
    // Undoes the shift on x and z. For a world point at x 1, z 2 and a shift of 0.2 and 0.5, the
    // point in the plane is x 0.8, z 1.5; the height of `world` plays no part.
    const Vec3 onPlane(world.x - v.x, planeY, world.z - v.z);
    const Vec3 screen = camera->WorldToScreenPoint(onPlane);
    // A point level with or behind the camera has no usable screen position.
    if (screen.z <= 0) return std::nullopt;
    const Vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The finger offset is a share of the screen, hence the scaling to pixels. On a 1080 by 1920
    // screen an offset of (0, 0.1) turns (540, 960) into (540, 768).
    return Vec2(screen.x, screen.y) - bottle->GetFingerOffset() * size;
}
