// The customer's arrival: the customer templates (poses as clips, the idle loop, wearing a shirt), the
// request bubble, and the day-start and customer phases driven by the level controller.
#include <cmath>
#include <set>

#include "../localization/LogCapture.h"
#include "LevelScene.h"
#include "catalogue/PaintToolData.h"
#include "scenes/screens/CustomerScreens.h"
#include "art/models/CustomerTemplates.h"
#include "content/GameContent.h"
#include "device/ISoundPlay.h"
#include "level/ClientRequest.h"
#include "level/CustomerPhase.h"
#include "level/DayStartPhase.h"
#include "catalogue/DyeInventoryItem.h"
#include "ui/PlayerOptions.h"
#include "localization/GameLocalization.h"
#include "localization/LocalizationService.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/GlTest.h"

namespace {
// Counts the calls to Play and makes no noise. It never reports itself as playing, so each request
// to play is counted on its own.
struct CountingSound : ISoundPlay {
    int plays = 0;
    void Play() override { ++plays; }
    void Stop() override {}
    bool IsPlaying() const override { return false; }
};

// Searches depth first, starting with root itself, and returns the first match in child order, or
// null. Where a name occurs more than once, as "Hand" does on both arms, start from a narrower
// root. Most callers use the result unchecked, so a renamed body part crashes the test.
Transform* Find(Transform* root, const std::string& name) {
    if (root->gameObject()->name() == name) return root;
    for (Transform* c : root->children())
        if (Transform* t = Find(c, name)) return t;
    return nullptr;
}

// Adds customers, outfits and the two arrival phases to the level scene. Callbacks that the phases
// would use to reach the shop, the flash or the progress bars write into the lists at the end of
// the class, and the tests read those.
class CustomerTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        std::string error;
        // Rendering needs a GL context. Without one the skip leaves SetUp here and the test body
        // does not run.
        if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
        // Every key translates to itself except the day label, so a test can expect "Day 1"
        // without loading the real translations.
        Phrases::SetTranslator(
            [](const std::string& key) { return key == "day_w_placeholder" ? "Day {0}" : key; });
        // Answers null for "tank", tee for "tee" and longSleeve for any other cut, so several cuts
        // share one item here. Spawn reads this member at each call, so a test can replace it
        // before it spawns.
        outfits = [this](const std::string& cut) {
            return cut == "tank" ? nullptr : (cut == "tee" ? &tee : &longSleeve);
        };
        girl.Build = CustomerTemplates::Build(CustomerTemplates::Looks()[0], outfits);
        vipGirl.Build = CustomerTemplates::Build(CustomerTemplates::Looks()[5], outfits);
        shirt.Outfit = &tee;
    }

    // The customer screens with the game's translations, settled for two frames.
    CustomerScreens::Screens BuildCustomerScreens() {
        CustomerScreens::Screens screens;
        {
            // Localization is built before the screens, in the same scope, so the language service
            // is already there when their texts are made.
            ConstructionScope scope(world());
            Quillwerk::Localization::GameLocalization::Build(world());
            screens = CustomerScreens::Build(nullptr);
        }
        Frames(2);
        return screens;
    }
    // Build returns a factory and the second call runs it, with no parent, so the customer is
    // independent of the controller's GirlHolder.
    GirlController* Spawn(const CustomerTemplates::Look& look) {
        ConstructionScope scope(world());
        return CustomerTemplates::Build(look, outfits)(nullptr);
    }
    // The poses the customer takes over `frames`, each once in a row.
    std::vector<int> PosesOver(GirlController* g, int frames) {
        // Runs a frame before each reading, so the pose held before the call is not recorded
        // unless it lasts into the first frame. A pose that comes back later is listed again:
        // breathing, blink, breathing gives 101, 102, 101.
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            int pose = g->Animator->GetInteger(GirlController::PoseParameter);
            if (seen.empty() || seen.back() != pose) seen.push_back(pose);
        }
        return seen;
    }

    // A controller whose normal levels run the day start, the customer and one test phase.
    void BuildArrival(std::vector<int> days) {
        // Each number is the count of levels in one day: {2, 3} makes global levels 0 and 1 in the
        // first day and 2 to 4 in the second.
        MakeCatalogue(days);
        ownSeries.Days[0].DontShowDayUI = true;
        for (auto& level : levels) level->RequiredColors = {&red, &blue};
        // Stored now and run during Build, because it needs the controller, which does not exist
        // before then.
        configure = [this] {
            Transform* root = controller->transform();
            day = Make<DayStartPhase>("DayStartPhase", root);
            customer = Make<CustomerPhase>("CustomerPhase", root);
            for (const char* name :
                 {"GameplayUI", "MoneyUI", "ShopCollectionUI", "DayStartUI", "CustomerUI", "Start"})
                screens[name] = world().CreateObject(name, nullptr);
            // Both phases get the same objects, so what one phase shows or hides is what the other
            // finds.
            day->GameplayUI = customer->GameplayUI = screens["GameplayUI"];
            day->MoneyUI = customer->MoneyUI = screens["MoneyUI"];
            day->ShopCollectionUI = customer->ShopCollectionUI = screens["ShopCollectionUI"];
            day->CustomerUI = customer->CustomerUI = screens["CustomerUI"];
            day->DayStartUI = screens["DayStartUI"];
            day->GirlHolder = customer->GirlHolder = controller->GirlHolder;
            customer->StartGameButtonGO = screens["Start"];
            day->DayText = Make<UiText>("DayText");
            customer->LevelText = Make<UiText>("LevelText");
            customer->TapToStartText = Make<UiText>("TapToStart");
            customer->TapToStartTextDelay = 0.5f;
            request = Make<ClientRequest>("Bubble", screens["CustomerUI"]->transform());
            request->ColorImages = {Make<UiImage>("C0", request->transform()),
                                    Make<UiImage>("C1", request->transform())};
            customer->ClientRequest = request;
            // Only the argument is noted and no shop opens, so a test can check how often it was
            // asked for and whether for a new day.
            day->OpenShop = [this](bool startNewDay) { shopOpens.push_back(startNewDay); };
            customer->FlashInputBlocker = [this](float in, float stay, float out) {
                flashes.push_back({in, stay, out});
            };
            customer->StartLevelHaptic = [this] { ++haptics; };
            // The day progress bar fills for half a second; the unlock progression records its refreshes.
            auto bar = [this](int levelInDay, int dayIndex, int levelCount, bool animate) -> Routine {
                bars.push_back({levelInDay, dayIndex, levelCount, animate});
                co_await WaitSeconds(0.5f);
            };
            day->Screens.RefreshDayProgressBar = customer->Screens.RefreshDayProgressBar = bar;
            customer->RefreshProgression = [this](const LevelSeries& all, int last, bool animate) {
                EXPECT_EQ(&all, series);
                progressions.push_back({last, animate});
            };
            // Put in front of the test phase, so a level runs day start, customer, then phases[0].
            // The tests rely on phases[0] being the phase that follows the customer.
            controller->Phases.insert(controller->Phases.begin(), {day, customer});
            // The casts give both pointers one type, which a braced list in a range loop needs.
            for (LevelPhase* p : {static_cast<LevelPhase*>(day), static_cast<LevelPhase*>(customer)})
                p->SkipWhenRestart = true;
        };
        Build(1, 1);
    }
    // Gives up after 900 frames, 15 seconds at 60 frames a second. The condition is tested before
    // each frame, so nothing runs if it already holds. The assertion leaves only this helper; the
    // calling test carries on after a failure.
    void Until(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    int MissionStarts() { return static_cast<int>(Events("missionStarted").size()); }
    // Passing true counts inactive customers too, so one who is merely hidden still shows up in
    // the number.
    int Girls() {
        return static_cast<int>(controller->GirlHolder->GetComponentsInChildren<GirlController>(true).size());
    }

    OutfitInventoryItem tee{"outfit_tee", {"outfit_tee"}},
        longSleeve{"outfit_longsleeve", {"outfit_longsleeve"}};
    CustomerTemplates::OutfitFinder outfits;
    PaintToolData red{Color(1, 0, 0, 1)}, blue{Color(0, 0, 1, 1)};
    // These three stay null until BuildArrival has run; tests that build their own bubble or
    // screens do not use them.
    DayStartPhase* day = nullptr;
    CustomerPhase* customer = nullptr;
    ClientRequest* request = nullptr;
    // Filled by BuildArrival under the names listed there. Looking up another name with [] would
    // add a null entry, not report a mistake.
    std::map<std::string, GameObject*> screens;
    std::vector<bool> shopOpens;
    std::vector<std::vector<float>> flashes;
    int haptics = 0;
    // A row of bars is {levelInDay, dayIndex, levelCount, animate} and a row of progressions is
    // {last, animate}, with the flag as 0 or 1.
    std::vector<std::vector<int>> bars, progressions;
};
}  // namespace

TEST_F(CustomerTest, EveryTemplatePlaysEveryPoseAsAClipAndWalksInAndOut) {
    std::set<std::string> ids;
    for (const auto& look : CustomerTemplates::Looks()) {
        SCOPED_TRACE(look.Id);
        ids.insert(look.Id);
        GirlController* g = Spawn(look);
        Frames(1);
        ASSERT_TRUE(g->Animator);
        EXPECT_EQ(g->Animator->currentStateName(), "Offstage");
        Transform* body = Find(g->transform(), "Body");
        EXPECT_LT(body->localPosition.x, -5) << "out of view until she walks in";
        g->SetPose(GirlPose::WalkIn);
        // Forty frames are two thirds of a second, in the middle of the walk. The two bounds show
        // that she has left her starting place and not yet arrived, so she neither waits nor
        // jumps.
        Frames(40);
        const float halfway = body->localPosition.x;
        EXPECT_GT(halfway, -8.5f);
        EXPECT_LT(halfway, -0.5f);
        // With the first 40 this makes two seconds, by which time the walk must be over.
        Frames(80);
        EXPECT_NEAR(body->localPosition.x, 0, 1e-3f) << "at the counter";
        for (GirlPose pose : {GirlPose::IdleBreathing, GirlPose::IdleBlink, GirlPose::IdleWave,
                              GirlPose::Selfie, GirlPose::Vip_Lean, GirlPose::Vip_HandsUp}) {
            g->SetPose(pose);
            Frames(2);
            // The current state's clip must have as many tracks as the first state's, so a pose
            // that leaves out part of what the others drive is caught.
            EXPECT_EQ(g->Animator->controller
                          ->states()[static_cast<size_t>(
                              g->Animator->controller->FindState(g->Animator->currentStateName()))]
                          .clip->tracks()
                          .size(),
                      g->Animator->controller->states()[0].clip->tracks().size());
            EXPECT_NE(g->Animator->currentStateName(), "Offstage") << static_cast<int>(pose);
        }
        // The wave lifts her waving arm (the left one of a left-handed customer) well above the shoulder.
        g->SetPose(GirlPose::IdleWave);
        Frames(40);
        const bool left = CustomerTemplates::PosesOf(look.Id).LeftHanded;
        // Angles may be reported from 0 to 360, and the remainder brings them to -180 to 180. A
        // left arm at 250 becomes -110, and with its sign turned that is a lift of 110, which
        // passes.
        const float lift = std::remainder(Find(g->transform(), left ? "ArmL" : "ArmR")->localEulerAngles().z, 360.0f);
        EXPECT_GT(left ? -lift : lift, 90);
        g->SetPose(GirlPose::WalkOut);
        Frames(130);
        EXPECT_GT(body->localPosition.x, 5) << "gone to the right";
        // Removed before the next look is spawned, so the customers do not pile up in the scene.
        Destroy(g->gameObject());
    }
    // Every customer the catalogue names has her template.
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    // The sets are compared for equality, so this works both ways: a level naming a customer
    // without a template fails, and so does a template that no level uses.
    std::set<std::string> named;
    for (const Level* level : content->Levels.GetLevels()) {
        named.insert(level->Girl->Id);
        // VipGirl is null on levels that have no such customer.
        if (level->VipGirl) named.insert(level->VipGirl->Id);
    }
    EXPECT_EQ(ids, named);
}

TEST_F(CustomerTest, TheIdleLoopRepeatsItsStepsUntilAPoseIsSet) {
    GirlController* g = Spawn(CustomerTemplates::Looks()[1]);
    Frames(1);
    // The flag decides which gesture follows the first breathing: with false the blink, with true
    // the wave. Steps end at 2.4, 4.0, 6.4 and 8.2 seconds, so 560 frames, about 9.3 seconds, stop
    // inside the fifth step, before its end at 10.6. In the other order the fourth step also ends
    // at 8.2.
    g->StartIdleAnimSequence(false);
    // Breathing 2.4 s, blink 1.6 s, breathing, wave 1.8 s, then breathing again.
    EXPECT_EQ(PosesOver(g, 560), (std::vector<int>{101, 102, 101, 103, 101}));
    g->SetPose(GirlPose::Selfie);
    // 400 frames are over six seconds, longer than any step, so a loop still running would have
    // changed the pose.
    EXPECT_EQ(PosesOver(g, 400), (std::vector<int>{301})) << "SetPose stops the loop";
    g->StartIdleAnimSequence(true);
    EXPECT_EQ(PosesOver(g, 560), (std::vector<int>{101, 103, 101, 102, 101}));
    std::set<GirlPose> vip;
    // Forty draws make it practically impossible for an even choice to miss one of the two poses.
    // The comparison also rejects any pose outside the pair.
    for (int i = 0; i < 40; ++i) {
        g->PlayRandomVipPose();
        vip.insert(g->Pose);
    }
    EXPECT_EQ(vip, (std::set<GirlPose>{GirlPose::Vip_Lean, GirlPose::Vip_HandsUp}));
}

TEST_F(CustomerTest, WearingAShirtShowsItsTextureInPlaceOfHerOwnTop) {
    GirlController* g = Spawn(CustomerTemplates::Looks()[0]);
    g->SetPose(GirlPose::IdleBreathing);
    // Half a second lets her settle into the pose before the first picture is taken.
    Frames(30);
    // The camera keeps a plain pointer to this target, so the target has to outlive every Render
    // call below.
    auto target = std::make_unique<RenderTexture>(32, 32, 0, RenderTextureFormat::RGBA8);
    Camera* camera = nullptr;
    {
        ConstructionScope scope(world());
        camera = Make<Camera>("camera");
    }
    camera->transform()->localPosition = Vec3(0, 1.5f, -3);
    camera->fieldOfView = 20;
    camera->targetTexture = target.get();
    camera->backgroundColor = Color::White();
    auto torso = [&] {
        camera->Render();
        // Row 16, column 16 of a picture 32 wide, index 528: the middle pixel, which the camera
        // placement puts on her chest.
        return Graphics::ReadColors(*target)[16 * 32 + 16];
    };
    const Color own = torso();
    EXPECT_GT(own.r, own.b) << "her own coral top";

    auto dye = std::make_shared<Texture2D>(4, 4);
    dye->Fill(Color(0.1f, 0.3f, 1.0f, 1));
    dye->Apply();
    auto overlay = std::make_shared<Texture2D>(4, 4);
    // White but fully transparent, so even with the overlay opacity at 1 the blue of the dye stays
    // visible.
    overlay->Fill(Color(1, 1, 1, 0));
    overlay->Apply();
    // Both maps are keyed by the address of the outfit item, so the finder must have handed out
    // this same tee when she was built; at() throws for an item she does not know.
    Renderer* top = g->RenderersToHideForOutfit.at(&tee).at(0);
    Renderer* worn = g->RendersForOutfit.at(&tee);
    EXPECT_FALSE(worn->gameObject()->activeSelf());
    g->WearShirt(&tee, dye, overlay);
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_TRUE(worn->gameObject()->activeSelf());
    EXPECT_EQ(worn->material()->GetTexture("_MainTex"), dye);
    EXPECT_EQ(worn->material()->GetTexture("_OverlayMap"), overlay);
    EXPECT_FLOAT_EQ(worn->material()->GetFloat("_OverlayOpacity"), 1);
    EXPECT_TRUE(dynamic_cast<SkinnedMeshRenderer*>(worn)) << "bends with her arms";
    Frames(1);
    const Color dressed = torso();
    // Blue must lead by a clear margin, not match the dye exactly, because shading changes the
    // rendered colour.
    EXPECT_GT(dressed.b, dressed.r + 0.2f) << "the dye texture on her body";

    // An outfit she has no map for (the tank here) changes nothing of hers.
    OutfitInventoryItem tank{"outfit_tank", {"outfit_tank"}};
    GirlController* other = Spawn(CustomerTemplates::Looks()[2]);
    Frames(1);
    other->WearShirt(&tank, dye, overlay);
    for (auto& [outfit, shirtRenderer] : other->RendersForOutfit)
        EXPECT_FALSE(shirtRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(other->RenderersToHideForOutfit.at(&tee).at(0)->gameObject()->activeSelf());

    // A hood or a lapel of her own top goes with it: nothing of hers shows through the shirt.
    for (const CustomerTemplates::Look& look : CustomerTemplates::Looks()) {
        // Only these two styles are expected to have a hood or lapel, so the other looks are
        // passed over.
        if (look.TopStyle != CustomerTemplates::Top::Hoodie && look.TopStyle != CustomerTemplates::Top::Blazer) continue;
        GirlController* layered = Spawn(look);
        Frames(1);
        layered->WearShirt(&tee, dye, overlay);
        int parts = 0;
        // Inactive objects are included, since the parts looked for should be switched off by now.
        for (MeshRenderer* r : layered->GetComponentsInChildren<MeshRenderer>(true)) {
            const std::string& name = r->gameObject()->name();
            if (name != "Hood" && name != "Lapel") continue;
            ++parts;
            EXPECT_FALSE(r->gameObject()->activeSelf()) << look.Id << " " << name;
        }
        // Without this count a renamed hood or lapel would leave the loop with nothing to check,
        // and the test would still pass.
        EXPECT_GT(parts, 0) << look.Id;
    }
}

// A sleeve lies along its arm in every pose, raised or bent, and a crop top leaves her skin, not a hole.
TEST_F(CustomerTest, AWornShirtBendsWithHerArmsAndLeavesNoHole) {
    // Each cut gets its own item, unlike in SetUp, where several share longSleeve. The items are
    // held by pointer, so their addresses, the keys of the customers' maps, stay the same while
    // the vector grows.
    std::vector<std::unique_ptr<OutfitInventoryItem>> items;
    for (const CustomerTemplates::Cut& cut : CustomerTemplates::Cuts())
        items.push_back(std::make_unique<OutfitInventoryItem>("outfit_" + cut.Id, ItemIcon{"outfit_" + cut.Id}));
    auto item = [&](const std::string& cut) -> OutfitInventoryItem* {
        for (auto& i : items)
            if (i->UniqueId == "outfit_" + cut) return i.get();
        return nullptr;
    };
    // Replaces the fixture's finder before anyone is spawned. It refers to locals of this test, so
    // it must not be called after the test ends.
    outfits = [&](const std::string& cut) { return item(cut); };
    auto dye = std::make_shared<Texture2D>(4, 4);
    dye->Fill(Color(0.1f, 0.3f, 1.0f, 1));
    dye->Apply();

    // How far the centre of the sleeve's cloth on one bone lies from the line of that bone.
    auto offAxis = [](SkinnedMeshRenderer* shirt, int bone, Vec3 from, Vec3 to) {
        const Mat4 toWorld = shirt->transform()->localToWorldMatrix();
        // Averages the world positions of the vertices whose first listed bone is the given one.
        Vec3 sum(0);
        int n = 0;
        for (size_t i = 0; i < shirt->boneWeights.size(); ++i)
            if (shirt->boneWeights[i].bone[0] == bone) {
                sum += Vec3(toWorld * Vec4(shirt->mesh->vertices()[i], 1));
                ++n;
            }
        // Reports a bone that no vertex follows; the division below uses at least 1, so such a
        // case fails here without dividing by zero.
        EXPECT_GT(n, 0);
        const Vec3 c = sum / static_cast<float>(std::max(n, 1)), axis = glm::normalize(to - from);
        // Takes away the part that runs along the bone and measures what is left. With the bone
        // from (0,0,0) to (0,-1,0) and a centre at (0.01,-0.5,0), the remainder is (0.01,0,0), a
        // distance of 0.01 and within the limit of 0.02.
        return glm::length((c - from) - axis * glm::dot(c - from, axis));
    };
    for (const char* cut : {"longsleeve", "hoodie"})
        for (GirlPose pose : {GirlPose::IdleBreathing, GirlPose::Selfie, GirlPose::IdleWave, GirlPose::Vip_HandsUp}) {
            SCOPED_TRACE(std::string(cut) + " " + GirlPoseName(pose));
            GirlController* g = Spawn(CustomerTemplates::Looks()[0]);
            // The shirt goes on before the pose is taken, so the cloth has to follow the arms and
            // cannot merely be made in the right shape.
            g->WearShirt(item(cut), dye, nullptr);
            g->SnapToPose(pose);
            Frames(45);
            auto* shirt = dynamic_cast<SkinnedMeshRenderer*>(g->RendersForOutfit.at(item(cut)));
            ASSERT_TRUE(shirt);
            // Side 0 is left and 1 is right. The shirt's bones are numbered to match: 1 and 2 for
            // the upper arms, 3 and 4 for the forearms. Reordering them breaks these sums.
            for (int side = 0; side < 2; ++side) {
                Transform* arm = Find(g->transform(), side ? "ArmR" : "ArmL");
                Transform* fore = Find(g->transform(), side ? "ForeR" : "ForeL");
                // Searched from the forearm, because both hands have the same name and a search
                // from the top would find the same one for both sides.
                const Vec3 hand = Find(fore, "Hand")->position();
                EXPECT_LT(offAxis(shirt, 1 + side, arm->position(), fore->position()), 0.02f) << "upper arm " << side;
                EXPECT_LT(offAxis(shirt, 3 + side, fore->position(), hand), 0.02f) << "forearm " << side;
            }
            // Hidden so that she does not stand in the same spot in the pictures taken later.
            g->gameObject()->SetActive(false);
        }

    GirlController* g = Spawn(CustomerTemplates::Looks()[0]);
    g->SetPose(GirlPose::IdleBreathing);
    g->WearShirt(item("tee"), dye, nullptr);
    // Put on over the tee without taking that off first, so WearShirt itself has to hide the
    // earlier shirt.
    g->WearShirt(item("crop"), dye, nullptr);
    EXPECT_FALSE(g->RendersForOutfit.at(item("tee"))->gameObject()->activeSelf()) << "one shirt at a time";
    Frames(30);
    auto target = std::make_unique<RenderTexture>(32, 32, 0, RenderTextureFormat::RGBA8);
    Camera* camera = nullptr;
    {
        ConstructionScope scope(world());
        camera = Make<Camera>("camera");
    }
    // Her middle, between the hem of the crop top and the top of her skirt.
    camera->transform()->localPosition = Vec3(0, Find(g->transform(), "Hips")->position().y + 0.2f, -3);
    // At a distance of 3 a two degree view covers only about 0.1 units, so the picture holds
    // nothing but the strip between top and skirt.
    camera->fieldOfView = 2;
    camera->targetTexture = target.get();
    camera->backgroundColor = Color::White();
    camera->Render();
    const Color middle = Graphics::ReadColors(*target)[16 * 32 + 16];
    // The background is pure white with blue at 1, so a hole in her body would show up as a value
    // above this limit.
    EXPECT_LT(middle.b, 0.85f) << "her skin, not the white behind her";
    EXPECT_GT(middle.r, middle.b + 0.1f) << "skin, not the blue shirt";

    // The dye lies on her as it lay on the table: the left of the cloth on her right, on the left of
    // the picture.
    g->gameObject()->SetActive(false);
    // This local customer hides the fixture's outfit of the same name, which is why the shirt is
    // fetched through item("tee").
    GirlController* tee = Spawn(CustomerTemplates::Looks()[0]);
    tee->SetPose(GirlPose::IdleBreathing);
    auto halves = std::make_shared<Texture2D>(8, 8);
    // Columns 0 to 3 are blue and 4 to 7 red, so a mirrored mapping swaps the two colours in the
    // picture.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) halves->SetPixel(x, y, x < 4 ? Color(0.1f, 0.3f, 1, 1) : Color(1, 0.2f, 0.1f, 1));
    halves->Apply();
    tee->WearShirt(item("tee"), halves, nullptr);
    Frames(30);
    camera->transform()->localPosition = Vec3(0, Find(tee->transform(), "Hips")->position().y + 0.45f, -3);
    camera->fieldOfView = 6;
    camera->Render();
    const std::vector<Color> picture = Graphics::ReadColors(*target);
    // Columns 9 and 22 of the middle row lie 6.5 pixels either side of the centre, far enough from
    // the seam to hit one colour each.
    const Color left = picture[16 * 32 + 9], right = picture[16 * 32 + 22];
    EXPECT_GT(left.b, left.r + 0.2f) << "the cloth's left half";
    EXPECT_GT(right.r, right.b + 0.2f) << "the cloth's right half";
}

TEST_F(CustomerTest, TheRequestBubbleShowsTheOutfitAndOneSwatchPerColour) {
    ClientRequest* bubble = nullptr;
    CountingSound sound;
    {
        ConstructionScope scope(world());
        bubble = Make<ClientRequest>("Bubble");
        bubble->OutfitImage = Make<UiImage>("Outfit", bubble->transform());
        for (int i = 0; i < 3; ++i) bubble->ColorImages.push_back(Make<UiImage>("C", bubble->transform()));
        bubble->ShowSound = &sound;
        // Only the tee has an icon here, so a sprite on OutfitImage shows that the bubble asked
        // for the outfit of the level.
        bubble->IconSprite = [](const ItemIcon& icon) {
            return icon.Sprite == "outfit_tee" ? Sprite::Create(std::make_shared<Texture2D>(2, 2))
                                               : std::shared_ptr<Sprite>();
        };
    }
    Frames(1);
    EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "hidden on creation";
    MakeCatalogue({1});
    Level& level = LevelAt(0);
    // In the last case four colours meet three swatches: none is shown, no sound plays and one
    // error is logged, though the bubble still opens with its outfit. An empty list is no error,
    // and its sound still plays.
    struct Case {
        std::vector<const PaintToolData*> colors;
        bool playSound;
        int shown, plays;
        bool error;
    } cases[] = {
        {{&red, &blue}, true, 2, 1, false},
        {{}, true, 0, 1, false},
        {{&blue}, false, 1, 0, false},
        {{&red, &blue, &red, &blue}, true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors.size());
        sound.plays = 0;
        bubble->ColorImages[2]->gameObject()->SetActive(true);  // left over from an earlier customer
        level.RequiredColors = c.colors;
        // Made anew in each round, so an error logged for one case is not counted for the next.
        LogCapture log;
        bubble->Setup(level, c.playSound);
        EXPECT_TRUE(bubble->gameObject()->activeSelf());
        EXPECT_TRUE(bubble->OutfitImage->sprite);
        int shown = 0;
        // Swatch i is compared with requested colour i, so the order counts as well as the number.
        for (size_t i = 0; i < bubble->ColorImages.size(); ++i)
            if (bubble->ColorImages[i]->gameObject()->activeSelf()) {
                ++shown;
                EXPECT_EQ(bubble->ColorImages[i]->color, c.colors[i]->ColorToPaint);
            }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(sound.plays, c.plays);
        EXPECT_EQ(log.Count(LogType::Error, ClientRequest::TooManyColorsError), c.error ? 1 : 0);
    }
    bubble->Hide();
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(CustomerTest, TheFirstLevelOfTheGameSkipsBothArrivalScreensYetBringsHerAndStartsTheMission) {
    BuildArrival({2, 3});
    Frames(1);
    // One frame after the build the level is already past the day start and the customer, in the
    // test phase.
    EXPECT_EQ(controller->GetCurrentPhase(), phases[0]);
    EXPECT_TRUE(controller->TShirtController);
    ASSERT_TRUE(controller->GirlController);
    EXPECT_TRUE(controller->GirlHolder->activeSelf());
    EXPECT_TRUE(screens["GameplayUI"]->activeSelf());
    EXPECT_FALSE(screens["CustomerUI"]->activeSelf());
    // The day start still has to count as done although its banner was never shown.
    EXPECT_TRUE(day->FirstTimeCompleted);
    // Fade in, stay and fade out, in seconds. The fade out of 0.8 is longer than the 0.2 used when
    // the player taps start.
    EXPECT_EQ(flashes, (std::vector<std::vector<float>>{{0.1f, 0.2f, 0.8f}}));
    Frames(10);
    EXPECT_EQ(MissionStarts(), 1);
    EXPECT_NE(controller->GirlController->Pose, GirlPose::WalkIn) << "she stands at the counter";
    EXPECT_NEAR(Find(controller->GirlController->transform(), "Body")->localPosition.x, 0, 1e-3f);
    // Brought in without any animation: she keeps breathing, no idle loop moves her on to blink or wave.
    EXPECT_EQ(PosesOver(controller->GirlController, 200),
              std::vector<int>{static_cast<int>(GirlPose::IdleBreathing)});
}

TEST_F(CustomerTest, InTheMiddleOfADayThePreviousCustomerWavesAndLeavesAsTheNextWalksIn) {
    BuildArrival({2, 3});
    Frames(1);
    // A Ref turns false once its object is destroyed, which is how the test later notices that the
    // first customer is gone.
    Ref<GirlController> first = controller->GirlController;
    PlayLevel();  // level 0 → level 1, second of its day: no banner
    ASSERT_EQ(controller->GetCurrentGlobalLevelIndex(), 1);
    // The controller is handed the new customer while the old one is still in the shop, so from
    // here on first and next must be kept apart.
    Until([&] { return controller->GirlController.Get() != first.Get(); });
    EXPECT_EQ(controller->GetCurrentPhase(), customer);
    EXPECT_FALSE(screens["GameplayUI"]->activeSelf());
    EXPECT_TRUE(screens["CustomerUI"]->activeSelf());
    EXPECT_FALSE(screens["Start"]->activeSelf());
    EXPECT_EQ(customer->LevelText->text, "Day 1");
    EXPECT_EQ(progressions, (std::vector<std::vector<int>>{{0, false}})) << "as of the previous level";
    // Level 1 within day 0, which has 2 levels, and animated.
    EXPECT_EQ(bars, (std::vector<std::vector<int>>{{1, 0, 2, true}})) << "started, not waited for";
    EXPECT_EQ(first->Pose, GirlPose::IdleWave);
    Ref<GirlController> next = controller->GirlController;
    ASSERT_NE(next.Get(), first.Get());
    EXPECT_EQ(Girls(), 2);
    // Tests first before reading its pose, because she may be destroyed while the frames run.
    Until([&] { return first && first->Pose == GirlPose::WalkOut; });
    // WalkOutDelay later the new customer starts walking in.
    Frames(static_cast<int>(customer->WalkOutDelay * 60) - 2);
    // Checked two frames before the delay is up and again two frames after it, which pins the
    // start of the walk without depending on one exact frame.
    EXPECT_NE(next->Pose, GirlPose::WalkIn);
    Frames(4);
    EXPECT_EQ(next->Pose, GirlPose::WalkIn);
    Until([&] { return !first; });
    EXPECT_EQ(Girls(), 1);
    // The start button appears only after the request bubble has been set up, so both can be
    // checked from here.
    Until([&] { return screens["Start"]->activeSelf(); });
    EXPECT_TRUE(request->gameObject()->activeSelf());
    EXPECT_TRUE(request->ColorImages[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(customer->TapToStartText->color.a, 0) << "the hint waits for its delay";
    // The phase counts as entered only when the hint is fully visible; its delay is set to half a
    // second in BuildArrival.
    Until([&] { return customer->HasEnteredPhase; });
    EXPECT_FLOAT_EQ(customer->TapToStartText->color.a, 1);
    EXPECT_EQ(next->Pose, GirlPose::IdleBreathing) << "her idle loop";

    // Tapping start (twice) reports the mission once and ends the phase.
    const int before = MissionStarts();
    // The second call stands for a double tap. The counts of missions and haptics below would go
    // up by two if it were not ignored.
    customer->StartServingCustomer();
    customer->StartServingCustomer();
    Until([&] { return controller->GetCurrentPhase() == phases[0]; });
    Frames(5);
    EXPECT_EQ(MissionStarts(), before + 1);
    EXPECT_EQ(Events("missionStarted").back(), "{}");
    EXPECT_EQ(haptics, 1);
    EXPECT_FALSE(request->gameObject()->activeSelf());
    EXPECT_TRUE(screens["GameplayUI"]->activeSelf());
    EXPECT_EQ(flashes.back(), (std::vector<float>{0.1f, 0.2f, 0.2f}));
}

TEST_F(CustomerTest, ANewDayShowsItsBannerOpensTheShopAndHerNextCustomerWalksInAlone) {
    BuildArrival({2, 3});
    Frames(1);
    PlayLevel();
    // Level 1 begins with its customer phase, which has to be ended before PlayLevel can play the
    // level itself.
    FinishPhase();  // past level 1's customer (ended the way its start button does)
    PlayLevel();
    ASSERT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
    EXPECT_EQ(controller->GetCurrentPhase(), day);
    // First level of day 1, which has 3 levels. The row is noted when the bar starts to fill, so
    // the wait ends at the beginning of the half second.
    Until([&] { return !bars.empty() && bars.back() == std::vector<int>{0, 1, 3, true}; });
    // Twenty frames are a third of a second, less than the bar needs, so the phase must still be
    // waiting.
    Frames(20);
    EXPECT_FALSE(day->HasEnteredPhase) << "the banner waits for the day progress bar";
    Until([&] { return day->HasEnteredPhase; });
    EXPECT_EQ(Girls(), 0) << "a new day begins with an empty shop floor";
    EXPECT_TRUE(screens["DayStartUI"]->activeSelf());
    EXPECT_FALSE(screens["CustomerUI"]->activeSelf());
    EXPECT_EQ(day->DayText->text, "Day 1");
    // One entry holding true: the shop was opened once, and for a new day.
    EXPECT_EQ(shopOpens, std::vector<bool>{true});
    EXPECT_TRUE(controller->TShirtController);
    // Called twice like the start button, to show that a second tap neither skips the customer
    // phase nor disturbs it.
    day->StartDay();
    day->StartDay();
    Until([&] { return controller->GetCurrentPhase() == customer; });
    EXPECT_FALSE(screens["DayStartUI"]->activeSelf());
    Until([&] { return bool(controller->GirlController); });
    EXPECT_EQ(controller->GirlController->Pose, GirlPose::WalkIn) << "no one to walk out first";
    EXPECT_EQ(Girls(), 1);
}

TEST_F(CustomerTest, TheBubbleAndTheButtonRowRunFromTheRightInArabic) {
    CustomerScreens::Screens screens = BuildCustomerScreens();
    MakeCatalogue({1});
    LevelAt(0).RequiredColors = {&red, &blue};
    // The screens are switched on by hand, since no phase runs here to do it, and the layout is
    // read from them while they are visible.
    screens.CustomerUI->SetActive(true);
    screens.ShopCollectionUI->SetActive(true);
    screens.Request->Setup(LevelAt(0), false);
    using Quillwerk::Localization::Locale;
    using Quillwerk::Localization::LocalizationService;
    auto x = [](Behaviour* b) { return RectTransform::Of(b->gameObject())->ScreenPivot().x; };
    // English comes first and Setup is not called again, so the Arabic round also shows that an
    // open bubble turns round when the language changes.
    for (bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "ar" : "en");
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(arabic ? "ar" : "en"));
        Frames(2);
        // Positions are read straight after this, so the layout is brought up to date first.
        LayoutRebuilder::RebuildAll(world());
        // In reading order: the outfit, then her colours in request order; the shop before the tools.
        const float outfit = x(screens.Request->OutfitImage), first = x(screens.Request->ColorImages[0]),
                    second = x(screens.Request->ColorImages[1]);
        // One comparison serves both languages: with the outfit at 100 and the first colour at 200
        // it is false, as English needs, and in Arabic the order must be reversed.
        EXPECT_EQ(outfit > first, arabic);
        EXPECT_EQ(first > second, arabic);
        EXPECT_EQ(x(screens.ShopButton) > x(screens.ToolsButton), arabic);
        EXPECT_EQ(screens.StartButton->GetComponentInChildren<UiText>(true)->text, arabic ? "ابدأ" : "Start");
    }
}

// With the dye names on, the bubble lists her colours as a legend, a swatch and the dye's name a line,
// inside the bubble and in the current language; off again, the plain swatches come back.
TEST_F(CustomerTest, WithTheDyeNamesOnTheBubbleNamesEachColourSheAsksFor) {
    DyeInventoryItem poppy{"dye_red", {}}, sunflower{"dye_yellow", {}};
    // These hide the fixture's red, which has no dye attached. The legend takes its names from the
    // dye item, so each colour needs one here.
    const PaintToolData red{Color(0.9f, 0.2f, 0.2f, 1), &poppy}, yellow{Color(1, 0.85f, 0.2f, 1), &sunflower};
    CustomerScreens::Screens screens = BuildCustomerScreens();
    MakeCatalogue({1});
    LevelAt(0).RequiredColors = {&red, &yellow};
    screens.CustomerUI->SetActive(true);
    PlayerOptions::Set(PlayerOptions::Option::DyeNames, true);
    ClientRequest* bubble = screens.Request;
    bubble->Setup(LevelAt(0), false);
    using Quillwerk::Localization::Locale;
    using Quillwerk::Localization::LocalizationService;
    // Measured once before the loop, so the texts of both languages are held against the same
    // panel.
    const Rect panel = RectTransform::Of(Find(bubble->transform(), "Panel")->gameObject())->ScreenRect();
    const struct {
        const char* locale;
        const char* names[2];
    } cases[] = {{"en", {"Poppy red", "Sunflower"}}, {"de", {"Mohnrot", "Sonnenblume"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        LocalizationService::SetCurrentLocaleValue(Locale::FromString(c.locale));
        Frames(2);
        LayoutRebuilder::RebuildAll(world());
        EXPECT_TRUE(bubble->Legend->activeInHierarchy());
        EXPECT_FALSE(bubble->Swatches->activeInHierarchy());
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(bubble->LegendNames[i]->text, c.names[i]);
            EXPECT_EQ(bubble->LegendImages[i]->color, (i == 0 ? red : yellow).ColorToPaint);
            const Rect text = bubble->LegendNames[i]->TextScreenRect();
            // One unit is taken off the far corner, so that text ending exactly on the panel's
            // edge still counts as inside.
            EXPECT_TRUE(panel.Contains(text.min()) && panel.Contains(text.max() - Vec2(1))) << c.names[i];
        }
        // The whole third row is hidden through its parent, which removes the swatch and its name
        // together.
        EXPECT_FALSE(bubble->LegendImages[2]->transform()->parent()->gameObject()->activeSelf());
    }
    // No Setup and no frame follow, so the open bubble has to react to the option at once. The
    // third swatch must stay hidden, since she asks for only two colours.
    PlayerOptions::Set(PlayerOptions::Option::DyeNames, false);
    EXPECT_FALSE(bubble->Legend->activeInHierarchy());
    EXPECT_TRUE(bubble->ColorImages[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(bubble->ColorImages[2]->gameObject()->activeInHierarchy());
}
