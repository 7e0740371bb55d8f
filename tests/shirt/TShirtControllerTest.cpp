// The shirt component on a real template: overlay, drips, bands, fold and collider.
#include "content/ShirtTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/Fold.h"
#include "shirt/ShirtClothRenderer.h"
#include "shirt/TShirtController.h"
#include "support/GlTest.h"

#include <gtest/gtest.h>

namespace {
class ShirtTest : public GlTest {
protected:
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
            band->SetTrigger("Tie");
            world().StepSeconds(0.4f);
        }
        for (Animator* band : shirt->RubberBandsAnimators) band->SetTrigger("Tighten");
        shirt->TShirtAnimator->SetTrigger("Tighten");
        shirt->TShirtAnimator->SetBool("IsTighten", true);
        world().StepSeconds(0.6f);
    }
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
            // Over every place across the loop, the band's top is above the cloth's top there.
            float worst = 1e9f;
            for (const Vec3& c : cloth) {
                const Vec3 local = frame->InverseTransformPoint(c);
                if (std::abs(local.z) > 0.02f) continue;
                float top = -1e9f;
                for (const Vec3& r : ring) {
                    const Vec3 l = frame->InverseTransformPoint(r);
                    if (std::abs(l.x - local.x) < 0.03f) top = std::max(top, r.y);
                }
                worst = std::min(worst, top - c.y);
            }
            EXPECT_GT(worst, 0.0f) << band->gameObject()->name();
        }
        world().Destroy(holder);
        Frames(1);
    }
}
