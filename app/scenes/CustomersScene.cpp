// The customers side by side in the workshop light, each playing one pose in turn (`--scene customers`):
// a page to look at every template and every animation clip at once. `--scene customers-dressed` puts
// each of them in a worn shirt, the cuts in turn, printed with a check so that every bend of a sleeve
// shows. `--autoplay N` is not used here.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppRegistry.h"
#include "art/models/CustomerTemplates.h"
#include "level/GirlController.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture2D.h"

namespace {
// Cycles its customer through the poses, one every `Seconds`, starting at `First`.
class PoseCycler : public Behaviour {
public:
    GirlController* Girl = nullptr;
    int First = 0;
    float Seconds = 2.0f;

    // Sets the first pose at once and starts the countdown. Girl is used without a null check, so
    // it must be assigned before this runs.
    void Start() override { Next(); }
    void Update() override {
        // Counts down in game time, so a fixed step also fixes the frame on which the pose
        // changes. Next sets the full time again and does not carry over the overshoot, so a pose
        // lasts at least Seconds.
        left_ -= Time::deltaTime();
        if (left_ <= 0) Next();
    }

private:
    void Next() {
        static const GirlPose poses[] = {GirlPose::IdleBreathing, GirlPose::IdleWave,    GirlPose::Selfie,
                                         GirlPose::Vip_Lean,      GirlPose::Vip_HandsUp, GirlPose::IdleBlink};
        // The remainder wraps around the six poses: with First = 4 the order is Vip_HandsUp,
        // IdleBlink, then IdleBreathing.
        Girl->SetPose(poses[(First + step_++) % std::size(poses)]);
        left_ = Seconds;
    }
    int step_ = 0;
    float left_ = 0;
};

// One outfit item per cut, for the dressed page (the game's own come with its content).
struct DressedPage {
    std::vector<std::unique_ptr<OutfitInventoryItem>> outfits;
    std::shared_ptr<Texture2D> check;

    DressedPage() {
        for (const CustomerTemplates::Cut& cut : CustomerTemplates::Cuts())
            outfits.push_back(std::make_unique<OutfitInventoryItem>("outfit_" + cut.Id, ItemIcon{"outfit_" + cut.Id}));
        // Pink and blue squares with a white line every fourth, across u and down v.
        check = Texture2D::Painted(64, 64, TextureFormat::RGBA32, false, [](int x, int y) {
            if (x % 16 == 0 || y % 16 == 0) return Color::White();
            return (x / 8 + y / 8) % 2 ? Color::FromHex(0xff6b8b) : Color::FromHex(0x4d9de0);
        });
    }
    const OutfitInventoryItem* Find(const std::string& cut) const {
        for (const auto& o : outfits)
            if (o->UniqueId == "outfit_" + cut) return o.get();
        return nullptr;
    }
};

void BuildPage(bool dressed) {
    RenderSettings::lightDirection = Vec3(-0.45f, 0.8f, -0.55f);
    RenderSettings::ambientColor = Color(0.55f, 0.54f, 0.6f, 1);
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->transform()->localPosition = Vec3(0, 4.3f, -26.0f);
    camera->fieldOfView = 32;
    camera->backgroundColor = Color::FromHex(0xffe3d3);
    static DressedPage* page = nullptr;
    if (dressed && !page) page = new DressedPage();  // lives as long as the program, like the content
    const auto& looks = CustomerTemplates::Looks();
    const auto& cuts = CustomerTemplates::Cuts();
    const int n = static_cast<int>(looks.size());
    // Rows of six, one above the other.
    const int columns = 6, rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        Transform* spot = GameObject::Create("Spot")->transform();
        const int column = i % columns, row = i / columns;
        spot->localPosition = Vec3((static_cast<float>(column) - (columns - 1) / 2.0f) * 1.3f,
                                   static_cast<float>(rows - 1 - row) * 3.0f, (column % 2) * 0.6f);
        CustomerTemplates::OutfitFinder outfits;
        if (dressed) outfits = [](const std::string& cut) { return page->Find(cut); };
        GirlController* girl = CustomerTemplates::Build(looks[static_cast<size_t>(i)], outfits)(spot);
        if (dressed)
            girl->WearShirt(page->Find(cuts[static_cast<size_t>(i) % cuts.size()].Id), page->check, nullptr);
        auto* cycler = spot->gameObject()->AddComponent<PoseCycler>();
        cycler->Girl = girl;
        cycler->First = i;
    }
}
}  // namespace

static RegisterScene customers("customers", "every customer template, cycling through her poses",
                               [](World&, const AppOptions&) { BuildPage(false); });
static RegisterScene dressed("customers-dressed",
                             "every customer in a checked worn shirt, the cuts in turn, cycling through her poses",
                             [](World&, const AppOptions&) { BuildPage(true); });
