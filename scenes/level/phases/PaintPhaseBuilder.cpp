// The paint phase (PaintPhaseScene builds its dye, tool and colour strip) with the customer's request
// again, smaller, by her head, and the hint over the shirt.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/sounds/GameSounds.h"
#include "catalogue/Level.h"
#include "device/SoundPlay.h"
#include "devtools/PhaseBot.h"
#include "inventory/screens/ToolSelector.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "shirt/model/TShirtController.h"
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

namespace {
// The bot picks and pours the requested colours one by one, a stroke across the shirt for each; it
// passes (to the confirm button) once all are poured.
class PourBot {
public:
    explicit PourBot(PaintPhase* phase) : phase_(phase) {}
    bool Step(BotHands& hands, const std::string& where);

private:
    // Finger positions of one stroke across the shirt, in band `band` of `bands` (nearest first).
    std::vector<Vec2> StrokeAcrossShirt(size_t band, size_t bands) const;

    PaintPhase* phase_;
    size_t levels_ = static_cast<size_t>(-1);  // levels completed when this entry of the phase began
    size_t poured_ = 0;
    std::vector<Vec2> stroke_;  // finger positions still to go, one a frame
    bool down_ = false;
};

std::vector<Vec2> PourBot::StrokeAcrossShirt(size_t band, size_t bands) const {
    LevelController* controller = LevelController::Instance();
    // The shirt as the dye finds it: where rays straight down meet its cloth.
    const Vec3 centre = controller->TShirtHolder->transform()->position();
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    RaycastHit hit;
    for (int i = -12; i <= 12; ++i)
        for (int j = -12; j <= 12; ++j) {
            const Vec3 from = centre + Vec3(0.15f * static_cast<float>(i), 6.0f, 0.15f * static_cast<float>(j));
            if (!Physics::Raycast(Ray(from, Vec3(0, -1, 0)), hit, Physics::Infinity, 1 << ShirtLayers::Cloth)) continue;
            minX = std::min(minX, hit.point.x), maxX = std::max(maxX, hit.point.x);
            minZ = std::min(minZ, hit.point.z), maxZ = std::max(maxZ, hit.point.z);
        }
    std::vector<Vec2> fingers;
    if (minX > maxX) return fingers;
    // A band across the shirt for each colour, with a little wave, and a short hold at its start while
    // the bottle gets going.
    const float z = minZ + (maxZ - minZ) * (static_cast<float>(band) + 0.5f) / static_cast<float>(std::max<size_t>(bands, 1));
    const float y = centre.y;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float x = glm::mix(minX + 0.15f * (maxX - minX), maxX - 0.15f * (maxX - minX), t);
        const float wave = 0.12f * (maxZ - minZ) / static_cast<float>(std::max<size_t>(bands, 1)) * std::sin(t * 6.28f);
        auto finger = phase_->PointerToPourAt({x, y, z + wave});
        if (!finger) return {};
        for (int hold = 0; hold < (i == 0 ? 12 : 1); ++hold) fingers.push_back(*finger);
    }
    return fingers;
}

bool PourBot::Step(BotHands& hands, const std::string& where) {
    LevelController* controller = LevelController::Instance();
    ToolSelector* selector = phase_->ToolSelector;
    const Level* level = controller->CurrentLevel;
    if (!selector || !level || !controller->TShirtController) return false;
    if (phase_->HasCompleted) return false;
    if (levels_ != hands.LevelsCompleted()) {
        levels_ = hands.LevelsCompleted();
        poured_ = 0;
        stroke_.clear();
        down_ = false;
    }
    // Colours of a level that asks for none: the first one offered.
    std::vector<const PaintToolData*> colors = level->RequiredColors;
    if (colors.empty() && !selector->AvailableTools.empty()) colors.push_back(selector->AvailableTools.front());
    // A stroke under way: one finger position a frame, then up.
    if (!stroke_.empty() || down_) {
        hands.Wait(phase_, where + " to take a stroke of dye across the shirt");
        if (Input::HasPendingEvents()) return true;
        if (!down_) {
            Input::ScriptPointerDown(stroke_.front());
            down_ = true;
        } else if (stroke_.size() > 1) {
            stroke_.erase(stroke_.begin());
            Input::ScriptPointerMove(stroke_.front());
        } else {
            Input::ScriptPointerUp(stroke_.front());
            stroke_.clear();
            down_ = false;
            ++poured_;
            hands.Gestured();
        }
        return true;
    }
    if (poured_ >= colors.size()) return false;
    const PaintToolData* color = colors[poured_];
    if (selector->SelectedTool != color) {
        std::string why;
        Button* button = nullptr;
        for (size_t i = 0; i < selector->AvailableTools.size() && i < selector->ButtonsForAvailableTools.size(); ++i)
            if (selector->AvailableTools[i] == color) button = selector->ButtonsForAvailableTools[i]->Button;
        if (hands.SinceTap() >= 0.5f && hands.TryTap(button, "colour button", why)) hands.Tapped();
        hands.Wait(phase_, where + " to pick a colour: " + (why.empty() ? "the tap to take effect" : why));
        return true;
    }
    hands.Wait(phase_, where + " to begin a stroke across the shirt");
    if (Input::HasPendingEvents() || hands.SinceGesture() < 0.3f) return true;
    stroke_ = StrokeAcrossShirt(poured_, colors.size());
    if (stroke_.empty()) hands.Wait(phase_, where + " to find the shirt under the bottle");
    return true;
}
}  // namespace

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
    auto bot = std::make_shared<PourBot>(phase);
    AddBot(phase)->Step = [bot](BotHands& hands, const std::string& where) { return bot->Step(hands, where); };
    return phase;
}
