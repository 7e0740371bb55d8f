// The paint phase: on the workshop scene as the game builds it (the real dye tool, bottle, strip and
// controls, poured through the tool's pointer), and on a small scene for the request bubble's rules.
#include "LevelScene.h"
#include "catalogue/PaintToolData.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "inventory/screens/ToolSelector.h"
#include "level/LevelControls.h"
#include "level/PaintPhase.h"
#include "level/WashPhase.h"
#include "platform/animation/Animator.h"
#include "platform/core/Json.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Gl.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Window.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/tools/ToolController.h"
#include "support/GlTest.h"

#include <SDL2/SDL_events.h>

namespace {
class PaintPhaseTest : public LevelScene {
protected:
    void UntilEntered(LevelPhase* phase) {
        LevelController* c = controller;
        auto entered = [&] { return c->CurrentPhaseIndex >= 0 && c->GetCurrentPhase() == phase && phase->HasEnteredPhase; };
        for (int i = 0; i < 900 && !entered(); ++i) {
            // The phases before it end as soon as they are in.
            if (c->CurrentPhaseIndex >= 0 && c->GetCurrentPhase() != phase && c->GetCurrentPhase()->HasEnteredPhase)
                c->TriggerNextPhase(false, true);
            Frames(1);
        }
        ASSERT_TRUE(entered());
    }

    // The scripted finger of the paint tool: pressed over `at` (a point on the shirt) for `frames`.
    void Pour(FluidPaintTool* tool, PaintPhase* phase, Vec3 at, int frames) {
        auto finger = phase->PointerToPourAt(at);
        ASSERT_TRUE(finger);
        bool down = true, up = false;
        tool->MouseDown = [&](bool) { return std::exchange(down, false); };
        tool->MouseUp = [&](bool) { return std::exchange(up, false); };
        tool->MousePosition = [&] { return Vec3(*finger, 0); };
        Frames(frames);
        up = true;
        Frames(2);
        tool->MouseDown = [](bool) { return false; };
        tool->MouseUp = [](bool) { return false; };
    }

    // A point of the shirt's cloth, found like the dye finds it.
    Vec3 ShirtPoint() {
        Vec3 centre = controller->TShirtHolder->transform()->position();
        RaycastHit hit;
        for (float dx : {0.0f, 0.2f, -0.2f, 0.4f, -0.4f})
            if (Physics::Raycast(Ray(centre + Vec3(dx, 5, 0), Vec3(0, -1, 0)), hit, Physics::Infinity,
                                 1 << ShirtLayers::Cloth))
                return hit.point;
        ADD_FAILURE() << "no cloth under the shirt holder";
        return centre;
    }
};
}  // namespace

TEST_F(PaintPhaseTest, PoursTheRequestedColoursWithTheSelectedBottleWipesOnResetAndConfirms) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    sdk.Mode = AdsMode::Never;  // the interstitial before a reset continues at once
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    controller = scene.LevelController;
    PaintPhase* phase = scene.Paint.Phase;
    FluidPaintTool* tool = scene.Paint.Tool;
    ToolSelector* strip = scene.Paint.Selector;
    LevelControls* controls = scene.Hud.Controls;
    Frames(1);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    UntilEntered(phase);
    const Level* level = controller->CurrentLevel;
    ASSERT_GE(level->RequiredColors.size(), 2u);

    // In: the tool with the default bottle over the shirt, which shows the dye; her colours first, the
    // first one in the bottle; the controls wait for the first drop.
    EXPECT_TRUE(tool->gameObject()->activeSelf());
    ASSERT_TRUE(tool->Model);
    EXPECT_EQ(tool->Model->name(), "tool_bottle_classic");
    auto* bottle = dynamic_cast<ToolController*>(tool->ToolController);
    ASSERT_TRUE(bottle);
    EXPECT_EQ(bottle->BottleInventoryItem, content->DefaultBottle);
    EXPECT_EQ(controller->TShirtController->GetFluidTexture(), tool->GetFluidTexture());
    ASSERT_GE(strip->AvailableTools.size(), level->RequiredColors.size());
    for (size_t i = 0; i < level->RequiredColors.size(); ++i)
        EXPECT_EQ(strip->AvailableTools[i], level->RequiredColors[i]);
    EXPECT_EQ(tool->PaintColor, level->RequiredColors[0]->ColorToPaint);
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, controls->ControlsHideDistance);
    EXPECT_TRUE(scene.Hud.HintPanel->activeSelf());

    // A pour: the bottle tips and squeezes, the stream runs, the dye goes on; the controls come out.
    const Vec3 onShirt = ShirtPoint();
    int drops = 0;
    tool->OnPaint.AddListener([&] { ++drops; });
    auto* pourAnimator = bottle->Animator.Get();
    bool poured = false, streamed = false;
    auto watch = [&] {
        poured = poured || pourAnimator->GetBool(ToolController::InteractingParameter);
        streamed = streamed || bottle->Particles->isEmitting();
    };
    auto token = tool->OnPaint.AddListener(watch);
    Pour(tool, phase, onShirt, 40);
    tool->OnPaint.RemoveListener(token);
    EXPECT_GT(drops, 0);
    EXPECT_TRUE(poured);
    EXPECT_TRUE(streamed);
    EXPECT_FALSE(bottle->Particles->isPlaying()) << "the stream stops with the finger";
    EXPECT_EQ(controller->TShirtController->UsedColors, std::vector<Color>{level->RequiredColors[0]->ColorToPaint});
    Frames(30);
    EXPECT_FLOAT_EQ(controls->ConfirmButtonRect->anchoredPosition.x, controls->ConfirmButtonInitialXPosition);
    EXPECT_FALSE(scene.Hud.HintPanel->activeSelf());

    // The second colour from the strip: once all her colours are on, she waves.
    strip->ButtonsForAvailableTools[1]->Button->Press();
    EXPECT_EQ(tool->PaintColor, level->RequiredColors[1]->ColorToPaint);
    Pour(tool, phase, onShirt, 30);
    EXPECT_EQ(controller->TShirtController->UsedColors.size(), 2u);
    EXPECT_TRUE(phase->CustomerReacted);
    EXPECT_EQ(controller->GirlController->Pose, GirlPose::IdleWave);

    // Reset: an interstitial at "restartPaint", then a clean shirt; the phase stays.
    controls->ResetButton->Press();
    EXPECT_TRUE(controller->TShirtController->UsedColors.empty());
    EXPECT_EQ(controller->GetCurrentPhase(), phase);
    bool advert = false;
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile))
        advert = advert || (j["call"] == "interstitial" && j["placement"] == "restartPaint");
    EXPECT_TRUE(advert);

    // Confirm (twice: one phase ends): the wash comes next, the tool goes and the strip slides out.
    controls->ConfirmButton->Press();
    controls->ConfirmButton->Press();
    LevelPhase* wash = scene.WashPhase;
    for (int i = 0; i < 300 && !(controller->GetCurrentPhase() == wash && wash->HasEnteredPhase); ++i) Frames(1);
    EXPECT_EQ(controller->GetCurrentPhase(), wash);
    EXPECT_FALSE(tool->gameObject()->activeSelf());
    EXPECT_TRUE(strip->ButtonsForAvailableTools.empty());
    EXPECT_LT(strip->OwnRect->anchoredPosition.y, 0.0f);
}

// The dye lands on the shirt under the finger, up to the shirt's far edge.
TEST_F(PaintPhaseTest, TheFingerAnywhereOnTheShirtPoursUnderItself) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    controller = scene.LevelController;
    PaintPhase* phase = scene.Paint.Phase;
    FluidPaintTool* tool = scene.Paint.Tool;
    UntilEntered(phase);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    // The cloth's centre and its far edge (the top of the shirt on the screen), a little inside.
    const Vec3 centre = ShirtPoint();
    RaycastHit hit;
    Vec3 far = centre;
    for (float dz = 0; dz < 3 && Physics::Raycast(Ray(centre + Vec3(0, 5, dz), Vec3(0, -1, 0)), hit,
                                                  Physics::Infinity, 1 << ShirtLayers::Cloth);
         dz += 0.02f)
        far = hit.point;
    ASSERT_GT(far.z, centre.z + 0.2f);
    for (Vec3 at : {centre, far - Vec3(0, 0, 0.06f)}) {
        SCOPED_TRACE(at.z);
        const Vec3 finger = camera->WorldToScreenPoint(at);
        int drops = 0;
        auto token = tool->OnPaint.AddListener([&] { ++drops; });
        bool down = true;
        tool->MouseDown = [&](bool) { return std::exchange(down, false); };
        tool->MouseUp = [](bool) { return false; };
        tool->MousePosition = [&] { return Vec3(finger.x, finger.y, 0); };
        Frames(30);
        const Vec2 paintOffset = tool->ToolController->GetPaintOffset();
        const Vec3 pour = tool->ToolTargetPosition + tool->PaintPointerOffset + Vec3(paintOffset.x, 0, paintOffset.y) +
                          tool->PaintOffset;
        tool->MouseUp = [](bool) { return true; };
        Frames(1);
        tool->OnPaint.RemoveListener(token);
        EXPECT_GT(drops, 0);
        EXPECT_NEAR(pour.x, at.x, 0.08f);
        EXPECT_NEAR(pour.z, at.z, 0.08f);
        // Seen on the cloth, where it lands is where the finger is.
        const Vec3 dropped = camera->WorldToScreenPoint(Vec3(pour.x, at.y, pour.z));
        EXPECT_NEAR(dropped.x, finger.x, 12.0f);
        EXPECT_NEAR(dropped.y, finger.y, 12.0f);
    }
}

// The system may take the GL context away while the game is in the background (SDL then reports
// SDL_RENDER_DEVICE_RESET): every GPU object is made again, the dye poured so far from what was read
// back on the way into the background, and the next frame is the one the old context would have drawn.
TEST_F(PaintPhaseTest, ALostContextIsRebuiltWithTheFrameAndThePouredDyeAsTheyWere) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    controller = scene.LevelController;
    UntilEntered(scene.Paint.Phase);
    Pour(scene.Paint.Tool, scene.Paint.Phase, ShirtPoint(), 30);
    Frames(30);

    RenderPipeline& pipeline = world().System<RenderPipeline>();
    pipeline.RenderFrame();
    const Image before = Window::Capture();
    const std::shared_ptr<RenderTexture> painted = scene.Paint.Tool->GetFluidTexture();
    ASSERT_TRUE(painted);
    const std::vector<Color> dye = Graphics::ReadColors(*painted);
    ASSERT_TRUE(std::any_of(dye.begin(), dye.end(), [](const Color& c) { return c.b < 0.9f || c.r < 0.9f; }))
        << "the pour left dye";

    const uint64_t generation = Gl::ContextGeneration();
    for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND,
                        SDL_APP_DIDENTERFOREGROUND, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    Window::PumpEvents();
    ASSERT_NE(Gl::ContextGeneration(), generation) << "a new context";

    pipeline.RenderFrame();
    const Image after = Window::Capture();
    ASSERT_EQ(after.Pixels.size(), before.Pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < before.Pixels.size(); ++i) differing += before.Pixels[i] != after.Pixels[i];
    EXPECT_EQ(differing, 0u) << "the frame after the rebuild";
    const std::vector<Color> again = Graphics::ReadColors(*painted);
    ASSERT_EQ(again.size(), dye.size());
    size_t changed = 0;
    for (size_t i = 0; i < dye.size(); ++i) changed += !(again[i] == dye[i]);
    EXPECT_EQ(changed, 0u) << "the poured dye";
}

TEST_F(PaintPhaseTest, TheRequestShowsOnlyForANormalCustomerWhoAsksForColours) {
    MakeCatalogue({3});
    PaintToolData red;
    LevelAt(0).RequiredColors = {&red};
    LevelAt(2).RequiredColors = {&red};
    PaintPhase* phase = nullptr;
    GameObject* bubble = nullptr;
    std::vector<std::string> setUp;
    configure = [&] {
        phase = world().CreateObject("Paint", controller->transform())->AddComponent<PaintPhase>();
        controller->Phases = {phase};
        controller->VipPhases = {phase};
        bubble = world().CreateObject("Request", nullptr);
        phase->SetupClientRequest = [&](const Level& l) { setUp.push_back(l.Name); };
        phase->ClientRequest = bubble;
    };
    Build(1, 1);

    struct Case {
        int level;
        bool vip, shown;
    } cases[] = {{0, false, true}, {1, false, false}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        controller->SetupLevel(c.level, c.vip, false);
        for (int i = 0; i < 120 && !phase->HasEnteredPhase; ++i) Frames(1);
        ASSERT_TRUE(phase->HasEnteredPhase);
        EXPECT_EQ(bubble->activeSelf(), c.shown);
        EXPECT_EQ(setUp.back(), LevelAt(c.level).Name);
        phase->CompletePainting();
    }
}
