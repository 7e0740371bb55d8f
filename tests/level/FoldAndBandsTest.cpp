// The gesture tools and the fold and band phases on a small level scene: a test shirt with an animator,
// a fold and a template of bands; scripted pointers for the tools; and the pictures of --shots.
#include "LevelScene.h"
#include "catalogue/BandColorData.h"
#include "catalogue/BandInventoryItem.h"
#include "platform/render/Renderer.h"
#include "devtools/PhaseShots.h"
#include "level/FoldPhase.h"
#include "level/TieRubberBandsPhase.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "shirt/model/Fold.h"
#include "support/GlTest.h"
#include "shirt/tools/FoldTool.h"
#include "shirt/tools/MoveTool.h"
#include "shirt/tools/RubberBandsTool.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"

namespace {
// Tighten is the one trigger with a transition, and the state it leads to is never left. The other
// parameters move no state, but they can be set and read back, as the band test does with
// IsTighten. The short clip keeps the waiting short.
std::shared_ptr<AnimatorController> ShirtAnimatorController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Progress");
    c->AddTrigger("Tighten");
    c->AddBool("IsTighten");
    c->AddTrigger("Wobble");
    c->AddState("Flat", std::make_shared<AnimationClip>("Flat", 1.0f, true));
    c->AddState("Tighten", std::make_shared<AnimationClip>("Tighten", 0.2f));
    c->AddTransition("Flat", "Tighten").When("Tighten");
    return c;
}

// Tighten can be reached only by way of Tie, so a band has to be tied before it tightens. Untie is
// declared but leads nowhere in this graph.
std::shared_ptr<AnimatorController> BandAnimatorController() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* t : {"Tie", "Tighten", "Untie"}) c->AddTrigger(t);
    c->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
    c->AddState("Tie", std::make_shared<AnimationClip>("Tie", 0.2f));
    c->AddState("Tighten", std::make_shared<AnimationClip>("Tighten", 0.1f));
    c->AddTransition("Idle", "Tie").When("Tie");
    c->AddTransition("Tie", "Tighten").When("Tighten");
    return c;
}

// A scripted pointer: pressed and released in the frames the test says, at a position it moves.
struct Pointer {
    // A test sets one of these to true for a single press or release, and the tool's reading
    // clears it again.
    bool down = false, up = false;
    Vec3 at{0.0f};
    // std::exchange hands out the flag and clears it in one step, so each press is seen once even
    // if the tool asks every frame. Tools sharing a pointer also share its flags: the first to ask
    // takes the event. The lambdas keep this Pointer's address, so it must stay in place while the
    // tool is in use.
    void Wire(BaseTool& tool) {
        tool.MouseDown = [this](bool) { return std::exchange(down, false); };
        tool.MouseUp = [this](bool) { return std::exchange(up, false); };
        tool.MousePosition = [this] { return at; };
    }
};

// BuildLevel wires the real fold and band phases between two scripted ones and leaves the first,
// so each test starts with the fold phase on its way in. Tests then move `pointer` or set the fold
// directly, and wait with Until or UntilEntered.
class FoldAndBandsTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        std::string error;
        EnsureTestGlContext(&error);  // the bands' materials build their shader (the test runs without)
        // The function is kept and called later, when a shirt is loaded. A test can still replace
        // it, or change bandCount, before it calls BuildLevel.
        shirt.Build = [this](Transform* parent) {
            GameObject* root = GameObject::Create("Shirt", parent);
            auto* animator = root->AddComponent<Animator>();
            animator->controller = ShirtAnimatorController();
            auto* fold = root->AddComponent<Fold>();
            fold->Animator = animator;
            auto* controller = root->AddComponent<TShirtController>();
            controller->TShirtAnimator = animator;
            controller->Fold = fold;
            // Copied when the shirt is built, so the template below holds a plain number and does
            // not reach back into the fixture.
            const int count = bandCount;
            // The template must hand back a Behaviour, so the group gets an empty Marker. Each
            // band has its own animator, to be tied separately, and its own renderer, whose colour
            // can be read.
            controller->RubberBandsTemplate = [count](Transform* p) -> Behaviour* {
                GameObject* group = GameObject::Create("Bands", p);
                for (int i = 0; i < count; ++i) {
                    GameObject* band = GameObject::Create("Band", group->transform());
                    band->AddComponent<Animator>()->controller = BandAnimatorController();
                    band->AddComponent<MeshRenderer>()->mesh = Mesh::Cube();
                }
                return group->AddComponent<Marker>();
            };
            return controller;
        };
    }
    class Marker : public Behaviour {};

    // Customer, fold, bands and a last phase; the real phases wired like the game's scene.
    void BuildLevel() {
        MakeCatalogue({3});
        configure = [this] {
            ConstructionScope scope(world());
            tutorial = Tutorial::Create();
            bar = ProgressBar::Create(tutorial->transform(), "Bar", {0.5f, 0}, {0, 100}, {400, 60}, Color::White());
            Transform* root = controller->transform();
            foldPhase = world().CreateObject("FoldPhase", root)->AddComponent<FoldPhase>();
            foldTool = world().CreateObject("FoldTool", foldPhase->transform())->AddComponent<FoldTool>();
            // Asks the controller on each call, because no shirt exists while the scene is wired
            // and the one loaded later must be found.
            foldTool->CurrentShirt = [this] { return controller->TShirtController.Get(); };
            foldPhase->FoldTool = foldTool;
            foldPhase->Tutorial = tutorial;
            foldPhase->ProgressBar = bar;
            bandsPhase = world().CreateObject("BandsPhase", root)->AddComponent<TieRubberBandsPhase>();
            bandsTool = world().CreateObject("Tool", bandsPhase->transform())->AddComponent<RubberBandsTool>();
            bandsTool->CurrentShirt = foldTool->CurrentShirt;
            // The tool and both phases share one bar, so what the fold phase leaves on it has to
            // be reset before the bands count on it.
            bandsTool->Progress = bar;
            bandsTool->HapticPlay = [this] { ++haptics; };
            // The tool ends its phase through this call, and a second call would show up as
            // another entry of the last phase.
            bandsTool->TriggerNextPhase = [this] { bandsPhase->Finish(); };
            bandsPhase->RubberBandsTool = bandsTool;
            bandsPhase->Tutorial = tutorial;
            bandsPhase->ProgressBar = bar;
            bandsPhase->RubberBandsHolder = world().CreateObject("Holder", bandsPhase->transform());
            // An old child, there so that a test can see the holder being emptied when new bands
            // arrive.
            world().CreateObject("Leftover", bandsPhase->RubberBandsHolder->transform());
            // Replaces the list made by the build. The scripted phase at the end counts its
            // entries, which shows whether the band phase handed over exactly once.
            controller->Phases = {phases[0], foldPhase, bandsPhase, phases[1]};
            // The first phase brings the shirt, as the customer's does.
            phases[0]->OnEntered = [this](TestPhase&) {
                controller->LoadNewTShirtModel(controller->CurrentLevel->Model);
            };
        };
        Build(2, 1);
        // Added before the first frame is stepped, so the first phase's entry is caught as well.
        if (withShots) {
            shots = world().CreateObject("Shots", nullptr)->AddComponent<PhaseShots>();
            shots->Folder = (DataDir() / "shots").string();
            // Records the file name instead of writing a picture. A shot taken before its phase
            // has entered gets a suffix and so cannot match the expected names.
            shots->Write = [this](const std::string& path, std::string*) {
                LevelPhase* p = controller->GetCurrentPhase();
                shotNames.push_back(std::filesystem::path(path).filename().string() +
                                    (p->HasEnteredPhase ? "" : " (not entered)"));
                return true;
            };
        }
        // Both tools read the same pointer.
        pointer.Wire(*foldTool);
        pointer.Wire(*bandsTool);
        Frames(1);
        UntilEntered(phases[0]);
        // The customer phase does not end by itself here, so it is pushed on once it has entered
        // and brought the shirt.
        controller->TriggerNextPhase(false, true);
    }
    // Steps at most `frames` frames and then fails if the condition still does not hold. The
    // failed ASSERT leaves only this helper; the calling test goes on.
    void Until(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    // Both conditions are needed, because a phase is already current while it is still coming in.
    void UntilEntered(LevelPhase* phase) {
        Until([&] { return controller->GetCurrentPhase() == phase && phase->HasEnteredPhase; });
    }
    // Null until the first phase has entered and loaded a shirt.
    TShirtController* Shirt() { return controller->TShirtController.Get(); }

    int bandCount = 3;
    bool withShots = false;
    PhaseShots* shots = nullptr;
    std::vector<std::string> shotNames;
    int haptics = 0;
    Pointer pointer;
    Tutorial* tutorial = nullptr;
    ProgressBar* bar = nullptr;
    FoldPhase* foldPhase = nullptr;
    FoldTool* foldTool = nullptr;
    TieRubberBandsPhase* bandsPhase = nullptr;
    RubberBandsTool* bandsTool = nullptr;
};
}  // namespace

TEST_F(FoldAndBandsTest, FoldToolFoldsByTheLengthDraggedAndNeverBack) {
    BuildLevel();
    UntilEntered(foldPhase);
    Fold* fold = Shirt()->Fold;
    // A full fold takes a path of two screen heights, so dragging half a height adds 0.25.
    foldTool->FoldDistance = 2.0f;
    foldPhase->AutomoveTriggerPercent = 0.9f;
    // Back and forth over the same spot, 0.5 screen heights each way (dx in thousandths of the height).
    const float h = static_cast<float>(Screen::height()) / 1000;
    // Moves the pointer in equal steps with a frame after each, so the tool sees the path and not
    // just its end points.
    auto drag = [&](float dx, int steps) {
        for (int i = 0; i < steps; ++i) {
            pointer.at.x += dx * h / steps;
            Frames(1);
        }
    };
    pointer.at = {300 * h, 400 * h, 0};
    pointer.down = true;
    Frames(1);
    EXPECT_TRUE(foldTool->IsDragging);
    drag(500, 5);
    drag(-500, 5);
    // Half a height out and half back make one whole height of path: 1.0 / 2.0 = 0.5. Counting
    // direction would have given 0.
    EXPECT_NEAR(fold->GetFold(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), fold->GetFold());
    EXPECT_FALSE(tutorial->FoldAnimator->gameObject()->activeSelf()) << "the hint goes once the player folds";
    // A release and a new press elsewhere go on from there; the jump to the new spot does not count.
    pointer.up = true;
    Frames(1);
    // The pointer moves while it is up, which must add nothing.
    drag(300, 3);
    EXPECT_NEAR(fold->GetFold(), 0.5f, 1e-4f);
    pointer.at = {900 * h, 100 * h, 0};
    pointer.down = true;
    Frames(1);
    drag(-600, 6);
    // The new stroke of 0.6 heights adds 0.3 to the 0.5 from before.
    EXPECT_NEAR(fold->GetFold(), 0.8f, 1e-4f);
    // Past the trigger: the tool is off at once and the rest folds by itself, the bar following.
    drag(-250, 1);
    // The last 0.25 heights added 0.125, which makes 0.925 and passes the trigger at 0.9.
    EXPECT_TRUE(foldPhase->HasTriggeredEnd);
    EXPECT_FALSE(foldTool->gameObject()->activeSelf());
    drag(-500, 1);
    Frames(3);
    // The fold has gone beyond 0.925 by itself, yet is below 1. Had the extra half height still
    // counted, it would have added 0.25 and filled the fold at once.
    EXPECT_GT(fold->GetFold(), 0.925f);
    EXPECT_LT(fold->GetFold(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), fold->GetFold());
    UntilEntered(bandsPhase);
    EXPECT_FLOAT_EQ(fold->GetFold(), 1.0f);
    EXPECT_FALSE(bar->ProgressHolder->activeSelf() && bar->GetCurrentFill() > 0) << "reset for the bands";
    EXPECT_EQ(foldPhase->HasTriggeredEnd, true);  // started once
}

TEST_F(FoldAndBandsTest, WithoutAFoldTheFoldToolDoesNothing) {
    // This shirt has a controller but no fold, animator or band template. It must be set before
    // BuildLevel, which loads the shirt.
    shirt.Build = [](Transform* parent) { return GameObject::Create("Plain", parent)->AddComponent<TShirtController>(); };
    BuildLevel();
    UntilEntered(foldPhase);
    pointer.down = true;
    Frames(1);
    EXPECT_FALSE(foldTool->IsDragging);
}

TEST_F(FoldAndBandsTest, BandsWaitAtThePhaseAreTiedOnePerTapAndGoOnWithTheShirt) {
    BuildLevel();
    // The shirt comes when the first phase enters, so it is not taken for granted here.
    Until([&] { return Shirt() != nullptr; });
    // Spawned while the band phase waits: its bands already stand under the phase (the holder's old
    // children went on creation).
    ASSERT_EQ(Shirt()->RubberBandsAnimators.size(), 3u);
    EXPECT_EQ(Shirt()->RubberBandsHolder->transform()->parent(), bandsPhase->RubberBandsHolder->transform());
    EXPECT_EQ(Shirt()->RubberBandsHolder->transform()->localPosition, Vec3(0.0f));
    Frames(1);
    // The one child left is the parent of the new bands; "Leftover" is gone.
    EXPECT_EQ(bandsPhase->RubberBandsHolder->transform()->children().size(), 1u);
    UntilEntered(foldPhase);
    // Folds the shirt completely without a gesture, which lets the fold phase finish.
    Shirt()->Fold->SetFold(1);
    UntilEntered(bandsPhase);

    // Short enough for the bar to settle within the frames stepped before each reading.
    bar->AnimatedFillDuration = 0.1f;
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        // A tap counts on release, so no press is needed to tie a band.
        pointer.up = true;
        // The wait after the third tap is shorter, so that the fourth tap still falls before the
        // phase has ended.
        Frames(i < 2 ? 15 : 8);
        fills.push_back(bar->GetCurrentFill());
    }
    EXPECT_NEAR(fills[0], 1 / 3.0f, 1e-4f);
    EXPECT_NEAR(fills[1], 2 / 3.0f, 1e-4f);
    EXPECT_NEAR(fills[2], 1.0f, 1e-4f);
    EXPECT_FALSE(tutorial->RubberBandsAnimator->gameObject()->activeSelf());
    EXPECT_EQ(haptics, 3);
    // A fourth fast tap while the last band plays ties nothing and does not start the end again.
    pointer.up = true;
    Frames(1);
    // Three bands leave this at 3, and the extra tap must not carry it past the last band.
    EXPECT_EQ(bandsTool->LastTiedRubberBandIndex, 3);
    EXPECT_EQ(haptics, 3);
    UntilEntered(phases[1]);
    EXPECT_TRUE(Shirt()->TShirtAnimator->GetBool("IsTighten"));
    // The bands have moved from the phase's holder to the shirt itself, so they stay with it in
    // the phases that follow.
    EXPECT_EQ(Shirt()->RubberBandsHolder->transform()->parent(), Shirt()->transform());
    // A second end of the band phase would have counted another entry here.
    EXPECT_EQ(phases[1]->Enters, 1);
}

TEST_F(FoldAndBandsTest, BandsTakeTheColourSelectedAsTheBandPhaseBeginsToComeIn) {
    // Each colour entry points at its inventory item, and that is how the selected item leads to a
    // colour.
    BandInventoryItem red{"bands_red", {}}, blue{"bands_blue", {}};
    BandColorData redColor{Color::FromHex(0xff0000), &red}, blueColor{Color::FromHex(0x0000ff), &blue};
    BandColorDataCollection colours{{&redColor, &blueColor}};
    // Must be set before BuildLevel, which builds the inventory.
    wireInventory = [&](TovanInventory& inventory) { inventory.BandColorsCollection = &colours; };
    BuildLevel();
    inventory->SetSelectedBands(&red);
    UntilEntered(foldPhase);
    Shirt()->Fold->SetFold(1);
    // Waits only until the phase's object is switched on, which is earlier than HasEnteredPhase.
    // The colour is already taken by then, so the switch to blue falls in the gap between the two.
    Until([&] { return bandsPhase->gameObject()->activeSelf(); });
    inventory->SetSelectedBands(&blue);  // too late for this shirt
    UntilEntered(bandsPhase);
    // Read from the renderers, so this checks the colour the bands are drawn with and not just the
    // stored choice.
    std::vector<Renderer*> bands = Shirt()->RubberBandsHolder->GetComponentsInChildren<Renderer>();
    ASSERT_EQ(bands.size(), 3u);
    for (Renderer* band : bands)
        EXPECT_EQ(band->material()->GetColor("_Color"), Color::FromHex(0xff0000));
}

TEST_F(FoldAndBandsTest, AShirtWithoutBandsFinishesTheBandPhaseAtOnce) {
    // Set before BuildLevel so that the shirt's template makes an empty group. With nothing to
    // tap, waiting for a tap would hold the player here forever.
    bandCount = 0;
    BuildLevel();
    UntilEntered(foldPhase);
    Shirt()->Fold->SetFold(1);
    UntilEntered(bandsPhase);
    // The limit of 3 frames is the point of the check; the usual 600 would hide a delay.
    Until([&] { return controller->GetCurrentPhase() == phases[1]; }, 3);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0.0f);  // reset on the way out
}

TEST_F(FoldAndBandsTest, ShotsAreTakenAsEachPhaseEntersAndBeforeItEnds) {
    withShots = true;
    BuildLevel();
    UntilEntered(foldPhase);
    Shirt()->Fold->SetFold(1);
    UntilEntered(bandsPhase);
    for (int i = 0; i < 3; ++i) {
        pointer.up = true;
        // Leaves each band time to play before the next tap.
        Frames(30);
    }
    UntilEntered(phases[1]);
    // The folder is made even though Write is replaced and puts no file in it.
    EXPECT_TRUE(std::filesystem::is_directory(DataDir() / "shots"));
    // The running number goes on across phases. Each phase that is left gives an "in" and an
    // "out"; the last has only its "in", because the test stops there.
    EXPECT_EQ(shotNames, (std::vector<std::string>{"0-00-TestPhase-in.png", "0-01-TestPhase-out.png",
                                                   "0-02-FoldPhase-in.png", "0-03-FoldPhase-out.png",
                                                   "0-04-TieRubberBandsPhase-in.png",
                                                   "0-05-TieRubberBandsPhase-out.png", "0-06-TestPhase-in.png"}));
    EXPECT_EQ(shots->Written.size(), shotNames.size());
    // The second number is padded to two digits, which keeps the names in order when sorted as
    // text.
    EXPECT_EQ(PhaseShots::FileName(3, 4, "FoldPhase", true), "3-04-FoldPhase-in.png");
}

TEST(MoveToolTest, DragsTheHolderDownToTheEndAndBackUp) {
    World world;
    // A world of its own, without the level scene, because the tool needs only a holder, a start
    // position and a pointer.
    world.SetFixedStep(1 / 60.0f);
    GameObject* holder = world.CreateObject("Holder", nullptr);
    auto* tool = world.CreateObject("Move", nullptr)->AddComponent<MoveTool>();
    Pointer pointer;
    pointer.Wire(*tool);
    tool->TShirtHolder = holder;
    // The holder travels from y = 2 down to EndY = -2, four units in all, over a drag of a quarter
    // of the screen height. One quarter of that way is therefore one unit.
    tool->StartingTShirtPosition = [] { return Vec3(1, 2, 3); };
    tool->EndY = -2;
    tool->TopEndY = 1;
    tool->MoveDistance = 0.25f;
    // The pointer at a height given in quarters of the whole way down (0.25 screen heights each).
    const float h = static_cast<float>(Screen::height());
    // Places the pointer, steps one frame and returns the holder's resulting height.
    auto moveTo = [&](float quarters) {
        pointer.at.y = quarters * 0.25f * 0.25f * h;
        world.StepFrames(1);
        return holder->transform()->position().y;
    };
    // Pressed at 12 quarters, which leaves room to move both up and down.
    pointer.at = {10, 12 * 0.0625f * h, 0};
    pointer.down = true;
    world.StepFrames(1);
    EXPECT_NEAR(moveTo(14), 2, 1e-4f);  // up beyond the start stays at the start
    EXPECT_FLOAT_EQ(tool->CurrentPosition01, 0);
    // Two quarters down from 14 give 2 - 2 = 0. The movement above the start was dropped and not
    // saved up; otherwise the holder would still be at 2.
    EXPECT_NEAR(moveTo(12), 0, 1e-4f);
    EXPECT_FALSE(tool->HasReachedEnd());
    EXPECT_FLOAT_EQ(moveTo(3), -2);  // past the end stays at the end
    EXPECT_TRUE(tool->HasReachedEnd());
    EXPECT_FALSE(tool->HasReachedStartingBack());
    // The overshoot at the bottom is dropped too: going from 3 to 5 raises the holder two units at
    // once, from -2 to 0. That is still below TopEndY, so the way back has not counted yet.
    EXPECT_NEAR(moveTo(5), 0, 1e-4f);
    EXPECT_FALSE(tool->HasReachedStartingBack());
    // Another 1.01 quarters lift it to 1.01, hence the wider tolerance.
    EXPECT_NEAR(moveTo(6.01f), 1, 0.02f);  // just past TopEndY
    EXPECT_TRUE(tool->HasReachedStartingBack());
    pointer.up = true;
    world.StepFrames(1);
    EXPECT_FALSE(tool->IsDragging);
    tool->Reset();
    // Both marks outlast the release, so Reset has to clear them before the tool is used again.
    EXPECT_FALSE(tool->HasReachedEnd() || tool->HasReachedStartingBack());
    EXPECT_FLOAT_EQ(tool->CurrentPosition01, 0);
}
