#pragma once
// The album's time-lapse: a finished shirt's recorded dyeing played again in about ten seconds on the
// shirt laid flat, re-simulated from its record (every recorded step with its recorded time step, shown
// faster). The picture ends as the stored painted picture.
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "shirt/dye/FluidRecording.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FluidSimulation;
class StoredLevel;
class Texture2D;
class UiImage;
struct Sprite;

class TimelapsePlayer : public Behaviour {
public:
    static constexpr float PlaySeconds = 10.0f;

    // Shown while playing; the picture shows the dye on the shirt's outline.
    GameObject* Panel = nullptr;
    UiImage* Picture = nullptr;

    // Starts the level's time-lapse; false, with the reason, when it has no readable record.
    bool Play(const StoredLevel& level, std::string* why = nullptr);
    void Stop();
    bool Playing() const { return player_ != nullptr; }
    bool Finished() const { return player_ && player_->Finished(); }

    void Update() override;
    void OnDestroy() override;

private:
    void Show();

    std::optional<FluidRecording> record_;
    std::unique_ptr<FluidRecording::Player> player_;
    FluidSimulation* fluid_ = nullptr;
    std::vector<uint8_t> mask_;  // the outfit's outline as alpha, a byte per texel at the record's size
    std::shared_ptr<Texture2D> shown_;
    std::shared_ptr<::Sprite> sprite_;
    float elapsed_ = 0;
};
