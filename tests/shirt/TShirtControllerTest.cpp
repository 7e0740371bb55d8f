// The shirt component on a real template: overlay, drips, bands, fold and collider.
#include "art/models/ShirtTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "shirt/model/Fold.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"
#include "support/GlTest.h"

#include <gtest/gtest.h>

namespace {
// Fixture for tests that run a real tee template in a stepped world: Spawn makes the shirt, TieUp
// drives it into the banded state through the same triggers as the game, and WorldVertices reads
// the meshes out in world space so that cloth and bands can be compared. Fold, bands and overlay
// change as the world steps, so a test sets its triggers or values first, runs Frames or
// StepSeconds, and only then reads states, poses and vertices.
class ShirtTest : public GlTest {
protected:
    // The bands' holder is put back to zero offset and identity rotation (the quaternion is given
    // w first), so the loops sit in their parent's own frame whatever pose the template gave them.
    TShirtController* Spawn(ShirtTie tie, Transform* parent = nullptr) {
        TShirtController* shirt = world().Instantiate(ShirtTemplates::Build(ShirtOutfit::Tee, tie), parent);
        GameObject* bands = shirt->RubberBandsHolder;
        bands->transform()->localPosition = Vec3(0.0f);
        bands->transform()->localRotation = Quat(1, 0, 0, 0);
        return shirt;
    }
    // Folds fully, ties every band and pulls them tight, as the band tool does.
    void TieUp(TShirtController* shirt) {
        shirt->Fold->SetFold(1);
        Frames(2);
        for (Animator* band : shirt->RubberBandsAnimators) {
            // The bands are tied one after another, 0.4 s each, so five bands take 2 s; the
            // tightening further down starts for all of them in one frame.
            band->SetTrigger("Tie");
            world().StepSeconds(0.4f);
        }
        for (Animator* band : shirt->RubberBandsAnimators) band->SetTrigger("Tighten");
        shirt->TShirtAnimator->SetTrigger("Tighten");
        shirt->TShirtAnimator->SetBool("IsTighten", true);
        // Longer than the squeeze, which plays for about 0.45 s, so the shirt has moved on from
        // "Tighten" to "Tightened" when this returns.
        world().StepSeconds(0.6f);
    }
    // A snapshot of the mesh as it stands now, each vertex taken through the renderer's transform.
    // It doesn't follow later motion, so take it after stepping.
    static std::vector<Vec3> WorldVertices(MeshRenderer* r) {
        std::vector<Vec3> out;
        for (const Vec3& v : r->mesh->vertices()) out.push_back(r->transform()->TransformPoint(v));
        return out;
    }
};
}  // namespace

TEST_F(ShirtTest, TiedBandsGoRoundTheClothAndClearIt) {
    for (ShirtTie tie : ShirtKinds::Ties) {
        SCOPED_TRACE(ShirtKinds::Id(tie));
        GameObject* holder = GameObject::Create("Holder");
        // Away from the origin, so bands that failed to follow the shirt's parent would miss the
        // cloth.
        holder->transform()->SetPosition({0.3f, 0.034f, 0.2f});
        TShirtController* shirt = Spawn(tie, holder->transform());
        TieUp(shirt);
        const std::vector<Vec3> cloth = WorldVertices(shirt->TShirtRenderer.Get());
        ASSERT_GE(shirt->RubberBandsAnimators.size(), 2u);
        ASSERT_LE(shirt->RubberBandsAnimators.size(), 5u);
        for (Animator* band : shirt->RubberBandsAnimators) {
            auto* loop = band->GetComponentInChildren<SkinnedMeshRenderer>();
            ASSERT_TRUE(loop);
            const Transform* frame = band->transform();
            const std::vector<Vec3> ring = WorldVertices(loop);
            // The loop's span across (a sunburst's band goes round one rosette, not the cloth beyond it).
            float from = 1e9f, to = -1e9f;
            for (const Vec3& r : ring) {
                // In the band's own frame x runs across the loop, so the least and greatest x of
                // its vertices bound the cloth it has to cover.
                const float x = frame->InverseTransformPoint(r).x;
                from = std::min(from, x);
                to = std::max(to, x);
            }
            // Over every place across the loop, the band's top is above the cloth's top there.
            float worst = 1e9f;
            for (const Vec3& c : cloth) {
                const Vec3 local = frame->InverseTransformPoint(c);
                // Only cloth within 0.02 of the band's plane and inside the loop's span is
                // compared; the rest isn't under this band.
                if (std::abs(local.z) > 0.02f || local.x < from || local.x > to) continue;
                float top = -1e9f;
                for (const Vec3& r : ring) {
                    const Vec3 l = frame->InverseTransformPoint(r);
                    // The band's frame only picks which vertices lie near each other; the heights
                    // compared are world y. If no ring vertex is within 0.03 of this place, top
                    // stays at -1e9 and the check below fails, so a gap in the loop can't pass.
                    if (std::abs(l.x - local.x) < 0.03f) top = std::max(top, r.y);
                }
                // The smallest clearance decides: a band top at 0.12 over cloth at 0.10 leaves
                // 0.02, and one place where the cloth pokes through makes the value negative.
                worst = std::min(worst, top - c.y);
            }
            EXPECT_GT(worst, 0.0f) << band->gameObject()->name();
        }
        world().Destroy(holder);
        Frames(1);
    }
}

TEST_F(ShirtTest, TiedBandsStandOutOnTheWhiteShirtInTheirOwnColour) {
    // Seen from the player's side, every tied band leaves a line of pixels clearly apart from the bare cloth, even
    // when band and cloth are both white; a coloured band still shows its colour there.
    TShirtController* shirt = Spawn(ShirtTie::Stripes);
    TieUp(shirt);
    // Close on one band, as the band phase's camera shows it.
    const Vec3 band = shirt->RubberBandsAnimators.at(1)->transform()->position();
    auto target = std::make_unique<RenderTexture>(64, 64, 0, RenderTextureFormat::RGBA8);
    auto* camera = Make<Camera>("camera");
    camera->orthographic = true;
    camera->orthographicSize = 0.3f;
    // From the front and above, as the player looks at the work table.
    camera->transform()->localPosition = band + Vec3(0, 1.5f, -1.5f);
    // The offset is equal up and back, so a pitch of 45 degrees aims the view straight at the band
    // and puts it in the middle of the picture.
    camera->transform()->SetLocalEulerAngles(Vec3(45, 0, 0));
    camera->targetTexture = target.get();
    camera->backgroundColor = Color(0, 0, 0, 1);
    auto luma = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    auto render = [&] {
        camera->Render();
        return Graphics::ReadColors(*target);
    };
    // Hidden by their renderers: deactivating the group would also restart the band animators.
    const std::vector<Renderer*> bands = shirt->RubberBandsHolder->GetComponentsInChildren<Renderer>();
    for (Renderer* r : bands) r->SetEnabled(false);
    // The baseline for both colours. Nothing steps the world between the renders, so pixel i shows
    // the same place in each and a difference comes from the bands alone.
    const std::vector<Color> bare = render();
    for (Renderer* r : bands) r->SetEnabled(true);
    constexpr int minimum = 40;  // about a line of pixels along the band
    for (const uint32_t hex : {0xf5f5f5u, 0xf48fb1u}) {  // the starting white band and the pink one
        SCOPED_TRACE(hex);
        for (Renderer* r : bands) r->material()->SetColor("_Color", Color::FromHex(hex));
        const std::vector<Color> banded = render();
        int onCloth = 0, apart = 0, pink = 0;
        for (size_t i = 0; i < bare.size(); ++i) {
            // The mask is taken from the bare picture, so a dark band pixel still counts as lying
            // on the cloth.
            if (luma(bare[i]) < 0.6f) continue;  // the table, not the white cloth
            ++onCloth;
            // The difference is absolute, so a shaded line and a brighter one both count: against
            // cloth at 0.9, a pixel at 0.6 is apart and one at 0.7 is not.
            if (std::abs(luma(banded[i]) - luma(bare[i])) > 0.25f) ++apart;
            // The pink has red 0.96 and green 0.56, a gap of 0.40, which leaves room for shading;
            // white and grey pixels have almost none.
            if (banded[i].r - banded[i].g > 0.2f) ++pink;
        }
        // Guards the counts below against a view that hardly shows the cloth.
        ASSERT_GT(onCloth, 200);
        EXPECT_GE(apart, minimum);
        if (hex == 0xf48fb1u) {
            EXPECT_GE(pink, minimum);
        }
    }
}

TEST_F(ShirtTest, WashDripTakesTheFirstTwoUsedColoursAndFindsTheDripPlane) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    struct Case {
        std::vector<Color> used;
        bool twoColours;
        // Expected colours carry an alpha of 0.85 although the used ones are opaque: the drip
        // takes the hue and keeps its own transparency. A third used colour is ignored, and with
        // none the authored pair stays.
        Color lower, upper;
    } cases[] = {
        {{}, true, Color(0.55f, 0.75f, 0.95f, 0.85f), Color(0.6f, 0.8f, 1.0f, 0.85f)},  // authored
        {{red}, false, Color(1, 0, 0, 0.85f), Color(1, 0, 0, 0.85f)},
        {{red, green, blue}, true, Color(1, 0, 0, 0.85f), Color(0, 1, 0, 0.85f)},
    };
    for (const Case& c : cases) {
        TShirtController* shirt = Spawn(ShirtTie::Spiral);
        EXPECT_FALSE(shirt->WashDrip->gameObject()->activeSelf());  // hidden from the start
        // Set before the drip is shown, because the start colour is checked right after that call
        // with no frame in between.
        shirt->UsedColors = c.used;
        shirt->ShowWashDrip(true);
        EXPECT_TRUE(shirt->WashDrip->gameObject()->activeSelf());
        const ParticleColor& start = shirt->WashDrip->startColor;
        EXPECT_EQ(start.mode == ParticleColor::Mode::TwoColors, c.twoColours);
        EXPECT_EQ(start.colorMin, c.lower);
        if (c.twoColours) {
            EXPECT_EQ(start.colorMax, c.upper);
        }
        EXPECT_EQ(shirt->WashDrip->collision.GetPlane(0), nullptr);  // no "DripPlane" in the scene
        shirt->ShowWashDrip(false);
        EXPECT_FALSE(shirt->WashDrip->gameObject()->activeSelf());
        world().Destroy(shirt->gameObject());
        Frames(1);
    }
    GameObject* plane = GameObject::Create("Basin floor");
    // The plane is found by its tag, not its name, and is in the scene before the shirt is
    // spawned. The shirt below gets it even though its drip is only ever hidden.
    plane->tag = "DripPlane";
    TShirtController* shirt = Spawn(ShirtTie::Stripes);
    shirt->ShowWashDrip(false);
    EXPECT_EQ(shirt->WashDrip->collision.GetPlane(0), plane->transform());
}

TEST_F(ShirtTest, OverlayFadesInOverTheWashAndResets) {
    TShirtController* shirt = Spawn(ShirtTie::Bullseye);
    ASSERT_TRUE(shirt->TShirtMaterial);
    // The shirt draws with a material of its own, so the overlay and dye set on it don't reach
    // others sharing the template's material.
    EXPECT_NE(shirt->TShirtMaterial.get(), shirt->TShirtRenderer->sharedMaterial().get());
    EXPECT_EQ(shirt->GetOverlayTexture(), shirt->OverlayTexture);
    EXPECT_FLOAT_EQ(shirt->TShirtMaterial->GetFloat("_OverlayOpacity"), 0.0f);
    shirt->ApplyOverlay(0.5f);
    // Halfway through a fade of 0.5 s. The bounds are loose because the exact value depends on
    // frame steps; the next 0.3 s runs past the end, where the opacity must stop at exactly 1.
    world().StepSeconds(0.25f);
    const float half = shirt->TShirtMaterial->GetFloat("_OverlayOpacity");
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 1.0f);
    world().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(shirt->TShirtMaterial->GetFloat("_OverlayOpacity"), 1.0f);
    auto dye = std::make_shared<Texture2D>(4, 4);
    shirt->SetFluidTexture(dye);
    EXPECT_EQ(shirt->GetFluidTexture(), dye);
    // Takes effect at once: no frame runs before the check.
    shirt->ResetOverlay();
    EXPECT_FLOAT_EQ(shirt->TShirtMaterial->GetFloat("_OverlayOpacity"), 0.0f);
}

TEST_F(ShirtTest, DestroyingTheShirtTakesItsBandsWhereverTheyAre) {
    TShirtController* shirt = Spawn(ShirtTie::Stripes);
    GameObject* elsewhere = GameObject::Create("BandPhaseHolder");
    GameObject* bands = shirt->RubberBandsHolder;
    // Once moved, the bands are no longer below the shirt in the hierarchy, so destroying its
    // children alone would leave them behind.
    bands->transform()->SetParent(elsewhere->transform(), true);
    // A Ref reads as false once its object is gone, which a raw pointer could not tell.
    Ref<GameObject> watch(bands);
    world().Destroy(shirt->gameObject());
    Frames(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(elsewhere->transform()->childCount(), 0);
}

TEST_F(ShirtTest, FoldAnimatesAndBakesTheFoldedShapeAtUnitScale) {
    GameObject* holder = GameObject::Create("Holder");
    // A scale other than 1 exposes a collider scaled twice: a point at height 0.1 belongs at 0.15,
    // and would land at 0.225 if the bake already contained the scale.
    holder->transform()->localScale = Vec3(1.5f);
    TShirtController* shirt = Spawn(ShirtTie::Stripes, holder->transform());
    Fold* fold = shirt->Fold;
    EXPECT_FLOAT_EQ(fold->GetFold(), 0.0f);
    const float flatTop = fold->MeshCollider->worldBounds().max.y;
    fold->StartRoutine(fold->AnimateFold(1.0f, 0.5f));
    world().StepSeconds(0.25f);
    EXPECT_GT(fold->GetFold(), 0.2f);
    EXPECT_LT(fold->GetFold(), 1.0f);
    world().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(fold->GetFold(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(fold->MeshCollider->worldBounds().max.y, flatTop);  // baked only on request
    fold->SetMeshCollider();
    // Baking must leave the holder's scale as it was.
    EXPECT_EQ(holder->transform()->localScale, Vec3(1.5f));
    // The collider meets the drawn cloth where it is, scaled once by the holder.
    const Bounds drawn = shirt->TShirtRenderer->worldBounds();
    const Bounds baked = fold->MeshCollider->worldBounds();
    EXPECT_NEAR(baked.max.y, drawn.max.y, 1e-4f);
    EXPECT_NEAR(baked.min.x, drawn.min.x, 1e-4f);
    // Shows that the folded shape was baked: the flat one would match the old top.
    EXPECT_GT(baked.max.y, flatTop + 0.05f);
}

TEST_F(ShirtTest, AnimatorsPlayTheTieTightenAndReleaseTheToolsWaitFor) {
    {
        // The band tool waits for the squeeze to play once; it does, folded as it was.
        TShirtController* other = Spawn(ShirtTie::Spiral);
        Animator* t = other->TShirtAnimator;
        other->Fold->SetFold(1);
        t->SetTrigger("Tighten");
        t->SetBool("IsTighten", true);
        Frames(1);
        int frames = 0;
        // Polls as a waiting tool would, until the clip has played once (normalized time 1). The
        // limit of 120 frames, 2 s, keeps a stuck animator from hanging the test.
        while (t->currentStateName() == "Tighten" && t->CurrentStateNormalizedTime() < 1 && frames < 120) {
            Frames(1);
            ++frames;
        }
        // The state must still be "Tighten" when its time reaches 1; had it already moved on, a
        // tool polling for the end of the clip would miss it.
        EXPECT_EQ(t->currentStateName(), "Tighten");
        // At 60 frames a second this accepts about 24 to 30 frames around the expected 27.
        EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.45f, 0.05f);
        EXPECT_FLOAT_EQ(dynamic_cast<ShirtClothRenderer*>(other->TShirtRenderer.Get())->Pose.Fold, 1.0f);
        world().Destroy(other->gameObject());
    }
    TShirtController* shirt = Spawn(ShirtTie::Crumple);
    Animator* t = shirt->TShirtAnimator;
    TieUp(shirt);
    EXPECT_EQ(t->currentStateName(), "Tightened");
    for (Animator* band : shirt->RubberBandsAnimators) EXPECT_EQ(band->currentStateName(), "Tight");
    // Untie, then the unfold's release: "Progress" 0 in the same frame; the cloth opens from folded.
    for (Animator* band : shirt->RubberBandsAnimators) band->SetTrigger("Untie");
    world().StepSeconds(0.5f);
    for (Animator* band : shirt->RubberBandsAnimators) EXPECT_EQ(band->currentStateName(), "Gone");
    auto* cloth = dynamic_cast<ShirtClothRenderer*>(shirt->TShirtRenderer.Get());
    t->SetFloat("Progress", 0);
    t->SetTrigger("Release");
    t->SetBool("IsTighten", false);
    Frames(2);
    EXPECT_EQ(t->currentStateName(), "Release");
    // Setting "Progress" to 0 must not snap the cloth open: two frames into the release it is
    // still nearly folded.
    EXPECT_GT(cloth->Pose.Fold, 0.9f);
    // Open within the first second, then held open in the same clip before the tool may go on.
    world().StepSeconds(1.0f);
    EXPECT_EQ(t->currentStateName(), "Release");
    EXPECT_NEAR(cloth->Pose.Fold, 0.0f, 1e-3f);
    world().StepSeconds(2.0f);
    EXPECT_EQ(t->currentStateName(), "Fold");
    EXPECT_FLOAT_EQ(cloth->Pose.Fold, 0.0f);
    EXPECT_FLOAT_EQ(cloth->Pose.Squeeze, 0.0f);
}

// Neither "Tighten" nor "IsTighten" is set here, so the release has to be reachable from a shirt
// that is merely folded, not only from "Tightened".
TEST_F(ShirtTest, AShirtNeverBandedStillOpensOnRelease) {
    TShirtController* shirt = Spawn(ShirtTie::Spiral);
    shirt->Fold->SetFold(1);
    Frames(2);
    shirt->TShirtAnimator->SetFloat("Progress", 0);
    shirt->TShirtAnimator->SetTrigger("Release");
    Frames(2);
    EXPECT_EQ(shirt->TShirtAnimator->currentStateName(), "Release");
    world().StepSeconds(3.0f);
    EXPECT_EQ(shirt->TShirtAnimator->currentStateName(), "Fold");
}
