#pragma once
// Particle effects: particles emitted from the object (over time and in bursts), moved by their speed
// and gravity, optionally bouncing on a collision plane, and drawn as camera-facing quads.
//
//   auto* drip = obj->AddComponent<ParticleSystem>();
//   drip->startColor = ParticleColor::TwoColors(red, blue);   // each particle takes one of the two
//   drip->collision.enabled = true;                          // lands on the basin floor
//   drip->Play();  ...  drip->Stop(true);                      // stop and clear what was emitted
#include "platform/render/Mesh.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

#include <random>
#include <vector>

// A start colour: one colour, or a random choice between two.
struct ParticleColor {
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    Color colorMin = Color::White();  // the only colour in Color mode
    Color colorMax = Color::White();

    static ParticleColor Single(const Color& c) { return {Mode::Color, c, c}; }
    static ParticleColor TwoColors(const Color& a, const Color& b) { return {Mode::TwoColors, a, b}; }
    // The single colour (colorMin) for Color mode.
    const Color& color() const { return colorMin; }
};

// A value fixed or picked uniformly between two bounds for each particle.
struct ParticleRange {
    float min = 1, max = 1;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}
    ParticleRange(float a, float b) : min(a), max(b) {}
};

class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    struct Collision {
        bool enabled = false;
        // The plane, in world space: a point and its normal (particles stay on the normal's side).
        // Used while no plane object is set, or once that object is gone.
        Vec3 planePoint{0.0f};
        Vec3 planeNormal{0, 1, 0};
        float bounce = 0.3f;        // kept share of the speed into the plane
        float dampen = 0.2f;        // lost share of the speed along the plane
        float lifetimeLoss = 0.0f;  // share of the lifetime lost on each bounce

        // Plane `index` follows a scene object: through its position, facing its up axis, wherever it
        // moves. There is one plane (index 0); other indices are ignored. nullptr goes back to
        // planePoint/planeNormal.
        void SetPlane(int index, Transform* plane);
        Transform* GetPlane(int index) const;
        // The plane in effect now (the object's, or planePoint/planeNormal).
        void CurrentPlane(Vec3& point, Vec3& normal) const;

    private:
        Ref<GameObject> planeObject_;
    };
    enum class Shape { Point, Cone, Sphere };

    // Main settings.
    float duration = 1.0f;  // seconds of one cycle
    bool loop = true;
    // Plays from the start whenever the object becomes active (the first time and every time after).
    bool playOnAwake = true;
    ParticleRange startLifetime{1.0f};
    ParticleRange startSpeed{2.0f};
    ParticleRange startSize{0.1f};
    ParticleColor startColor;
    float gravityModifier = 0.0f;  // times 9.81 m/s^2 downwards
    int maxParticles = 1000;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
    // Over each particle's life: size and alpha multiply from 1 to these.
    float endSizeMultiplier = 1.0f;
    float endAlphaMultiplier = 1.0f;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;

    // Shape: emitted around the object's forward (+z) axis.
    Shape shape = Shape::Cone;
    float coneAngle = 25.0f;  // degrees
    float radius = 0.0f;      // emission radius

    Collision collision;

    void Play();
    // Stops emitting; with clear the particles already emitted go too, else they live out their lives.
    void Stop(bool clear = true);
    void Clear();
    // Emits n particles now.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances the simulation (Update calls it with the frame's delta).
    void Simulate(float dt);

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Bounds worldBounds() const override;
    void Draw(const RenderView& view) override;

private:
    float Pick(const ParticleRange& r);
    Color PickColor();
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false;
    float cycleTime_ = 0, emitAccumulator_ = 0;
    std::vector<bool> burstDone_;
    std::mt19937 rng_;
    Mesh mesh_;
};
