// shirt-spiral, shirt-stripes, shirt-bullseye, shirt-crumple: the tee on the work table going through one
// tie, to look at the fold programs and the bands. The fold runs from 0 to 1 over the first two seconds
// (so --frames 60 --fixed-step 0.0166 shows it half folded), then each band is tied, the bands tighten,
// and after a moment they come off and the shirt springs open.
#include "app/AppRegistry.h"
#include "art/models/ShirtTemplates.h"
#include "art/models/WorkshopBackdrop.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"

namespace {
class ShirtDemo : public Behaviour {
public:
    TShirtController* Shirt = nullptr;

    void Start() override {
        // The band phase keeps the bands where the shirt is; here they simply stay on it.
        if (GameObject* bands = Shirt->RubberBandsHolder) {
            bands->transform()->localPosition = Vec3(0.0f);
            bands->transform()->localRotation = Quat(1, 0, 0, 0);
        }
        StartRoutine(Play());
    }

    Routine Play() {
        Fold* fold = Shirt->Fold;
        const float start = Time::time();
        while (Time::time() - start < 2.0f) {
            fold->SetFold(std::min(1.0f, (Time::time() - start) / 2.0f));
            co_await NextFrame();
        }
        fold->SetFold(1);
        fold->SetMeshCollider();
        co_await WaitSeconds(0.3f);
        for (Animator* band : Shirt->RubberBandsAnimators) {
            band->SetTrigger("Tie");
            co_await WaitSeconds(0.45f);
        }
        for (Animator* band : Shirt->RubberBandsAnimators) band->SetTrigger("Tighten");
        Shirt->TShirtAnimator->SetTrigger("Tighten");
        Shirt->TShirtAnimator->SetBool("IsTighten", true);
        co_await WaitSeconds(1.5f);
        for (Animator* band : Shirt->RubberBandsAnimators) band->SetTrigger("Untie");
        co_await WaitSeconds(0.45f);
        Shirt->TShirtAnimator->SetFloat("Progress", 0);
        Shirt->TShirtAnimator->SetTrigger("Release");
        Shirt->TShirtAnimator->SetBool("IsTighten", false);
    }
};

void Build(ShirtTie tie) {
    Camera* camera = WorkshopBackdrop::Build();
    // Closer than the game's framing, to see the cloth.
    camera->transform()->localPosition = Vec3(0, 3.4f, -2.6f);
    camera->transform()->SetLocalEulerAngles(Vec3(50, 0, 0));
    GameObject* holder = GameObject::Create("TShirtHolder");
    holder->transform()->SetPosition({0, WorkshopBackdrop::MatTop + 0.004f, 0.2f});
    TShirtController* shirt = World::Current()->Instantiate(ShirtTemplates::Build(ShirtOutfit::Tee, tie), holder->transform());
    GameObject::Create("ShirtDemo")->AddComponent<ShirtDemo>()->Shirt = shirt;
}

static RegisterScene spiral("shirt-spiral", "the tee folding, banded and opening as a spiral",
                            [](World&, const AppOptions&) { Build(ShirtTie::Spiral); });
static RegisterScene stripes("shirt-stripes", "the tee folding, banded and opening as stripes",
                             [](World&, const AppOptions&) { Build(ShirtTie::Stripes); });
static RegisterScene bullseye("shirt-bullseye", "the tee folding, banded and opening as a bullseye",
                              [](World&, const AppOptions&) { Build(ShirtTie::Bullseye); });
static RegisterScene crumple("shirt-crumple", "the tee folding, banded and opening as crumple",
                             [](World&, const AppOptions&) { Build(ShirtTie::Crumple); });
}  // namespace
