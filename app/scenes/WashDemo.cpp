// wash-tin, wash-wood, wash-marble: a banded spiral tee, dyed pink and blue through its folded layers,
// washed in that basin and opened up, to look at the basins, the water and the revealed pattern. Over the
// first second the dye is poured; then the shirt goes down into the water (about 1.6 s), stays while the
// water takes the colours, comes back up dripping (about 3.4 s), and the bands come off and the shirt
// opens (from about 4.6 s).
#include "app/AppRegistry.h"
#include "art/models/BasinTemplates.h"
#include "art/models/ShirtTemplates.h"
#include "art/models/WorkshopBackdrop.h"
#include "platform/animation/Animator.h"
#include <algorithm>
#include <cmath>

#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "shirt/basin/AquariumController.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"

namespace {
class WashDemo : public Behaviour {
public:
    TShirtController* Shirt = nullptr;
    FluidSimulation* Fluid = nullptr;
    GameObject* Holder = nullptr;

    void Start() override { StartRoutine(Play()); }

    // One drop on every layer of the stack under (x, z).
    void Drop(float x, float z, float radius, Color color) {
        Ray ray(Vec3(x, 3, z), Vec3(0, -1, 0));
        RaycastHit hit;
        for (int layer = 0; layer < 16 && Physics::Raycast(ray, hit, Physics::Infinity, Physics::LayerMaskOf({ShirtLayers::Cloth}), false);
             ++layer) {
            Fluid->AddColor({hit.textureCoord, radius, color});
            ray = Ray(hit.point + Vec3(0, -0.00001f, 0), Vec3(0, -1, 0));
        }
        if (std::find(Shirt->UsedColors.begin(), Shirt->UsedColors.end(), color) == Shirt->UsedColors.end())
            Shirt->UsedColors.push_back(color);
    }

    Routine Play() {
        Shirt->Fold->SetFold(1);
        co_await NextFrame();
        Shirt->Fold->SetMeshCollider();
        for (Animator* band : Shirt->RubberBandsAnimators) band->SetTrigger("Tie");
        const Color pink = Color::FromHex(0xff3d7f), blue = Color::FromHex(0x2f6fe0);
        // Pouring over the folded stack as a player would: a spiral of drops, pink outside, blue inside.
        const Bounds box = Shirt->GetComponent<MeshCollider>()->worldBounds();
        const Vec3 c = box.center(), e = box.extents();
        for (int i = 0; i < 48; ++i) {
            const float t = static_cast<float>(i) / 47.0f, a = static_cast<float>(i) * 0.55f;
            const float r = 0.85f - 0.8f * t;
            Drop(c.x + r * e.x * std::cos(a), c.z + r * e.z * std::sin(a), 0.07f, t < 0.6f ? pink : blue);
            co_await NextFrame();
        }
        co_await WaitSeconds(0.4f);
        const float top = Holder->transform()->position().y;
        co_await WaitForTween(DOMoveY(Holder->transform(), -0.95f, 0.6f));
        Shirt->ApplyOverlay(1.0f);
        co_await WaitSeconds(1.0f);
        co_await WaitForTween(DOMoveY(Holder->transform(), top, 0.6f));
        co_await WaitSeconds(1.0f);
        for (Animator* band : Shirt->RubberBandsAnimators) band->SetTrigger("Untie");
        co_await WaitSeconds(0.45f);
        Shirt->ShowWashDrip(false);
        Shirt->TShirtAnimator->SetFloat("Progress", 0);
        Shirt->TShirtAnimator->SetTrigger("Release");
        Shirt->TShirtAnimator->SetBool("IsTighten", false);
    }
};

void BuildScene(BasinTemplates::Style style) {
    WorkshopBackdrop::Build();
    GameObject* holder = GameObject::Create("TShirtHolder");
    holder->transform()->SetPosition({0, WorkshopBackdrop::MatTop + 0.004f, 0.2f});
    TShirtController* shirt =
        World::Current()->Instantiate(ShirtTemplates::Build(ShirtOutfit::Tee, ShirtTie::Spiral), holder->transform());
    if (GameObject* bands = shirt->RubberBandsHolder) {
        bands->transform()->localPosition = Vec3(0.0f);
        bands->transform()->localRotation = Quat(1, 0, 0, 0);
    }
    auto* fluid = GameObject::Create("Fluid")->AddComponent<FluidSimulation>();
    fluid->UseClothSettings();
    GameObject* basinHolder = GameObject::Create("AquariumHolder");
    basinHolder->transform()->SetPosition({0, WorkshopBackdrop::TableTop, 0.2f});
    AquariumController* basin = World::Current()->Instantiate(BasinTemplates::Build(style), basinHolder->transform());
    basin->Reset();
    Aquarium::DrawInsideBasin(holder);
    auto* demo = GameObject::Create("WashDemo")->AddComponent<WashDemo>();
    demo->Shirt = shirt;
    demo->Fluid = fluid;
    demo->Holder = holder;
}

// The shirt shows the dye once the simulation has its textures.
class ShowDye : public Behaviour {
public:
    TShirtController* Shirt = nullptr;
    FluidSimulation* Fluid = nullptr;
    void Start() override { Shirt->SetFluidTexture(Fluid->GetFluidTexture()); }
};

void BuildWithDye(BasinTemplates::Style style) {
    BuildScene(style);
    World& world = *World::Current();
    auto* show = GameObject::Create("ShowDye")->AddComponent<ShowDye>();
    show->Shirt = world.FindObjectOfType<TShirtController>();
    show->Fluid = world.FindObjectOfType<FluidSimulation>();
}

static RegisterScene tin("wash-tin", "a dyed tee washed in the tin basin and opened",
                         [](World&, const AppOptions&) { BuildWithDye(BasinTemplates::Style::Tin); });
static RegisterScene wood("wash-wood", "a dyed tee washed in the wooden basin and opened",
                          [](World&, const AppOptions&) { BuildWithDye(BasinTemplates::Style::Wood); });
static RegisterScene marble("wash-marble", "a dyed tee washed in the marble basin and opened",
                            [](World&, const AppOptions&) { BuildWithDye(BasinTemplates::Style::Marble); });
}  // namespace
