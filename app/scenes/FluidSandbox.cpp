// fluid-sandbox: pour dye with the mouse onto a white cloth, to tune the look of the fluid in a window.
//   dyehouse --scene fluid-sandbox
// Drag over the cloth to pour. Space or Tab: next colour. Backspace: wash the cloth white again.
// Without a visible window (headless runs, --screenshot) a scripted hand pours a few strokes.
#include "app/AppRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/input/Input.h"
#include "platform/render/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/core/Time.h"
#include "platform/render/Window.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/dye/FluidSimulation.h"

#include <array>

namespace {
constexpr int kClothLayer = 8;
constexpr float kClothSize = 3.4f;
// The palette of the sandbox: the game's bright dyes.
const std::array<Color, 6> kDyes = {Color::FromHex(0xd0283c), Color::FromHex(0xe8c020),
                                    Color::FromHex(0x2050d0), Color::FromHex(0x18a058),
                                    Color::FromHex(0xe86a1c), Color::FromHex(0x8a2fb8)};

// A squeeze bottle: a body tinted with the dye and a nozzle. Tilts towards the cloth while pouring.
class SandboxBottle : public Behaviour, public IPaintBottle {
public:
    MeshRenderer* Body = nullptr;

    float GetModelScale() const override { return 1.0f; }
    Vec2 GetModelStartPosition() const override { return {0.82f, 0.12f}; }
    Vec3 GetModelStartRotation() const override { return {0, 0, 20}; }
    Vec3 GetModelDrawRotation() const override { return {0, 0, 150}; }
    Vec2 GetFingerOffset() const override { return {0, 0}; }
    Vec2 GetPaintOffset() const override { return {0, 0}; }
    void SetColor(const Color& color) override {
        if (Body) Body->material()->SetColor("_Color", color);
    }
    void Move(bool, bool, const Vec3&) override {}

    static SandboxBottle* Build(Transform* parent) {
        GameObject* root = GameObject::Create("Bottle", parent);
        auto* bottle = root->AddComponent<SandboxBottle>();
        bottle->Body = root->AddComponent<MeshRenderer>();
        bottle->Body->mesh = Mesh::Cylinder(0.14f, 0.5f, 20);
        bottle->Body->SetSharedMaterial(MeshRenderer::LitMaterial(Color::White(), false));
        bottle->Body->transform()->localPosition = {0, 0.35f, 0};
        auto* nozzle = GameObject::Create("Nozzle", root->transform())->AddComponent<MeshRenderer>();
        nozzle->mesh = Mesh::Cylinder(0.04f, 0.18f, 12);
        nozzle->SetSharedMaterial(MeshRenderer::LitMaterial(Color::FromHex(0xf4f1ea)));
        nozzle->transform()->localPosition = {0, 0.05f, 0};
        return bottle;
    }
};

// Keys of the sandbox, the cloth's texture, and the scripted hand of headless runs.
class SandboxControls : public Behaviour {
public:
    FluidPaintTool* Tool = nullptr;
    MeshRenderer* Cloth = nullptr;
    size_t Dye = 0;

    void Awake() override { Input::Attach(gameObject()->world()); }

    void Start() override {
        Cloth->material()->SetTexture("_MainTex", Tool->GetFluidTexture());
        Tool->SetColor(kDyes[Dye]);
        if (Window::IsHeadless()) StartRoutine(PourStrokes());
    }

    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Tab)) NextDye();
        if (Input::GetKeyDown(KeyCode::Backspace)) Tool->Clear();
    }

    void NextDye() {
        Dye = (Dye + 1) % kDyes.size();
        Tool->SetColor(kDyes[Dye]);
    }

    // Three strokes in three colours over the middle of the cloth.
    Routine PourStrokes() {
        const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const std::array<std::array<Vec2, 2>, 3> strokes = {{{Vec2(0.3f, 0.62f), Vec2(0.7f, 0.58f)},
                                                             {Vec2(0.35f, 0.44f), Vec2(0.62f, 0.52f)},
                                                             {Vec2(0.5f, 0.68f), Vec2(0.52f, 0.36f)}}};
        for (const auto& stroke : strokes) {
            Input::ScriptPointerDown(stroke[0] * screen);
            co_await WaitSeconds(0.3f);
            for (int i = 1; i <= 24; ++i) {
                Input::ScriptPointerMove(glm::mix(stroke[0], stroke[1], i / 24.0f) * screen);
                co_await NextFrame();
            }
            co_await WaitSeconds(0.2f);
            Input::ScriptPointerUp(stroke[1] * screen);
            co_await WaitSeconds(0.1f);
            NextDye();
        }
    }
};

void BuildSandbox(World& world) {
    RenderSettings::lightDirection = Vec3(-0.4f, 1.0f, -0.3f);
    auto* cam = world.CreateObject("Main Camera", nullptr)->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->transform()->localPosition = {0, 6, 0};
    cam->transform()->SetLocalEulerAngles({90, 0, 0});
    cam->backgroundColor = Color::FromHex(0xc98b5a);

    // The simulation with the game's cloth settings.
    auto* fluid = world.CreateObject("FluidSimulation", nullptr)->AddComponent<FluidSimulation>();
    fluid->UseClothSettings();

    GameObject* clothObject = world.CreateObject("Cloth", nullptr);
    clothObject->layer = kClothLayer;
    clothObject->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* cloth = clothObject->AddComponent<MeshRenderer>();
    cloth->mesh = Mesh::Grid(kClothSize, kClothSize, 24, 24);
    cloth->SetSharedMaterial(MeshRenderer::LitMaterial(Color::White(), false));
    clothObject->AddComponent<MeshCollider>()->SetSharedMesh(cloth->mesh);

    GameObject* toolObject = world.CreateObject("FluidPaintTool", nullptr);
    auto* tool = toolObject->AddComponent<FluidPaintTool>();
    tool->FluidSimulation = fluid;
    tool->PaintLayer = 1 << kClothLayer;
    tool->DistanceFromCamera = 5.3f;  // the bottle moves just above the cloth
    tool->ModelRotationPivot = world.CreateObject("Pivot", toolObject->transform());
    tool->SelectedBottle = [] { return Template<Behaviour>(&SandboxBottle::Build); };
    tool->UseShirtTuning();  // pours as in the game

    auto* controls = world.CreateObject("SandboxControls", nullptr)->AddComponent<SandboxControls>();
    controls->Tool = tool;
    controls->Cloth = cloth;
}

RegisterScene sandbox("fluid-sandbox", "pour dye on a white cloth with the mouse (Space: next colour)",
                      [](World& world, const AppOptions&) { BuildSandbox(world); });
}  // namespace
