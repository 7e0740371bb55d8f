/*
 * Drives the paint tool with scripted pointer input and checks what reaches the dye simulation,
 * the sounds, the haptics, the marker and the bottle model. The fixture sets a camera above flat
 * cloth layers and gives the tool fakes that record their calls; tests then press, move, hold and
 * release while frames run. Where a test disables the simulation, the splats and impulses the tool
 * queues stay put and can be counted. The last tests need no scene and call the intensity lookup
 * and the smoothing functions directly.
 */
#include "fluid/FluidTestSupport.h"

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/tools/FluidPaintToolIntensityOverride.h"

#include <unistd.h>

namespace {
// A layer index, not a mask: the cloth objects take 8 itself, while the tool's PaintLayer takes 1
// << 8 = 256. Both must come from the same index for the tool's casts to find the cloth.
constexpr int kShirtLayer = 8;
const Color kPink{0.95f, 0.3f, 0.6f, 1};
const Color kTeal{0.1f, 0.7f, 0.65f, 1};

struct FakeShirt : IPaintableShirt {
    std::vector<Color> Used;
    std::vector<Color>& GetUsedColors() override { return Used; }
};

// Counts the calls and remembers the last one. Playing does not end by itself as a short clip
// would, so IsPlaying stays true until Stop is called.
struct FakeSound : ISoundPlay {
    int Plays = 0, Stops = 0;
    bool Playing = false;
    void Play() override {
        ++Plays;
        Playing = true;
    }
    void Stop() override {
        ++Stops;
        Playing = false;
    }
    bool IsPlaying() const override { return Playing; }
};

// Delay outlives StopContinuous, so a test can still read the value of the last start after the
// vibration has ended.
struct FakeHaptics : IContinuousHaptics {
    bool On = false;
    float Delay = 0;
    void PlayingContinuous(float delay) override {
        On = true;
        Delay = delay;
    }
    void StopContinuous() override { On = false; }
};

// A component, so that it can be attached to an object, and at the same time the interface through
// which the tool speaks to its bottle. Move keeps the two flags of the latest call and ignores the
// position.
class FakeBottle : public Behaviour, public IPaintBottle {
public:
    float GetModelScale() const override { return 2.2f; }
    Vec2 GetModelStartPosition() const override { return {0.6f, 0.45f}; }
    Vec3 GetModelStartRotation() const override { return {70, 0, 22}; }
    Vec3 GetModelDrawRotation() const override { return {140, 0, 22}; }
    Vec2 GetFingerOffset() const override { return {0, 0}; }
    Vec2 GetPaintOffset() const override { return {0, 0}; }
    void SetColor(const Color& c) override { LastColor = c; }
    void Move(bool onTarget, bool flowing, const Vec3&) override {
        OnTarget = onTarget;
        Flowing = flowing;
    }
    Color LastColor;
    bool OnTarget = false, Flowing = false;
};
}  // namespace

// A camera looking straight down on a stack of cloth layers (unit quads lying flat at y = -0.5, -0.51, ...,
// each shifted a little in x so every layer has its own texture coordinate under the same point).
class PaintToolTest : public FluidTest {
protected:
    void SetUp() override {
        FluidTest::SetUp();
        Input::Reset();
        // Must match the factor 64 in At: the fraction (0.5, 0.5) becomes pixel (32, 32), the
        // middle of the view.
        Screen::SetSizeOverride(64, 64);
        ConstructionScope scope(world());
        auto* cam = Make<::Camera>("Camera");
        cam->gameObject()->tag = "MainCamera";
        cam->transform()->localPosition = {0, 5, 0};
        cam->transform()->SetLocalEulerAngles({90, 0, 0});
        fluid = Make<FluidSimulation>("Fluid");
        fluid->TextureSize = 16;
        tool = Make<FluidPaintTool>("Tool");
        tool->FluidSimulation = fluid;
        // The tool asks for the shirt through this function and gets the fixture's own object, so
        // tests can preset its used colours and read them back.
        tool->CurrentShirt = [this] { return &shirt; };
        tool->PaintLayer = 1 << kShirtLayer;
        tool->DistanceFromCamera = 2;
        // At 60 frames a second the start delay is 6 frames, the stop delay 12 and the drop
        // interval 6. The hold times in the tests are chosen to fall clearly on one side of these.
        tool->InteractionStartDelay = 0.1f;
        tool->InteractionStopDelay = 0.2f;
        tool->DropInterval = 0.1f;
        tool->MinInteractionDistance = 0.05f;
        tool->PaintStartSound = &start;
        tool->PaintContinuousSound = &loop;
        tool->PaintStopSound = &stop;
        tool->Haptics = &haptics;
        tool->PaintColor = kPink;
        tool->OnPaint.AddListener([this] { ++drops; });
        AddLayers(1);
    }
    void TearDown() override {
        Input::Reset();
        Screen::ClearOverrides();
        FluidTest::TearDown();
    }

    // The member layers counts on across calls. SetUp adds layer 0, so AddLayers(2) in a test
    // continues with x = 0.1 and 0.2 at heights -0.51 and -0.52, below the first.
    void AddLayers(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* layer = world().CreateObject("Layer", nullptr);
            layer->layer = kShirtLayer;
            layer->transform()->localPosition = {0.1f * static_cast<float>(layers), -0.5f - 0.01f * layers,
                                                 0};
            layer->transform()->SetLocalEulerAngles({90, 0, 0});
            layer->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Quad(1, 1));
            ++layers;
        }
    }

    // The pointer at a fraction of the screen; (0.5, 0.5) is over the shirt, (0.02, 0.5) is off it.
    static Vec2 At(float x, float y) { return {x * 64, y * 64}; }
    void Press(Vec2 p) {
        Input::ScriptPointerDown(p);
        Frames(1);
    }
    // Unlike Press and Release this runs no frame, so the tool notices the move only when the test
    // next calls Frames or Hold.
    void MoveTo(Vec2 p) { Input::ScriptPointerMove(p); }
    void Release(Vec2 p) {
        Input::ScriptPointerUp(p);
        Frames(1);
    }
    // Queued splats since the last call (the simulation is kept from consuming them).
    size_t TakeSplats() {
        size_t n = fluid->Splats.size();
        fluid->Splats = {};
        // Impulses are thrown away along with the splats, so both queues start empty for the next
        // count.
        fluid->Impulses = {};
        return n;
    }
    void Hold(float seconds) { world().StepSeconds(seconds); }

    FluidSimulation* fluid = nullptr;
    FluidPaintTool* tool = nullptr;
    FakeShirt shirt;
    FakeSound start, loop, stop;
    FakeHaptics haptics;
    int drops = 0;
    int layers = 0;

    // Must come before the press in tests that count queued splats, as a running simulation
    // empties the queues in its own step.
    void DisableSimulation() { fluid->SetEnabled(false); }
};

TEST_F(PaintToolTest, DyeFlowsOnlyAfterTheStartDelayOnTheShirt) {
    DisableSimulation();
    Press(At(0.5f, 0.5f));
    // The frame of the press and these 0.05 s make about 0.067 s, short of the 0.1 s start delay.
    Hold(0.05f);
    EXPECT_FALSE(tool->IsInteracting);
    // Leaving the shirt before the delay resets the wait.
    MoveTo(At(0.02f, 0.5f));
    Frames(1);
    // Zero means that no wait is running.
    EXPECT_EQ(tool->FirstInteractionTime, 0.0f);
    MoveTo(At(0.5f, 0.5f));
    // Together with the first stay this would be about 0.147 s, past the delay. That nothing flows
    // yet shows the wait began again on return; the further 0.05 s below then completes it.
    Hold(0.08f);
    EXPECT_FALSE(tool->IsInteracting);
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(TakeSplats(), 0u);
    Hold(0.05f);
    EXPECT_TRUE(tool->IsInteracting);
    EXPECT_EQ(start.Plays, 1);
    EXPECT_TRUE(haptics.On);
    EXPECT_EQ(haptics.Delay, 200.0f);
    EXPECT_GE(drops, 1);
    EXPECT_GE(TakeSplats(), 1u);

    Release(At(0.5f, 0.5f));
    EXPECT_FALSE(tool->IsDragging);
    EXPECT_FALSE(haptics.On);
    EXPECT_FALSE(loop.Playing);
    // The zero vector is the cleared state: a release forgets the last hit, so the next press has
    // no old spot to be measured against.
    EXPECT_EQ(tool->LastHitPosition, Vec3(0.0f));
}

TEST_F(PaintToolTest, MarkerShowsTheWaitAndFadesWhileDyeFlows) {
    DisableSimulation();
    GameObject* marker = world().CreateObject("Marker", nullptr);
    tool->PaintPointerCanvas = marker->AddComponent<Canvas>();
    tool->PaintPointerCanvasGroup = marker->AddComponent<CanvasGroup>();
    tool->PaintPointerFill = world().CreateObject("Fill", marker->transform())->AddComponent<UiImage>();
    tool->PaintPointerTransitionDuration = 0.1f;
    Frames(1);
    Press(At(0.5f, 0.5f));
    EXPECT_TRUE(tool->PaintPointerCanvas->enabled());
    EXPECT_EQ(tool->PaintPointerCanvasGroup->alpha, 1.0f);
    Hold(0.05f);
    // Some 0.05 to 0.07 s of the 0.1 s wait have passed, so a fill that follows the wait lies near
    // 0.5 to 0.7. The wide bounds leave room for the frame in which the wait began.
    const float fill = tool->PaintPointerFill->fillAmount;
    EXPECT_GT(fill, 0.2f);
    EXPECT_LT(fill, 0.9f);
    Hold(0.07f);
    ASSERT_TRUE(tool->IsInteracting);
    // Longer than the 0.1 s transition, so the fade has ended and alpha can be compared with 0
    // exactly.
    Hold(0.15f);
    EXPECT_EQ(tool->PaintPointerCanvasGroup->alpha, 0.0f);
    // Off the shirt long enough to stop: the marker comes back, empty.
    MoveTo(At(0.02f, 0.5f));
    // Covers the 0.2 s stop delay and then the 0.1 s transition back to a visible marker.
    Hold(0.4f);
    EXPECT_EQ(tool->PaintPointerFill->fillAmount, 0.0f);
    EXPECT_EQ(tool->PaintPointerCanvasGroup->alpha, 1.0f);
    Release(At(0.02f, 0.5f));
    EXPECT_FALSE(tool->PaintPointerCanvas->enabled());
    EXPECT_EQ(tool->PaintPointerCanvasGroup->alpha, 0.0f);
}

TEST_F(PaintToolTest, DropSpacingInTimeAndDistance) {
    DisableSimulation();
    Press(At(0.5f, 0.5f));
    Hold(0.15f);
    ASSERT_TRUE(tool->IsInteracting);
    // Holding still: one drop per DropInterval (0.1 s = 6 frames).
    drops = 0;
    Frames(30);
    // 30 frames are 0.5 s, or five intervals. If rounding in the summed frame times stretches an
    // interval to 7 frames, only four fit.
    EXPECT_GE(drops, 4);
    EXPECT_LE(drops, 5);
    // Moving more than MinInteractionDistance every frame: a drop every frame.
    drops = 0;
    for (int i = 0; i < 10; ++i) {
        // The pointer jumps between 0.48 and 0.52 of the screen width. Each jump is long enough
        // for a drop, yet both places are over the cloth.
        MoveTo(At(0.5f + 0.02f * static_cast<float>(i % 2 ? 1 : -1), 0.5f));
        Frames(1);
    }
    EXPECT_EQ(drops, 10);
}

TEST_F(PaintToolTest, FirstDropAfterAReleaseAlwaysHappens) {
    DisableSimulation();
    tool->InteractionStartDelay = 0;
    Press(At(0.5f, 0.5f));
    Frames(1);
    const int first = drops;
    ASSERT_GE(first, 1);
    Release(At(0.5f, 0.5f));
    Press(At(0.5f, 0.5f));
    Frames(1);
    // The second press comes at the same spot and within the 0.1 s drop interval, so neither time
    // nor distance would allow a drop. It comes because the release cleared the last hit. Exactly
    // one more also shows that the frame after it adds none.
    EXPECT_EQ(drops, first + 1);
}

TEST_F(PaintToolTest, ARayJustPastTheEdgeFindsTheShirtThroughTheSphereCast) {
    // The pour point 0.1 beyond the cloth's edge (the quad spans -0.5..0.5 in x): only a sphere cast
    // wider than that reaches it.
    DisableSimulation();
    tool->InteractionStartDelay = 0;
    tool->PaintOffset = {0.6f, 0, 0};
    for (float radius : {0.05f, 0.2f}) {
        SCOPED_TRACE(radius);
        tool->PaintRaycastRadius = radius;
        Press(At(0.5f, 0.5f));
        Frames(1);
        EXPECT_EQ(tool->OnTarget, radius > 0.1f);
        // Two frames run with the pointer down, but the second lies within the drop interval at
        // the same spot, so a hit leaves a single splat.
        EXPECT_EQ(TakeSplats(), radius > 0.1f ? 1u : 0u);
        Release(At(0.5f, 0.5f));
    }
}

TEST_F(PaintToolTest, EveryLayerUnderThePourPointGetsASplatAndAnImpulse) {
    DisableSimulation();
    AddLayers(2);
    tool->InteractionStartDelay = 0;
    // In order: the dye's radius, the impulse's strength and the impulse's radius. All three
    // differ, so a mix-up between them would show below.
    tool->ToolIntensityData = {0.07f, 0.4f, 0.09f};
    Press(At(0.5f, 0.5f));
    Frames(1);
    // OnPaint is raised once for the drop, however many layers it soaks into.
    ASSERT_EQ(drops, 1);
    ASSERT_EQ(fluid->Splats.size(), 3u);
    ASSERT_EQ(fluid->Impulses.size(), 3u);
    std::vector<float> us;
    // The queues are emptied side by side because the splat and the impulse at the same position
    // belong to the same layer, as their equal centres confirm.
    while (!fluid->Splats.empty()) {
        ColorSplat s = fluid->Splats.front();
        VelocityImpulse i = fluid->Impulses.front();
        fluid->Splats.pop();
        fluid->Impulses.pop();
        EXPECT_EQ(s.SplatColor, kPink);
        EXPECT_FLOAT_EQ(s.SplatRadius, 0.07f);
        EXPECT_FLOAT_EQ(i.ImpulseRadius, 0.09f);
        EXPECT_FLOAT_EQ(i.ImpulseStrength, 0.4f);
        EXPECT_EQ(s.SplatCenter, i.ImpulseCenter);
        us.push_back(s.SplatCenter.x);
    }
    // Top layer first, each lower layer shifted by 0.1 in x so its texture coordinate is 0.1 smaller.
    EXPECT_NEAR(us[0] - us[1], 0.1f, 1e-3f);
    EXPECT_NEAR(us[1] - us[2], 0.1f, 1e-3f);
}

TEST_F(PaintToolTest, UsedColorsKeepFirstUseOrderWithoutRepeats) {
    DisableSimulation();
    tool->InteractionStartDelay = 0;
    shirt.Used = {kTeal};
    Press(At(0.5f, 0.5f));
    // 12 frames are two drop intervals, enough for each colour to reach the cloth. The colours
    // poured are pink, teal and pink again; teal was on the shirt beforehand, so pink is the one
    // addition and goes to the end.
    Frames(12);
    tool->SetColor(kTeal);
    Frames(12);
    tool->SetColor(kPink);
    Frames(12);
    EXPECT_EQ(shirt.Used, (std::vector<Color>{kTeal, kPink}));
    tool->Clear();
    EXPECT_TRUE(shirt.Used.empty());
}

TEST_F(PaintToolTest, LeavingWhileFlowingPlaysTheStopSoundOnceAndAQuickReturnKeepsFlowing) {
    DisableSimulation();
    Press(At(0.5f, 0.5f));
    Hold(0.15f);
    ASSERT_TRUE(tool->IsInteracting);
    MoveTo(At(0.02f, 0.5f));
    // Off the shirt for less than the 0.2 s stop delay: the stop sound has played already, but the
    // stream still counts as running.
    Hold(0.1f);
    EXPECT_EQ(stop.Plays, 1);
    EXPECT_TRUE(tool->IsInteracting);
    const int before = drops;
    MoveTo(At(0.5f, 0.5f));
    Frames(1);
    EXPECT_TRUE(tool->IsInteracting);
    // Zero means that the wait for the stop was called off by the return.
    EXPECT_EQ(tool->FirstStopTime, 0.0f);
    EXPECT_EQ(drops, before + 1);  // no new start delay, and the spot counts as new after the stop
    EXPECT_EQ(start.Plays, 1);
    // Staying off longer than the stop delay ends the stream.
    MoveTo(At(0.02f, 0.5f));
    Hold(0.3f);
    EXPECT_FALSE(tool->IsInteracting);
    // One stop sound for each time the pointer left the shirt; the end of the stream after the
    // delay adds none of its own.
    EXPECT_EQ(stop.Plays, 2);
    EXPECT_FALSE(loop.Playing);
    EXPECT_FALSE(haptics.On);
}

TEST_F(PaintToolTest, BottleModelTakesTheColourAndFollowsTheStream) {
    tool->ModelRotationPivot = world().CreateObject("Pivot", nullptr);
    // The tool calls this with the parent for the model, which puts the bottle under the pivot
    // where the child count below finds it.
    Template<Behaviour> bottle = [](Transform* parent) {
        return GameObject::Create("Bottle", parent)->AddComponent<FakeBottle>();
    };
    tool->SetupModel(bottle);
    tool->SetupModel(bottle);  // replaces the first one
    // Lets the removal of the first bottle take effect before the children are counted.
    Frames(1);
    ASSERT_EQ(tool->ModelRotationPivot->transform()->childCount(), 1);
    auto* model = dynamic_cast<FakeBottle*>(tool->ToolController);
    ASSERT_NE(model, nullptr);
    tool->SetColor(kTeal);
    EXPECT_EQ(model->LastColor, kTeal);
    tool->InteractionStartDelay = 0;
    Press(At(0.5f, 0.5f));
    Frames(2);
    EXPECT_TRUE(model->OnTarget);
    EXPECT_TRUE(model->Flowing);
    EXPECT_FLOAT_EQ(tool->Model->transform()->localScale.x, 2.2f);
}

TEST_F(PaintToolTest, PaintedTextureIsAnRgb24CopyOfTheDye) {
    fluid->AddColor({{0.5f, 0.5f}, 0.3f, kTeal});
    fluid->Step(1.0f / 60);
    auto painted = tool->GetPaintedTexture();
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->Width(), 16);
    EXPECT_EQ(painted->Height(), 16);
    EXPECT_EQ(painted->Format(), TextureFormat::RGB24);
    EXPECT_FALSE(painted->HasMipmaps());
    EXPECT_EQ(painted->GetPixel(0, 0), Color::White());
    // The centre of pixel 8 is at 8.5 / 16 = 0.53, right beside the drop's centre at 0.5, where
    // the dye is near its full colour.
    Color centre = painted->GetPixel(8, 8);
    EXPECT_NEAR(centre.g, kTeal.g, 0.05f);
    EXPECT_NEAR(centre.r, kTeal.r, 0.05f);

    const auto cwd = std::filesystem::current_path();
    // SavePainting takes no path and writes into the working directory, so the test moves to its
    // data folder for the call and returns afterwards.
    std::filesystem::current_path(DataDir());
    EXPECT_TRUE(tool->SavePainting());
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Painting.png"));
    std::filesystem::current_path(cwd);
}

TEST(PaintToolData, IntensityOverrideNeedsBothOutfitAndTie) {
    OutfitInventoryItem outfit, otherOutfit;
    TieInventoryItem tie, otherTie;
    FluidPaintToolIntensityOverride overrides;
    overrides.IntensityOverrideForType[&outfit][&tie] = {0.2f, 0.5f, 0.3f};
    const ToolIntensityData starting{0.05f, 0.3f, 0.07f};
    EXPECT_FLOAT_EQ(overrides.OverrideIntensity(&outfit, &tie, starting).PaintRadius, 0.2f);
    // Addresses are compared, not values: without a match the caller's own starting data comes
    // back by reference, so it has to outlive the use of the result.
    EXPECT_EQ(&overrides.OverrideIntensity(&outfit, &otherTie, starting), &starting);
    EXPECT_EQ(&overrides.OverrideIntensity(&otherOutfit, &tie, starting), &starting);
    EXPECT_EQ(&overrides.OverrideIntensity(nullptr, nullptr, starting), &starting);
}

TEST(PaintToolSmoothing, OneStepMatchesTheDampingFormula) {
    // Smooth time 0.1 and a 60 Hz frame: omega 20, x 1/3, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
    float v = 0;
    // The distance is 0 - 1 = -1 and the damped term (0 + 20 * -1) / 60 = -1/3. With k = 0.71666
    // the result is 1 + (-1 - 1/3) * k = 0.044459, and the new speed is 20 * 1/3 * k = 4.77771,
    // kept in v for the next step.
    EXPECT_NEAR(FluidPaintTool::SmoothDamp(0.0f, 1.0f, v, 0.1f, 1.0f / 60), 0.044459f, 1e-5f);
    EXPECT_NEAR(v, 4.77771f, 1e-4f);
    Vec3 vv(0.0f);
    Vec3 r = FluidPaintTool::SmoothDamp(Vec3(0), Vec3(1, 2, 0), vv, 0.1f, 1.0f / 60);
    EXPECT_NEAR(r.x, 0.044459f, 1e-5f);
    EXPECT_NEAR(r.y, 2 * 0.044459f, 1e-5f);
    // A step that would pass the target lands on it and stops.
    float v2 = 100;
    // Here x is 2 and k about 0.147, so the plain formula would give 1 + (-1 + 8) * 0.147 = 2.03,
    // beyond the target of 1. The result is held at 1 and the speed cleared, or the next step
    // would run on past it.
    EXPECT_EQ(FluidPaintTool::SmoothDamp(0.0f, 1.0f, v2, 0.1f, 0.1f), 1.0f);
    EXPECT_EQ(v2, 0.0f);
    Vec3 vv2(100, 0, 0);
    EXPECT_EQ(FluidPaintTool::SmoothDamp(Vec3(0), Vec3(1, 0, 0), vv2, 0.1f, 0.1f), Vec3(1, 0, 0));
    EXPECT_EQ(vv2, Vec3(0));
}

TEST(PaintToolSmoothing, QuaternionSmoothingStaysUnitAndTakesTheNearerWay) {
    const Quat from = MathUtil::EulerToQuat({70, 0, 22});
    // The 70 degrees between the two make their dot product cos 35 = 0.82, and the minus sign
    // turns it into -0.82. Smoothing the raw components towards this would take the long way
    // round.
    const Quat to = -MathUtil::EulerToQuat({140, 0, 22});  // the same rotation, other sign
    Quat q = from, deriv(0, 0, 0, 0);
    // 120 frames are 2 s, or twenty smooth times, long enough to have settled.
    for (int i = 0; i < 120; ++i) {
        q = FluidPaintTool::SmoothDamp(q, to, deriv, 0.1f, 1.0f / 60);
        ASSERT_NEAR(glm::length(q), 1.0f, 1e-4f);
    }
    // abs, because q may arrive at the target rotation with either sign.
    EXPECT_GT(std::abs(glm::dot(q, to)), 0.9999f);
    EXPECT_GT(glm::dot(q, from), 0.0f);  // never flipped sign on the way
    // A frame of zero length must return q unchanged to the bit, with no division by the time
    // step.
    const Quat same = FluidPaintTool::SmoothDamp(q, to, deriv, 0.1f, 0.0f);
    EXPECT_EQ(same, q);
}
