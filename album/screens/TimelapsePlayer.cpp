#include "album/screens/TimelapsePlayer.h"

#include "album/screens/TimelapseSequence.h"
#include "album/storage/StoredLevel.h"
#include "album/storage/TimelapseStore.h"
#include "platform/animation/Animator.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"

#include <algorithm>
#include <cmath>

namespace {
// The camera looks down on the cloth from a little in front of it, so the bundle shows its height, and
// keeps the cloth's bounds in the picture with a margin: the open shirt whole, the bundle close.
constexpr float kStageCameraPitch = 62.0f;  // degrees below the horizon
constexpr float kStageFieldOfView = 24.0f;
constexpr float kFramingMargin = 1.08f;
// How fast the framing follows the cloth (per second), so it glides rather than jumps: closing in on
// the bundle slowly, drawing back with the opening shirt fast enough to keep it whole.
constexpr float kCloseInRate = 6.0f, kDrawBackRate = 24.0f;
// Closer than this share of the distance, the framing has arrived.
constexpr float kFramingSettled = 0.002f;
const Color kStageTable = Color::FromHex(0x8FD3CB);
}  // namespace

void TextureView::Populate(UiMesh& mesh) {
    const Rect r = rectTransform()->ScreenRect();
    if (!Texture || r.width <= 0 || r.height <= 0) return;
    mesh.SetTexture(Texture.get());
    mesh.keepAlive.push_back(Texture);
    mesh.AddQuad(r, Rect::MinMax({0, 0}, {1, 1}), DrawColor());
}

TimelapsePlayer::TimelapsePlayer() = default;
TimelapsePlayer::~TimelapsePlayer() = default;

bool TimelapsePlayer::Play(const StoredLevel& level, std::string* why) {
    std::string problem;
    std::optional<TimelapseRecord> record = TimelapseStore::LoadRecord(level.UID, &problem);
    if (!record) {
        if (Files::Exists(TimelapseStore::PathFor(level.UID))) Debug::LogWarning(problem);  // kept, yet unreadable
        if (why) *why = problem;
        return false;
    }
    // The record names the shirt it was made on; one kept before that is the album entry's.
    const std::optional<ShirtOutfit> outfit =
        ShirtKinds::OutfitFromId(record->Cloth.Outfit.empty() ? level.OutfitUID : record->Cloth.Outfit);
    const std::optional<ShirtTie> tie = ShirtKinds::TieFromId(record->Cloth.Tie.empty() ? level.TieUID : record->Cloth.Tie);
    return Play(std::move(*record), outfit.value_or(ShirtOutfit::Tee), tie.value_or(ShirtTie::Spiral), why);
}

bool TimelapsePlayer::Play(TimelapseRecord record, ShirtOutfit outfit, ShirtTie tie, std::string* why) {
    Stop();
    const auto fail = [&](const std::string& problem) {
        if (why) *why = problem;
        Stop();
        return false;
    };
    if (!ShirtTemplate) return fail("no shirt to play the time-lapse on");
    record_ = std::make_unique<TimelapseRecord>(std::move(record));
    World& world = gameObject()->world();
    GameObject* stage = GameObject::Create("TimelapseStage", nullptr);
    stage_ = stage;
    stage->transform()->SetPosition(Vec3(StageDistance, 0, 0));

    // The dye: configured before it wakes, and stepped only by the sequence.
    GameObject* fluidObject = GameObject::Create("Fluid", stage->transform());
    fluidObject->SetActive(false);
    fluid_ = fluidObject->AddComponent<FluidSimulation>();
    record_->Dye.ApplySettings(*fluid_);
    fluidObject->SetActive(true);
    fluid_->SetEnabled(false);
    if (!fluid_->GetFluidTexture() || !fluid_->GetFluidTexture()->IsCreated())
        return fail("no render textures for the time-lapse");

    shirt_ = world.Instantiate(ShirtTemplate(outfit, tie), stage->transform());
    if (!shirt_) return fail("no shirt to play the time-lapse on");
    // The bands stand where the shirt stands; the shirt plays on whatever the game's clock does.
    if (GameObject* bands = shirt_->RubberBandsHolder) {
        bands->transform()->localPosition = Vec3(0.0f);
        bands->transform()->localRotation = Quat(1, 0, 0, 0);
    }
    for (Animator* animator : shirt_->gameObject()->GetComponentsInChildren<Animator>(true)) animator->unscaledTime = true;

    view_ = std::make_shared<RenderTexture>(ViewSize, ViewSize, 24, RenderTextureFormat::RGBA8);
    GameObject* cameraObject = GameObject::Create("Camera", stage->transform());
    camera_ = cameraObject->AddComponent<::Camera>();
    cameraObject->transform()->SetLocalEulerAngles(Vec3(kStageCameraPitch, 0, 0));
    camera_->fieldOfView = kStageFieldOfView;
    camera_->nearClipPlane = 0.3f;
    camera_->farClipPlane = 20;
    camera_->backgroundColor = kStageTable;
    camera_->depth = -10;
    camera_->targetTexture = view_.get();

    sequence_ = std::make_unique<TimelapseSequence>(*record_, *shirt_, *fluid_);
    framed_ = false;
    Frame(0);
    if (Picture) Picture->Texture = view_;
    if (Panel) Panel->SetActive(true);
    return true;
}

void TimelapsePlayer::Stop() {
    sequence_.reset();
    // The camera lets go of its texture now; the stage goes at the end of the frame.
    if (camera_) {
        camera_->targetTexture = nullptr;
        camera_->SetEnabled(false);
    }
    if (GameObject* stage = stage_) gameObject()->world().Destroy(stage);
    stage_ = nullptr;
    shirt_ = nullptr;
    fluid_ = nullptr;
    camera_ = nullptr;
    record_.reset();
    if (Picture) Picture->Texture = nullptr;
    view_.reset();
    if (Panel) Panel->SetActive(false);
}

bool TimelapsePlayer::Finished() const {
    return sequence_ && sequence_->Finished();
}

void TimelapsePlayer::Update() {
    if (!sequence_) return;
    if (!shirt_ || !fluid_) {
        Stop();
        return;
    }
    const float seconds = Time::unscaledDeltaTime();
    const bool playing = !sequence_->Finished();
    if (playing) sequence_->Advance(seconds);
    // The framing follows the opening shirt a moment longer than the sequence runs.
    if (Frame(seconds) || playing) gameObject()->world().DrawEveryFrame();
}

bool TimelapsePlayer::Frame(float seconds) {
    const auto* cloth = dynamic_cast<const ShirtClothRenderer*>(shirt_->TShirtRenderer.Get());
    if (!cloth || !cloth->mesh || !camera_) return false;
    // The cloth's bounds in the shirt's space, which is the stage's, as the tilted camera sees them: the
    // box's half size across and up the picture, and its half depth, whose near side comes closer.
    const Bounds bounds = cloth->mesh->bounds();
    const Vec3 e = bounds.extents();
    const float pitch = glm::radians(kStageCameraPitch);
    const float across = e.x, up = e.z * std::sin(pitch) + e.y * std::cos(pitch);
    const float depth = e.z * std::cos(pitch) + e.y * std::sin(pitch);
    const float distance = kFramingMargin * std::max(across, up) / std::tan(glm::radians(kStageFieldOfView) * 0.5f) + depth;
    const Vec4 target(bounds.center(), distance);
    const float rate = target.w > framing_.w ? kDrawBackRate : kCloseInRate;
    framing_ = framed_ ? framing_ + (target - framing_) * (1 - std::exp(-rate * seconds)) : target;
    framed_ = true;
    const Vec3 forward(0, -std::sin(pitch), std::cos(pitch));
    camera_->transform()->localPosition = Vec3(framing_) - forward * framing_.w;
    return glm::length(target - framing_) > kFramingSettled * target.w;
}

void TimelapsePlayer::OnDestroy() {
    Stop();
}
