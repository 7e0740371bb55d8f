// The wash basin, the slosh of liquids, and the wash, unfold and selfie phases on a small level scene:
// a test shirt with an animator and bands, a basin template with a trigger volume, scripted pointers and
// taps, counting sounds and haptics.
#include "LevelScene.h"
#include "art/models/BasinTemplates.h"
#include "art/models/TemplateRegistry.h"
#include "level/SelfiePhase.h"
#include "level/SelfieTool.h"
#include "level/UnfoldPhase.h"
#include "level/WashPhase.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "shirt/basin/AquariumController.h"
#include "shirt/tools/MoveTool.h"
#include "shirt/camera/Screenshot.h"
#include "shirt/basin/Wobbble.h"
#include "support/GlTest.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"
#include "device/ISoundPlay.h"
#include "device/IContinuousHaptics.h"

namespace {
// A sound without audio that counts its plays and answers IsPlaying from game time. With seconds
// left at 0, until equals the moment of Play, so the sound already counts as over; a positive
// value keeps it playing for that long.
struct CountingSound : ISoundPlay {
    int plays = 0;
    float seconds = 0;  // playing for this long after each Play (game time)
    float until = -1;
    void Play() override {
        ++plays;
        until = Time::time() + seconds;
    }
    void Stop() override { until = -1; }
    bool IsPlaying() const override { return Time::time() < until; }
};

// Keeps whether the pulse is on, the last value passed to it and the number of starts. The counter
// is what tells one long pulse from one that was started again and again, since on looks the same
// in both cases.
struct CountingHaptics : IContinuousHaptics {
    bool on = false;
    float delay = 0;
    int starts = 0;
    void PlayingContinuous(float ms) override {
        on = true;
        delay = ms;
        ++starts;
    }
    void StopContinuous() override { on = false; }
};

// Progress starts at 1 and IsTighten at true, the opposite of what the unfold test expects at the
// end, so those checks can't pass on the starting values. The Release trigger is the only way out
// of Tight.
std::shared_ptr<AnimatorController> ShirtAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Progress", 1);
    c->AddTrigger("Release");
    c->AddTrigger("Wobble");
    c->AddBool("IsTighten", true);
    c->AddState("Tight", std::make_shared<AnimationClip>("Tight", 1.0f, true));
    c->AddState("Release", std::make_shared<AnimationClip>("Release", 0.3f));
    c->AddTransition("Tight", "Release").When("Release");
    return c;
}

// There is no transition back from Untie, so a band that got its trigger can still be recognised
// by its state name afterwards. The 0.25 s clip gives the unfold phase something to wait for
// before the confetti.
std::shared_ptr<AnimatorController> BandAnimator() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Untie");
    c->AddState("Tied", std::make_shared<AnimationClip>("Tied", 1.0f, true));
    c->AddState("Untie", std::make_shared<AnimationClip>("Untie", 0.25f));
    c->AddTransition("Tied", "Untie").When("Untie");
    return c;
}

// A basin without looks: the water material, splash particles and a trigger box (x, z within 1, the
// water between y -2 and 0).
AquariumController* MakeBasin(Transform* parent) {
    GameObject* root = GameObject::Create("Basin", parent);
    auto* basin = root->AddComponent<AquariumController>();
    auto* water = GameObject::Create("Water", root->transform())->AddComponent<MeshRenderer>();
    // A material without a shader is enough here: the tests only set properties on it and read
    // them back.
    water->SetSharedMaterial(std::make_shared<Material>(nullptr));
    basin->WaterRenderer = water;
    auto* splash = GameObject::Create("Splash", root->transform())->AddComponent<ParticleSystem>();
    // Must not play by itself, or the check that nothing splashes before the shirt goes in would
    // fail.
    splash->playOnAwake = false;
    basin->SplashParticles = splash;
    // At the 0.02 s step of BasinTest the waves last 20 frames and the colouring 15, both inside
    // the 25 frames that the test watches.
    basin->WavesDuration = 0.4f;
    basin->ColorWaterDuration = 0.3f;
    auto* box = root->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = Vec3(0, -1, 0);
    box->size = Vec3(2, 2, 2);
    return basin;
}

// A shirt (or anything else) with a small box collider on a child, as the cloth's collider sits.
TShirtController* MakeShirt(Transform* parent, bool withShirt = true) {
    GameObject* root = GameObject::Create("Shirt", parent);
    // Without the controller the object keeps its name and both colliders, but the function
    // returns null, so the caller has to find the object by name.
    TShirtController* shirt = withShirt ? root->AddComponent<TShirtController>() : nullptr;
    auto* drip = GameObject::Create("WashDrip", root->transform())->AddComponent<ParticleSystem>();
    if (shirt) shirt->WashDrip = drip;
    auto* box = GameObject::Create("Cloth", root->transform())->AddComponent<BoxCollider>();
    box->size = Vec3(0.5f, 0.1f, 0.5f);
    // A band of its own a little above the cloth: in the water after it, out of it first.
    auto* band = GameObject::Create("Band", root->transform())->AddComponent<BoxCollider>();
    // The offsets decide what is wet. With the root at y -0.2 the cloth spans -0.25 to -0.15, in
    // the water, while the band spans 0.05 to 0.15, out of it. With the root at -0.5 both are in,
    // and at 3 both are out.
    band->transform()->localPosition = Vec3(0, 0.3f, 0);
    band->size = Vec3(0.1f, 0.1f, 0.1f);
    return shirt;
}

class BasinTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A fixed step turns frame counts into known times: 25 frames are 0.5 s.
        world().SetFixedStep(0.02f);
        ConstructionScope scope(world());
        basin = MakeBasin(nullptr);
    }
    Material& Water() { return *basin->WaterMaterial; }
    AquariumController* basin = nullptr;
};
}  // namespace

TEST_F(BasinTest, TheShirtGoingInSplashesWavesAndColoursTheWaterWithItsFirstTwoDyes) {
    const Color pink(1, 0.2f, 0.5f, 1), blue(0.1f, 0.3f, 0.9f, 1), yellow(1, 1, 0, 1);
    // What the shirt was dyed with, and the two water colours and the override value expected
    // after the dip. A single dye leaves the second colour at all zeros, not at its old value, and
    // a third dye is ignored.
    struct Case {
        std::vector<Color> used;
        Color first, second;
        float colorOveride;
    };
    const Case cases[] = {
        {{}, Color(7, 7, 7, 7), Color(7, 7, 7, 7), 0},  // no dye: the water keeps its colour
        {{pink}, pink, Color(0, 0, 0, 0), 3},
        {{pink, blue, yellow}, pink, blue, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used.size());
        // One basin serves all the cases, so its state and the three material values below are put
        // back before each of them; otherwise a case could pass on what the one before it left
        // behind.
        basin->Reset();
        // No dye has the value 7, so a colour still at 7 after the dip proves that the water
        // wasn't written.
        Water().SetColor("_BaseColor1", Color(7, 7, 7, 7));
        Water().SetColor("_BaseColor2", Color(7, 7, 7, 7));
        Water().SetFloat("_WaveSize", 0.02f);
        TShirtController* shirt;
        {
            ConstructionScope scope(world());
            shirt = MakeShirt(nullptr);
            shirt->UsedColors = c.used;
            // Lifted before the first frame runs. At the origin the cloth would span y -0.05 to
            // 0.05 and already touch the water, whose top is at 0, so the splash could come before
            // the test moves the shirt.
            shirt->transform()->SetPosition({0, 3, 0});
        }
        Frames(1);
        EXPECT_FALSE(basin->SplashParticles->isPlaying());
        shirt->transform()->SetPosition({0, -0.5f, 0});
        Frames(1);
        EXPECT_TRUE(basin->SplashParticles->isPlaying());
        float highest = 0;
        // The wave rises and falls again inside this loop, so its peak is only seen by sampling
        // every frame. By the end both the waves and the colouring are over and the values read
        // below are final.
        for (int i = 0; i < 25; ++i) {
            Frames(1);
            highest = std::max(highest, Water().GetFloat("_WaveSize"));
        }
        EXPECT_FLOAT_EQ(highest, 0.12f);
        EXPECT_FLOAT_EQ(Water().GetFloat("_WaveSize"), 0.02f);
        EXPECT_EQ(Water().GetColor("_BaseColor1"), c.first);
        EXPECT_EQ(Water().GetColor("_BaseColor2"), c.second);
        EXPECT_FLOAT_EQ(Water().GetFloat("_ColorOveride"), c.colorOveride);
        // Out of the water it drips, once the last of it is out.
        shirt->transform()->SetPosition({0, -0.2f, 0});
        Frames(1);
        EXPECT_FALSE(shirt->WashDrip->gameObject()->activeSelf()) << "the band is out, the cloth still in";
        shirt->transform()->SetPosition({0, 3, 0});
        Frames(1);
        EXPECT_TRUE(shirt->WashDrip->gameObject()->activeSelf());
        // Stopped so that the next case can start by checking that nothing splashes. The frame
        // after Destroy lets the old shirt leave the world before another one is made.
        basin->SplashParticles->Stop(true);
        world().Destroy(shirt->gameObject());
        Frames(1);
    }
    basin->Reset();
    EXPECT_FLOAT_EQ(Water().GetFloat("_ColorOveride"), 0);
}

// Sends the same two colliders into the water and out again, but with no TShirtController above
// them: it is the shirt that sets off the splash and the waves, not just any collider.
TEST_F(BasinTest, SomethingThatIsNoShirtMakesNoSplash) {
    GameObject* stick;
    {
        ConstructionScope scope(world());
        MakeShirt(nullptr, false);
        stick = GameObject::Find("Shirt");
    }
    ASSERT_TRUE(stick);
    Water().SetFloat("_WaveSize", 0.02f);
    stick->transform()->SetPosition({0, -0.5f, 0});
    Frames(5);
    stick->transform()->SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_FALSE(basin->SplashParticles->isPlaying());
    EXPECT_FLOAT_EQ(Water().GetFloat("_WaveSize"), 0.02f);
}

TEST(WobbbleTest, AMoveAddsAtMostMaxWobbleAFrameAndARestingLiquidSettles) {
    World world;
    world.SetFixedStep(0.02f);
    GameObject* liquid = world.CreateObject("Liquid", nullptr);
    auto* renderer = liquid->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>(nullptr));
    auto* wobble = liquid->AddComponent<Wobbble>();
    // Two frames without a move come first, so the zero below shows that a still liquid adds
    // nothing.
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(wobble->wobbleAmountToAddX, 0);
    // A jump of 5 units in one frame is 250 units a second: still only MaxWobble more.
    liquid->transform()->SetPosition({5, 0, -5});
    world.StepFrames(1);
    // The liquid leans against the move: going towards positive x gives a negative amount, and
    // going towards negative z a positive one. Both stop exactly at MaxWobble.
    EXPECT_FLOAT_EQ(wobble->wobbleAmountToAddX, -wobble->MaxWobble);
    EXPECT_FLOAT_EQ(wobble->wobbleAmountToAddZ, wobble->MaxWobble);
    world.StepFrames(1);
    const float afterOne = wobble->wobbleAmountToAddX;
    EXPECT_LT(std::abs(afterOne), wobble->MaxWobble);  // dying down, nothing added at rest
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_WobbleX"), wobble->wobbleAmountX);
    // 600 frames of 0.02 s are 12 s, long enough for the decay to come within a millionth of zero.
    world.StepFrames(600);
    EXPECT_NEAR(wobble->wobbleAmountX, 0, 1e-6f);
    EXPECT_NEAR(wobble->wobbleAmountZ, 0, 1e-6f);
}

namespace {
// Customer, wash, unfold, selfie and a last phase, wired like the game's scene.
class FinishPhasesTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        // A height of 1000 makes one thousandth of the screen one pixel, which is the unit Swipe
        // counts in.
        Screen::SetSizeOverride(1000, 1000);
        shirt.Build = [this](Transform* parent) {
            GameObject* root = GameObject::Create("Shirt", parent);
            auto* animator = root->AddComponent<Animator>();
            animator->controller = ShirtAnimator();
            // WashDrip is left null on this shirt, so the wash also has to get through its drip
            // without one.
            auto* controller = root->AddComponent<TShirtController>();
            controller->TShirtAnimator = animator;
            auto* box = GameObject::Create("Cloth", root->transform())->AddComponent<BoxCollider>();
            box->size = Vec3(0.5f, 0.1f, 0.5f);
            // Read when the shirt is built, not in SetUp, so a test may change bandCount as long
            // as it does so before BuildLevel. The inner lambda gets a copy because it runs later.
            const int count = bandCount;
            controller->RubberBandsTemplate = [count](Transform* p) -> Behaviour* {
                GameObject* group = GameObject::Create("Bands", p);
                for (int i = 0; i < count; ++i)
                    GameObject::Create("Band", group->transform())->AddComponent<Animator>()->controller = BandAnimator();
                return group->AddComponent<Marker>();
            };
            return controller;
        };
        basinTemplate.Id = "basin_test";
        basinTemplate.Item = &basinItem;
        basinTemplate.Build = [](Transform* parent) { return MakeBasin(parent); };
    }
    void TearDown() override {
        // The size override is static and would carry over into later tests, so it is cleared
        // before the base class tears down the scene.
        Screen::ClearOverrides();
        LevelScene::TearDown();
    }
    // The bands template has to return a Behaviour, and a plain group object has none of its own,
    // so it gets this empty one.
    class Marker : public Behaviour {};

    // Builds the level with the wash, unfold and selfie phases between two test phases, waits for
    // the first to enter and triggers the next, so a test begins while the wash is coming in.
    // Whatever a test wants built differently, such as bandCount or wireInventory, must be set
    // before this call.
    void BuildLevel(int levels = 3) {
        MakeCatalogue({levels});
        configure = [this] {
            ConstructionScope scope(world());
            tutorial = Tutorial::Create();
            tutorial->Target = controller->TShirtHolder->transform();
            bar = ProgressBar::Create(tutorial->transform(), "Bar", {0.5f, 0}, {0, 100}, {400, 60}, Color::White());
            Transform* root = controller->transform();
            wash = world().CreateObject("WashPhase", root)->AddComponent<WashPhase>();
            move = world().CreateObject("MoveTool", wash->transform())->AddComponent<MoveTool>();
            move->TShirtHolder = controller->TShirtHolder;
            // Asked for at the time of use, because the controller's starting position need not be
            // known yet when the tool is wired.
            move->StartingTShirtPosition = [this] { return controller->StartingTShirtPosition; };
            move->EndY = -1.5f;
            move->TopEndY = 0.5f;
            move->MoveDistance = 0.25f;
            // Reading the flag also clears it, so one press is seen by exactly one read and can't
            // repeat on the next frame. MouseUp and the tap work the same way.
            move->MouseDown = [this](bool) { return std::exchange(down, false); };
            move->MouseUp = [this](bool) { return std::exchange(up, false); };
            move->MousePosition = [this] { return pointer; };
            wash->MoveTool = move;
            wash->ProgressBar = bar;
            wash->Tutorial = tutorial;
            wash->AquariumHolder = world().CreateObject("AquariumHolder", wash->transform());
            wash->SplashSound = &splash;
            wash->WavesSound = &waves;
            wash->DripSound = &drip;
            wash->Haptics = &haptics;
            wash->SelectedAquarium = [this] { return &basinTemplate; };
            wash->SubmergedProgressDuration = 0.2f;
            wash->AutomoveDuration = 0.2f;
            wash->DripProgressDuration = 0.2f;
            // The splash counts as playing for 0.1 s, so the waves, which follow it, have an end
            // to wait for.
            splash.seconds = 0.1f;

            unfold = world().CreateObject("UnfoldPhase", root)->AddComponent<UnfoldPhase>();
            unfold->Tutorial = tutorial;
            unfold->EndLevelConfetti = world().CreateObject("Confetti", nullptr);
            unfold->TapReleased = [this] { return std::exchange(tap, false); };
            unfold->UntyingSound = &untie;
            unfold->ConfettiSound = &confetti;
            unfold->ConfettiSecondSound = &confettiSecond;
            unfold->ConfettiSecondDelay = 0.1f;

            selfie = world().CreateObject("SelfiePhase", root)->AddComponent<SelfiePhase>();
            // A copy of the unfold phase's function that reads the same tap flag. Whichever phase
            // asks first takes the tap, so one tap can't serve both.
            selfie->TapReleased = unfold->TapReleased;
            selfie->EndLevelConfetti = unfold->EndLevelConfetti;
            selfie->PhotoBoothGirlHolder = world().CreateObject("Booth", nullptr);
            // Away from the origin on purpose: finding the girl at exactly this point shows that
            // the phase moved her there.
            selfie->PhotoBoothGirlHolder->transform()->SetPosition({4, 0, 2});
            selfie->SoundPlay = &shutter;
            selfie->Tutorial = tutorial;
            tool = world().CreateObject("SelfieTool", selfie->transform())->AddComponent<SelfieTool>();
            tool->LevelController = controller;
            selfie->SelfieTool = tool;
            selfie->LevelEndAnimator = MakeBanner();

            controller->Phases = {phases[0], wash, unfold, selfie, phases[1]};
            // The phases under test work on a shirt and a girl that are already present, so the
            // phase before them loads both as it enters.
            phases[0]->OnEntered = [this](TestPhase&) {
                controller->LoadNewTShirtModel(controller->CurrentLevel->Model);
                controller->LoadNewGirlModel();
            };
        };
        Build(2, 1);
        Frames(1);
        Until([&] { return controller->GetCurrentPhase() == phases[0] && phases[0]->HasEnteredPhase; });
        controller->TriggerNextPhase(false, true);
    }
    // One trigger serves both moves: the first GameEnd takes the banner from Hidden to In, the
    // second from In to Out. The code that plays it therefore has to fire the trigger twice, in
    // that order.
    Animator* MakeBanner() {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("GameEnd");
        c->AddState("Hidden", std::make_shared<AnimationClip>("Hidden", 0.05f));
        c->AddState("In", std::make_shared<AnimationClip>("In", 0.3f));
        c->AddState("Out", std::make_shared<AnimationClip>("Out", 0.2f));
        c->AddTransition("Hidden", "In").When("GameEnd");
        c->AddTransition("In", "Out").When("GameEnd");
        auto* banner = world().CreateObject("Banner", nullptr)->AddComponent<Animator>();
        banner->controller = c;
        return banner;
    }
    // Steps frame by frame until done holds, at most 600 frames by default, so a stuck phase fails
    // the test instead of hanging it. The condition is tested before each frame and once more at
    // the end, so it must have no side effects. ASSERT_TRUE leaves only this helper; the calling
    // test runs on with the failure recorded.
    void Until(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    // A phase becomes the current one before it has finished entering, so both are asked for.
    // Tests that want the time in between wait for GetCurrentPhase alone.
    void UntilEntered(LevelPhase* phase) {
        Until([&] { return controller->GetCurrentPhase() == phase && phase->HasEnteredPhase; });
    }
    // A drag of the pointer by dy thousandths of the screen's height over a few frames, pressed first
    // and released after (the screen is the shared test window's when one is open).
    void Swipe(float dy) {
        const float scale = static_cast<float>(Screen::height()) / 1000.0f;
        down = true;
        Frames(1);
        for (int i = 0; i < 4; ++i) {
            // Moves are relative and the pointer stays where the last swipe left it: on a screen
            // 1000 high, Swipe(-300) goes from 800 to 500 in four steps of 75, and Swipe(260) then
            // goes on to 760.
            pointer.y += dy * scale / 4;
            Frames(1);
        }
        up = true;
        Frames(1);
    }
    // Through the wash (down and back up) until the unfold phase has entered.
    void WashToUnfold() {
        UntilEntered(wash);
        Swipe(-300);
        // Less than the way down is enough: once the shirt is above TopEndY the phase takes it the
        // rest of the way by itself.
        Swipe(260);
        UntilEntered(unfold);
    }
    float HolderY() { return controller->TShirtHolder->transform()->position().y; }
    TShirtController* Shirt() { return controller->TShirtController.Get(); }

    int bandCount = 2;
    AquariumInventoryItem basinItem;
    AquariumTemplate basinTemplate;
    Tutorial* tutorial = nullptr;
    ProgressBar* bar = nullptr;
    WashPhase* wash = nullptr;
    MoveTool* move = nullptr;
    UnfoldPhase* unfold = nullptr;
    SelfiePhase* selfie = nullptr;
    SelfieTool* tool = nullptr;
    bool down = false, up = false, tap = false;
    Vec3 pointer{500, 800, 0};
    CountingSound splash, waves, drip, untie, confetti, confettiSecond, shutter;
    CountingHaptics haptics;
};
}  // namespace

TEST_F(FinishPhasesTest, WashActsOnceOnTheWayDownAndEndsOnlyOnceBackUpAtTheStartingHeight) {
    BuildLevel();
    UntilEntered(wash);
    ASSERT_TRUE(wash->AquariumController);
    EXPECT_EQ(wash->AquariumController->AquariumInventoryItem, &basinItem);
    EXPECT_TRUE(tutorial->SwipeDownAnimator->gameObject()->activeSelf());
    // Taken before the first swipe, to compare with the height at the very end of the wash.
    const float start = controller->StartingTShirtPosition.y;
    // Halfway down and back up: not yet in far enough for anything.
    Swipe(-125);
    // The two short swipes cancel out, so the full swipe that follows starts from the original
    // height.
    Swipe(125);
    EXPECT_FALSE(wash->HasAppliedOverlay || wash->HasTriggeredEnd);
    // All the way down (twice): the overlay, the fill and the splash once.
    Swipe(-300);
    EXPECT_TRUE(move->HasReachedEnd());
    EXPECT_FLOAT_EQ(HolderY(), -1.5f);
    EXPECT_TRUE(wash->HasAppliedOverlay);
    EXPECT_FALSE(tutorial->SwipeDownAnimator->gameObject()->activeSelf());
    // A short way up and down again brings the shirt to the bottom a second time, which must not
    // repeat the splash.
    Swipe(100);
    Swipe(-300);
    // Time for the 0.1 s splash to end, the waves to follow and the 0.2 s fill to reach 1.
    Frames(20);
    EXPECT_EQ(splash.plays, 1);
    EXPECT_EQ(waves.plays, 1) << "the waves follow the splash sound";
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 1.0f);
    EXPECT_FALSE(wash->HasTriggeredEnd);
    EXPECT_FALSE(haptics.on);
    // Back up past TopEndY: the tool stops, the shirt goes back to exactly where it started and drips.
    Swipe(260);
    EXPECT_TRUE(wash->HasTriggeredEnd);
    EXPECT_TRUE(haptics.on);
    EXPECT_FLOAT_EQ(haptics.delay, 200);
    EXPECT_EQ(drip.plays, 1);
    EXPECT_FALSE(move->gameObject()->activeSelf());
    // The automove takes 0.2 s, and the shirt is back in place while the wash is still the current
    // phase.
    Frames(15);
    EXPECT_FLOAT_EQ(HolderY(), start);
    EXPECT_EQ(controller->GetCurrentPhase(), wash);
    UntilEntered(unfold);
    EXPECT_FALSE(haptics.on);
    EXPECT_EQ(haptics.starts, 1);
    EXPECT_FALSE(Shirt()->WashDrip) << "the test shirt has no drip";
    // The interstitial was asked for, between its breadcrumbs.
    bool asked = false;
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile))
        asked = asked || (j["call"] == "interstitial" && j["placement"] == "postPaint");
    EXPECT_TRUE(asked);
    std::vector<std::string> crumbs;
    // Other code may write breadcrumbs too, so only those that begin with the wash phase's prefix
    // are kept, in file order. The comparison below then checks their number as well as their
    // order.
    for (const Json& j : ReadLines(LocalAdsSdk::BreadcrumbsFile))
        if (j["breadcrumb"].get<std::string>().rfind("ZQ::WashPhase", 0) == 0) crumbs.push_back(j["breadcrumb"]);
    EXPECT_EQ(crumbs, (std::vector<std::string>{"ZQ::WashPhase::Interstitial::Start", "ZQ::WashPhase::Interstitial::End"}));
}

// Restarts the level in the middle of the drip, so the wash never reaches its ordinary end. The
// haptics have to be stopped on this way out as well, or the device would go on pulsing into the
// restarted level.
TEST_F(FinishPhasesTest, LeavingTheWashWhileItDripsStopsThePulse) {
    BuildLevel();
    UntilEntered(wash);
    Swipe(-300);
    Swipe(260);
    ASSERT_TRUE(haptics.on);
    controller->RestartLevel();
    Frames(2);
    EXPECT_FALSE(haptics.on);
    // Either is accepted: the basin gone from its holder, or the phase no longer pointing to one.
    EXPECT_TRUE(wash->AquariumHolder->transform()->children().empty() || !wash->AquariumController);
}

TEST_F(FinishPhasesTest, AStoredBasinTheGameNoLongerHasWashesInTheDefaultOneAndSaysSoOnce) {
    AquariumInventoryItem defaultItem;
    // Shares its Build with the test basin, so only the address of the template tells which of the
    // two was found.
    AquariumTemplate defaultBasin{"basin_default", &defaultItem, basinTemplate.Build};
    AquariumCollection collection{{&basinTemplate, &defaultBasin}};
    wireInventory = [&](TovanInventory& inv) {
        inv.AquariumsCollection = &collection;
        inv.DefaultAquarium = &defaultItem;
    };
    BuildLevel();
    // BuildLevel sets a function that always answers with the test basin. Clearing it makes the
    // lookup go through the stored id and the inventory.
    wash->SelectedAquarium = nullptr;
    // An id that matches no basin and holds a newline and quotes. It must still be stored
    // unchanged after both lookups: washing in the default basin doesn't overwrite the choice.
    Prefs::SetString(TovanInventory::KeySelectedAquarium, "aquarium_gone\n\"x\"");
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous one is put back before the test ends.
    // Only the two lookups run in between, which keeps other messages out of the count.
    auto previous = Debug::SetSink([&](LogType, const std::string& m, const Object*) { lines.push_back(m); });
    const AquariumTemplate* first = wash->FindSelectedAquarium();
    // Looked up a second time to show that the same basin comes back without a second message.
    const AquariumTemplate* second = wash->FindSelectedAquarium();
    Debug::SetSink(previous);
    EXPECT_EQ(first, &defaultBasin);
    EXPECT_EQ(second, &defaultBasin);
    EXPECT_EQ(Prefs::GetString(TovanInventory::KeySelectedAquarium), "aquarium_gone\n\"x\"");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("bazence"), std::string::npos);
}

TEST_F(FinishPhasesTest, OneTapUntiesEveryBandAndOpensTheShirtLaterTapsDoNothing) {
    BuildLevel();
    UntilEntered(wash);
    Swipe(-300);
    Swipe(260);
    // Waits only until the phase is current, not until it has entered, which leaves a moment for
    // the early tap.
    Until([&] { return controller->GetCurrentPhase() == unfold; });
    // A tap while the phase is still coming in is ignored.
    tap = true;
    Frames(1);
    EXPECT_FALSE(unfold->HasTriggeredEnd);
    UntilEntered(unfold);
    EXPECT_TRUE(tutorial->RubberBandsAnimator->gameObject()->activeSelf());
    tap = true;
    Frames(1);
    ASSERT_TRUE(unfold->HasTriggeredEnd);
    EXPECT_EQ(untie.plays, 1);
    EXPECT_FALSE(tutorial->RubberBandsAnimator->gameObject()->activeSelf());
    EXPECT_EQ(Shirt()->RubberBandsHolder->transform()->parent(), unfold->transform());
    for (Animator* band : Shirt()->RubberBandsAnimators) EXPECT_EQ(band->currentStateName(), "Untie");
    EXPECT_FALSE(unfold->EndLevelConfetti->activeSelf()) << "the confetti waits for the bands";
    tap = true;
    Frames(1);
    EXPECT_EQ(untie.plays, 1);
    Until([&] { return unfold->EndLevelConfetti->activeSelf(); });
    // When the confetti shows, the shirt has already been opened: Progress has gone from 1 to 0
    // and IsTighten from true to false.
    Animator* animator = Shirt()->TShirtAnimator;
    EXPECT_FLOAT_EQ(animator->GetFloat("Progress"), 0);
    EXPECT_FALSE(animator->GetBool("IsTighten"));
    // These frames have to outlast the 0.1 s ConfettiSecondDelay, or the second sound would not
    // have played yet.
    Frames(12);
    EXPECT_EQ(confetti.plays, 1);
    EXPECT_EQ(confettiSecond.plays, 1);
    UntilEntered(selfie);
}

TEST_F(FinishPhasesTest, AShirtWithoutBandsOpensAtOnce) {
    // Set before BuildLevel, since the shirt copies the number when it is built. With no bands
    // there is no untying to wait for, so the confetti shows in the same frame as the tap.
    bandCount = 0;
    BuildLevel();
    WashToUnfold();
    tap = true;
    Frames(1);
    EXPECT_TRUE(unfold->EndLevelConfetti->activeSelf());
    EXPECT_FALSE(Shirt()->TShirtAnimator->GetBool("IsTighten"));
}

TEST_F(FinishPhasesTest, TheSelfieWaitsForTheBannerTakesOneTapAndSendsHerBack) {
    BuildLevel();
    controller->RateUsDialogLevel = 1;
    WashToUnfold();
    tap = true;
    Frames(1);
    // The banner plays while the selfie phase is still entering, so this waits for the current
    // phase only; UntilEntered would come back after the banner.
    Until([&] { return controller->GetCurrentPhase() == selfie; });
    GirlController* girl = controller->GirlController.Get();
    ASSERT_TRUE(girl);
    Until([&] { return selfie->LevelEndAnimator->gameObject()->activeSelf(); });
    EXPECT_EQ(girl->transform()->position(), Vec3(4, 0, 2)) << "in the photo booth";
    EXPECT_EQ(girl->WornOutfit, Shirt()->OutfitInventoryItem);
    // Taps while the banner plays are ignored; then the rate-us prompt (level 1 is the configured one).
    tap = true;
    Frames(1);
    EXPECT_FALSE(selfie->HasTriggeredEnd);
    UntilEntered(selfie);
    bool rated = false;
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile)) rated = rated || j["call"] == "rate_us";
    EXPECT_TRUE(rated);
    // The tapping hand shows, held still (no shirt on the table to follow), until the tap.
    EXPECT_TRUE(tutorial->RubberBandsAnimator->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->Target, nullptr);
    tap = true;
    Frames(1);
    EXPECT_TRUE(selfie->HasTriggeredEnd);
    EXPECT_FALSE(tutorial->RubberBandsAnimator->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->Target, controller->TShirtHolder->transform()) << "the next level's hints follow the shirt again";
    EXPECT_EQ(girl->Pose, GirlPose::Selfie);
    // A second tap after the end has been triggered; the single shutter sound below shows that it
    // was ignored.
    tap = true;
    Frames(1);
    EXPECT_EQ(shutter.plays, 1);
    UntilEntered(phases[1]);
    EXPECT_EQ(tool->Stars, 3);
    EXPECT_FLOAT_EQ(tool->Colors, 1);
    EXPECT_EQ(girl->transform()->localPosition, Vec3(0.0f)) << "back at her place";
    EXPECT_FALSE(selfie->LevelEndAnimator->gameObject()->activeSelf());
}

TEST_F(FinishPhasesTest, RateUsOnlyOnItsLevel) {
    BuildLevel();
    controller->RateUsDialogLevel = 2;
    WashToUnfold();
    tap = true;
    Frames(1);
    UntilEntered(selfie);
    // The file isn't empty here, since the wash has already asked for its interstitial, so the
    // loop does have entries to check.
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile)) EXPECT_NE(j["call"], "rate_us");
}

namespace {
class SelfieCaptureTest : public GlTest {};
}  // namespace

TEST_F(SelfieCaptureTest, TheSelfieIsAPictureOfItsSizeWithTheSceneInIt) {
    auto* camera = Make<Camera>("SelfieCamera");
    camera->transform()->localPosition = Vec3(0, 0, -5);
    camera->backgroundColor = Color(0, 0, 1, 1);
    // The camera is switched off and the picture still has to come out, so the capture can't
    // depend on the camera drawing in the normal frame.
    camera->SetEnabled(false);
    auto* quad = Make<MeshRenderer>("Quad");
    quad->mesh = Mesh::Quad(3, 3);
    quad->SetSharedMaterial(MeshRenderer::LitMaterial(Color(1, 0.2f, 0.2f, 1)));
    auto* tool = Make<SelfieTool>("SelfieTool");
    // Adds another Screenshot to the tool's object at each call. The finished texture has the size
    // of the rectangle, not of the capture: 48 by 64 cut to Rect(4, 8, 40, 48) gives 40 by 48,
    // with 4 pixels left off at each side and 8 at top and bottom.
    auto shot = [&](int w, int h, Rect r) {
        auto* s = tool->gameObject()->AddComponent<Screenshot>();
        s->ScreenshotCamera = camera;
        s->CaptureWidth = w;
        s->CaptureHeight = h;
        s->RenderRect = r;
        return s;
    };
    tool->Screenshot = shot(48, 64, Rect(4, 8, 40, 48));
    tool->SmallScreenshot = shot(24, 32, Rect(2, 4, 20, 24));
    tool->MinLikes = 10;
    // The upper bound is exclusive, so a range of 10 to 11 can only give 10 and the random number
    // of likes becomes predictable.
    tool->MaxLikes = 11;
    RoutineHandle run = tool->StartRoutine(tool->TakeSelfie());
    // The selfie is taken over several frames; the limit of 10 turns a routine that never ends
    // into a failure at the next line.
    for (int i = 0; i < 10 && run.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(run.IsRunning());
    ASSERT_TRUE(tool->Selfie);
    EXPECT_EQ(tool->Selfie->texture, tool->Screenshot->ScreenshotTexture);
    const Texture2D& big = *tool->Screenshot->ScreenshotTexture;
    const Texture2D& small = *tool->SmallScreenshot->ScreenshotTexture;
    EXPECT_EQ(big.Width(), 40);
    EXPECT_EQ(big.Height(), 48);
    EXPECT_EQ(small.Width(), 20);
    EXPECT_EQ(small.Height(), 24);
    // The quad in the middle, the background around it: a picture, not a blank texture.
    for (const Texture2D* t : {&big, &small}) {
        // The lighting may change the shade of the quad, so its colour is only held to rough
        // bounds, while the background is cleared to plain blue and compared exactly.
        const Color middle = t->GetPixel(t->Width() / 2, t->Height() / 2), corner = t->GetPixel(0, 0);
        EXPECT_GT(middle.r, 0.5f);
        EXPECT_LT(middle.b, 0.4f);
        EXPECT_EQ(corner, Color(0, 0, 1, 1));
    }
    EXPECT_EQ(tool->Likes, 10);
    EXPECT_EQ(tool->Stars, 3) << "no level asks for colours";
}

TEST(BasinTemplatesTest, EveryBasinOfTheDataHasATemplate) {
    TemplateRegistry registry = TemplateRegistry::StandIns();
    // The ids are written out by hand, so a basin added to the data is covered only once it is
    // added here too.
    for (const char* id : {"basin_tin", "basin_wood", "basin_marble"}) {
        const Template<AquariumController>* build = registry.FindBasin(id);
        ASSERT_TRUE(build) << id;
        // Finding an entry isn't enough: the function it holds could be empty, and calling an
        // empty one would throw.
        EXPECT_TRUE(static_cast<bool>(*build)) << id;
    }
}
