#include "album/screens/TimelapsePlayer.h"

#include "album/storage/StoredLevel.h"
#include "album/storage/TimelapseStore.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiImage.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/ShirtFold.h"

#include <algorithm>
#include <cmath>

namespace {
// The outline of an outfit over its texture space as alpha (soft at the rim), size x size.
std::vector<uint8_t> OutlineMask(ShirtOutfit outfit, int size) {
    const ShirtOutline outline(outfit);
    std::vector<uint8_t> mask(static_cast<size_t>(size) * size);
    const float texel = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 uv{(static_cast<float>(x) + 0.5f) * texel, (static_cast<float>(y) + 0.5f) * texel};
            const float cover = std::clamp(0.5f - outline.Distance(uv) / texel, 0.0f, 1.0f);
            mask[static_cast<size_t>(y) * size + x] = static_cast<uint8_t>(std::lround(cover * 255));
        }
    return mask;
}
}  // namespace

bool TimelapsePlayer::Play(const StoredLevel& level, std::string* why) {
    Stop();
    std::string problem;
    const std::optional<std::string> json = TimelapseStore::Load(level.UID, &problem);
    std::optional<FluidRecording> record = json ? FluidRecording::FromJson(*json, &problem) : std::nullopt;
    if (!record) {
        if (json) Debug::LogWarning("the time-lapse of " + level.UID + " cannot be read: " + problem);
        if (why) *why = problem;
        return false;
    }
    record_ = std::move(record);
    const int size = record_->Sim.TextureSize;
    // The simulation is configured before it wakes, and steps only when told (never by itself).
    GameObject* holder = GameObject::Create("TimelapseFluid", transform());
    holder->SetActive(false);
    fluid_ = holder->AddComponent<FluidSimulation>();
    record_->ApplySettings(*fluid_);
    holder->SetActive(true);
    fluid_->SetEnabled(false);
    if (!fluid_->GetFluidTexture() || !fluid_->GetFluidTexture()->IsCreated()) {
        if (why) *why = "no render textures for the time-lapse";
        Stop();
        return false;
    }
    mask_ = OutlineMask(ShirtKinds::OutfitFromId(level.OutfitUID).value_or(ShirtOutfit::Tee), size);
    shown_ = std::make_shared<Texture2D>(size, size, TextureFormat::RGBA32);
    shown_->Fill(Color(1, 1, 1, 0));
    sprite_ = Sprite::Create(shown_);
    player_ = std::make_unique<FluidRecording::Player>(*record_, *fluid_);
    elapsed_ = 0;
    if (Picture) {
        Picture->sprite = sprite_;
        Picture->color = Color::White();
    }
    if (Panel) Panel->SetActive(true);
    Show();
    return true;
}

void TimelapsePlayer::Stop() {
    player_.reset();
    if (fluid_) {
        gameObject()->world().Destroy(fluid_->gameObject());
        fluid_ = nullptr;
    }
    record_.reset();
    if (Picture) Picture->sprite = nullptr;
    sprite_.reset();
    shown_.reset();
    if (Panel) Panel->SetActive(false);
}

void TimelapsePlayer::Update() {
    if (!player_ || player_->Finished()) return;
    elapsed_ += Time::unscaledDeltaTime();
    const int total = record_->StepCount();
    const int due = std::min(total, static_cast<int>(std::ceil(static_cast<float>(total) * elapsed_ / PlaySeconds)));
    if (player_->Advance(due - player_->Done()) > 0) Show();
}

void TimelapsePlayer::OnDestroy() {
    player_.reset();
}

// The dye as it is now, cut to the shirt's outline.
void TimelapsePlayer::Show() {
    const std::shared_ptr<Texture2D> colour = Graphics::ReadPixels(*fluid_->GetFluidTexture());
    if (!colour || !shown_) return;
    const Image& dye = colour->Pixels();
    Image& out = shown_->MutablePixels();
    for (int y = 0; y < out.Height && y < dye.Height; ++y)
        for (int x = 0; x < out.Width && x < dye.Width; ++x) {
            const uint8_t* d = dye.Texel(x, y);
            uint8_t* o = out.Texel(x, y);
            o[0] = d[0];
            o[1] = d[1];
            o[2] = d[2];
            o[3] = mask_[static_cast<size_t>(y) * out.Width + x];
        }
    shown_->Apply();
}
