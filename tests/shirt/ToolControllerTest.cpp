// The dye bottle's controller and the four bottle templates: colour, the pour animation and the stream.
#include "art/models/BottleTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "shirt/tools/ToolController.h"
#include "support/GlTest.h"
#include "support/TestWorld.h"

#include <set>

namespace {
// Where no GL context can be opened, GTEST_SKIP in SetUp marks the test skipped and keeps its body
// from running, instead of failing it.
class ToolControllerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::string error;
        if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    }
};
}  // namespace

TEST_F(ToolControllerTest, EachBottleTakesTheDyeColourAndPoursWhileDyeFlows) {
    const Color dye = Color::FromHex(0x1E88E5);
    // Holds one entry per distinct height: two bottles equally tall would collapse into one and
    // fail the count after the loop.
    std::set<float> heights;
    for (const std::string& id : BottleTemplates::Ids()) {
        SCOPED_TRACE(id);
        Template<ToolController> build = BottleTemplates::Build(id);
        ASSERT_TRUE(build);
        ToolController* bottle = world().Instantiate(build, nullptr);
        // ASSERT rather than EXPECT, because the lines below dereference all three pointers.
        ASSERT_TRUE(bottle->Renderer && bottle->Animator && bottle->Particles);
        Frames(1);
        // Read before SetColor, which overwrites the start colour; the expected value below is the
        // dye's rgb with this alpha.
        const float streamAlpha = bottle->Particles->startColor.colorMin.a;
        bottle->SetColor(dye);
        // The dye shows on the body or, in a see-through bottle, in the liquid; the stream keeps its alpha.
        if (bottle->SetRendererColor) {
            EXPECT_EQ(bottle->Renderer->material()->GetColor("_Color"), dye);
        } else {
            ASSERT_TRUE(bottle->LiquidRenderer);
            EXPECT_EQ(bottle->LiquidRenderer->material()->GetColor("_BottomColor"), dye);
        }
        EXPECT_EQ(bottle->Particles->startColor.colorMin, Color(dye.r, dye.g, dye.b, streamAlpha));

        // Flowing: "IsInteracting" on, the bottle tips further and squeezes, the stream runs and falls.
        Transform* tilt = bottle->transform()->Find("Tilt");
        ASSERT_TRUE(tilt);
        const Quat rest = tilt->localRotation;
        // Twenty steps of 1/60 s give the animation a third of a second to tip the bottle and let
        // drops out.
        for (int i = 0; i < 20; ++i) {
            bottle->Move(true, true, Vec3(0));
            Frames(1);
        }
        EXPECT_TRUE(bottle->Animator->GetBool(ToolController::InteractingParameter));
        // rest times the inverse of the current rotation is the turn between the two poses, so its
        // angle measures the tipping about whatever axis; 0.1 radian is about 5.7 degrees.
        EXPECT_GT(glm::angle(rest * glm::inverse(tilt->localRotation)), 0.1f);
        EXPECT_TRUE(bottle->Particles->isEmitting());
        EXPECT_GT(bottle->Particles->particleCount(), 0);
        // Stopped: off, and the drops already out are gone.
        bottle->Move(false, false, Vec3(0));
        // No frame runs after Move here, so Move itself must switch the parameter off and clear
        // the drops.
        EXPECT_FALSE(bottle->Animator->GetBool(ToolController::InteractingParameter));
        EXPECT_EQ(bottle->Particles->particleCount(), 0);
        heights.insert(bottle->Renderer->worldBounds().size().y);
        Destroy(bottle->gameObject());
        Frames(1);
    }
    EXPECT_EQ(heights.size(), BottleTemplates::Ids().size()) << "four different shapes";
    EXPECT_FALSE(BottleTemplates::Build("tool_bottle_unknown"));
}

TEST_F(ToolControllerTest, ABottleWithoutLiquidAnimatorOrStreamStillTakesColourAndMoves) {
    // Only the component is made, with none of its parts assigned; these calls have no
    // expectations, so getting past them is the check.
    auto* bottle = Make<ToolController>("Bare");
    bottle->SetColor(Color::FromHex(0xE53935));
    bottle->Move(true, true, Vec3(1));
    bottle->Move(false, false, Vec3(0));
    auto* body = Make<MeshRenderer>("Body");
    bottle->Renderer = body;
    // With tinting off and no liquid renderer the colour has nowhere to go, and SetColor must not
    // give the body a material instance on the way.
    bottle->SetRendererColor = false;
    bottle->SetColor(Color::FromHex(0xE53935));
    EXPECT_FALSE(body->hasInstance()) << "an untinted body keeps its shared material";
}
