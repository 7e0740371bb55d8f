// The customers side by side in the workshop light, each playing one pose in turn (`--scene customers`):
// a page to look at every template and every animation clip at once. `--autoplay N` is not used here.
#include <algorithm>

#include "app/AppRegistry.h"
#include "art/models/CustomerTemplates.h"
#include "level/GirlController.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace {
// Cycles its customer through the poses, one every `Seconds`, starting at `First`.
class PoseCycler : public Behaviour {
public:
    GirlController* Girl = nullptr;
    int First = 0;
    float Seconds = 2.0f;

    void Start() override { Next(); }
    void Update() override {
        left_ -= Time::deltaTime();
        if (left_ <= 0) Next();
    }

private:
    void Next() {
        static const GirlPose poses[] = {GirlPose::IdleBreathing, GirlPose::IdleWave,    GirlPose::Selfie,
                                         GirlPose::Vip_Lean,      GirlPose::Vip_HandsUp, GirlPose::IdleBlink};
        Girl->SetPose(poses[(First + step_++) % std::size(poses)]);
        left_ = Seconds;
    }
    int step_ = 0;
    float left_ = 0;
};
}  // namespace

static RegisterScene customers("customers", "every customer template, cycling through her poses",
                               [](World&, const AppOptions&) {
                                   RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
                                   RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);
                                   auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
                                   camera->gameObject()->tag = "MainCamera";
                                   camera->transform()->localPosition = Vec3(0, 4.3f, -26.0f);
                                   camera->fieldOfView = 32;
                                   camera->backgroundColor = Color::FromHex(0xffe3d3);
                                   const auto& looks = CustomerTemplates::Looks();
                                   const int n = static_cast<int>(looks.size());
                                   // Rows of six, one above the other.
                                   const int columns = 6, rows = (n + columns - 1) / columns;
                                   for (int i = 0; i < n; ++i) {
                                       Transform* spot = GameObject::Create("Spot")->transform();
                                       const int column = i % columns, row = i / columns;
                                       spot->localPosition =
                                           Vec3((static_cast<float>(column) - (columns - 1) / 2.0f) * 1.3f,
                                                static_cast<float>(rows - 1 - row) * 3.0f, (column % 2) * 0.6f);
                                       auto build =
                                           CustomerTemplates::Build(looks[static_cast<size_t>(i)], {});
                                       GirlController* girl = build(spot);
                                       auto* cycler = spot->gameObject()->AddComponent<PoseCycler>();
                                       cycler->Girl = girl;
                                       cycler->First = i;
                                   }
                               });
