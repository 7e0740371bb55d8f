#pragma once
// The album's time-lapse: a finished shirt's record played again in about ten seconds
// (TimelapseSequence) on the game's own shirt of its outfit and tie, with a dye simulation of its own,
// both on a little stage far from the rest of the scene, seen from above by a camera of its own into a
// texture that the panel's picture shows. The dye ends as the stored painted picture.
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "shirt/model/ShirtFold.h"

#include <functional>
#include <memory>
#include <string>

class Camera;
class FluidSimulation;
class RenderTexture;
class StoredLevel;
class Texture;
class TShirtController;
class TimelapseSequence;
struct TimelapseRecord;

// A texture drawn over the whole rectangle, such as a camera's render.
class TextureView : public Graphic {
public:
    std::shared_ptr<::Texture> Texture;

    void Populate(UiMesh& mesh) override;
};

class TimelapsePlayer : public Behaviour {
public:
    // Side of the stage's picture in texels (set before Play).
    int ViewSize = 720;
    // Where the stage stands: out of sight of the scene's cameras, out of reach of its rays.
    static constexpr float StageDistance = 1000.0f;

    // The game's shirt of an outfit and tie; unset, nothing plays.
    std::function<Template<TShirtController>(ShirtOutfit, ShirtTie)> ShirtTemplate;
    // Shown while playing; the picture shows the stage.
    GameObject* Panel = nullptr;
    TextureView* Picture = nullptr;

    TimelapsePlayer();
    ~TimelapsePlayer() override;

    // Starts the level's time-lapse; false, with the reason, when it has no readable record.
    bool Play(const StoredLevel& level, std::string* why = nullptr);
    // Starts a record on the shirt of this outfit and tie.
    bool Play(TimelapseRecord record, ShirtOutfit outfit, ShirtTie tie, std::string* why = nullptr);
    void Stop();
    bool Playing() const { return sequence_ != nullptr; }
    bool Finished() const;

    const TimelapseSequence* Sequence() const { return sequence_.get(); }
    TShirtController* Shirt() const { return shirt_; }
    FluidSimulation* Fluid() const { return fluid_; }
    ::Camera* Camera() const { return camera_; }
    // What the stage's camera renders into.
    const std::shared_ptr<RenderTexture>& View() const { return view_; }

    void Update() override;
    void OnDestroy() override;

private:
    // Moves the camera towards the framing of the cloth as it lies now; whether it is still on its way.
    bool Frame(float seconds);

    std::unique_ptr<TimelapseRecord> record_;
    std::unique_ptr<TimelapseSequence> sequence_;
    Ref<GameObject> stage_;
    Ref<TShirtController> shirt_;
    Ref<FluidSimulation> fluid_;
    Ref<::Camera> camera_;
    std::shared_ptr<RenderTexture> view_;
    Vec4 framing_{0.0f};  // what the camera looks at, and from how far
    bool framed_ = false;
};
