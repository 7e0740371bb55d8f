// The paint phase (PaintPhaseScene builds its dye, tool and colour strip) with the customer's request
// again, smaller, by her head, and the hint over the shirt.
#include "art/sounds/GameSounds.h"
#include "device/SoundPlay.h"
#include "level/ClientRequest.h"
#include "level/LevelController.h"
#include "level/PaintPhase.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/CustomerScreens.h"
#include "shirt/camera/Zoomable.h"
#include "shirt/dye/FluidSimulation.h"

LevelPhase* PhaseBuilders::Paint(PhaseSite& site) {
    LevelSceneBuilder::Scene& scene = site.Scene;
    FrameShirt(site, WorkShot::Folded);
    scene.Paint = PaintPhaseScene::Build(site.Object, site.Controller, scene.Hud.Controls, site.Zoom->ZoomData,
                                         site.Controller->TShirtHolder->transform()->position(), site.GameplayUi);
    PaintPhase* phase = scene.Paint.Phase;
    ClientRequest* request = CustomerScreens::BuildRequest(site.GameplayUi);
    RectTransform::Of(request->gameObject())->anchoredPosition = {-110, 430};
    request->transform()->localScale = Vec3(0.72f);
    phase->ClientRequest = request->gameObject();
    phase->SetupClientRequest = [request](const Level& l) { request->Setup(l, false); };
    scene.Paint.Simulation->TextureSize = site.FluidTextureSize;
    phase->Hint = scene.Hud.Hint;
    phase->HintPanel = scene.Hud.HintPanel;
    SoundPlay* enter = GameSounds::MakePlayer(site.Object->transform(), "phase_enter");
    phase->EnterSound = [enter] { enter->Play(); };
    // The hint only tells: a finger on it still pours.
    auto* hintGroup = scene.Hud.HintPanel->AddComponent<CanvasGroup>();
    hintGroup->blocksRaycasts = false;
    hintGroup->interactable = false;
    return phase;
}
