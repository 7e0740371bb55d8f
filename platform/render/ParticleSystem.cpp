/*
 * Simulates particles on the CPU and draws them as camera-facing quads. Play() starts a cycle;
 * Update() calls Simulate(), which spawns from bursts and the steady rate, moves, collides and
 * ages the particles, and removes the expired ones. Draw() rebuilds mesh_ from the survivors.
 * Positions and velocities are in world space when worldSpace is set and in the object's local
 * space otherwise, so spawning, collision, bounds and drawing all have to convert accordingly.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/core/Math.h"

#include "platform/render/Graphics.h"
#include "platform/core/Random.h"
#include "platform/render/Texture2D.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {
// A soft round dot, the default particle picture.
std::shared_ptr<Texture2D> DotTexture() {
    // Built on first use and then shared by every system that takes the default material.
    static std::shared_ptr<Texture2D> dot = [] {
        auto t = std::make_shared<Texture2D>(32, 32, TextureFormat::RGBA32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Opaque up to 0.75 of the radius, then fading to nothing at the rim: at d = 0.9
                // the alpha is 0.1 / 0.25 = 0.4.
                const float a = std::clamp((1.0f - d) / 0.25f, 0.0f, 1.0f);
                t->SetPixel(x, y, Color(1, 1, 1, a));
            }
        t->Name = "ParticleDot";
        return t;
    }();
    return dot;
}

}  // namespace

void ParticleSystem::Collision::SetPlane(int index, Transform* plane) {
    // There is one plane; other indices are ignored here and read as null in GetPlane().
    if (index != 0) return;
    planeObject_ = plane ? plane->gameObject() : nullptr;
}

Transform* ParticleSystem::Collision::GetPlane(int index) const {
    GameObject* go = index == 0 ? planeObject_.Get() : nullptr;
    return go ? go->transform() : nullptr;
}

// A plane object wins over the fixed point and normal and is read afresh each step, so a moving
// plane is followed.
void ParticleSystem::Collision::CurrentPlane(Vec3& point, Vec3& normal) const {
    if (const Transform* t = GetPlane(0)) {
        point = t->position();
        normal = t->up();
    } else {
        point = planePoint;
        normal = planeNormal;
    }
}

void ParticleSystem::Awake() {
    rng_.seed(static_cast<uint32_t>(Random::Engine()()));
    if (!sharedMaterial())
        SetSharedMaterial(Material::Default("Particle", "sprite",
                                            [](Material& m) { m.SetTexture("_MainTex", DotTexture()); }));
}

void ParticleSystem::OnEnable() {
    // Every activation starts it afresh (a confetti object shown once per level bursts every time).
    if (!playOnAwake) return;
    // Play() returns early while the system is emitting, so it has to be stopped first for the
    // cycle and bursts to restart.
    Stop(true);
    Play();
}

void ParticleSystem::Play() {
    if (playing_ && emitting_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    emitAccumulator_ = 0;
    burstDone_.assign(bursts.size(), false);
}

// Without clear, the live particles play out: playing_ stays true until Simulate() removes the
// last one.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
    playing_ = !particles_.empty();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Accepts a range given in reverse order. Equal ends return at once and use up no random number.
float ParticleSystem::Pick(const ParticleRange& r) {
    if (r.min == r.max) return r.min;
    return std::uniform_real_distribution<float>(std::min(r.min, r.max), std::max(r.min, r.max))(rng_);
}

// Outside the single colour mode this picks one of the two colours, with no blending between them.
Color ParticleSystem::PickColor() {
    if (startColor.mode == ParticleColor::Mode::Color) return startColor.colorMin;
    return std::uniform_int_distribution<int>(0, 1)(rng_) ? startColor.colorMax : startColor.colorMin;
}

void ParticleSystem::Spawn() {
    // At the limit the new particle is dropped; older ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Vec3 dir(0, 0, 1), offset(0.0f);
    switch (shape) {
        case Shape::Point:
            break;
        case Shape::Cone: {
            // The square root evens out the spread, as a plain random angle would crowd particles
            // around the axis.
            const float a = coneAngle * MathUtil::Deg2Rad * std::sqrt(unit(rng_));
            const float phi = unit(rng_) * (2 * kPi);
            dir = Vec3(std::sin(a) * std::cos(phi), std::sin(a) * std::sin(phi), std::cos(a));
            const float r = radius * std::sqrt(unit(rng_));
            // Uses the same phi as the direction, so particles start on the side they fly towards
            // and the cone opens outwards.
            offset = Vec3(r * std::cos(phi), r * std::sin(phi), 0);
            break;
        }
        case Shape::Sphere: {
            // A uniform z with a uniform phi covers the sphere's surface evenly, and the cube root
            // below does the same for the depth inside its volume.
            const float z = unit(rng_) * 2 - 1, phi = unit(rng_) * (2 * kPi), s = std::sqrt(1 - z * z);
            dir = Vec3(s * std::cos(phi), s * std::sin(phi), z);
            offset = dir * radius * std::cbrt(unit(rng_));
            break;
        }
    }
    Particle p;
    const float speedValue = Pick(startSpeed);
    if (worldSpace) {
        p.position = transform()->TransformPoint(offset);
        // Normalised so the speed is exactly the picked value, whatever length the transformed
        // direction has.
        p.velocity = glm::normalize(transform()->TransformDirection(dir)) * speedValue;
    } else {
        p.position = offset;
        p.velocity = dir * speedValue;
    }
    p.color = PickColor();
    p.size = Pick(startSize);
    p.age = 0;
    // Kept above zero because Draw() divides the age by it.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    particles_.push_back(p);
}

// Works on a stopped system too: it sets playing_ but not emitting_, so these particles live out
// their time and no more follow.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    if (count > 0) playing_ = true;
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (emitting_) {
        const float before = cycleTime_;
        cycleTime_ += dt;
        // A burst is due on the step whose span from before to cycleTime_ covers its time. The
        // small tolerance makes neighbouring spans overlap, and the flag keeps a burst on the
        // border from firing twice.
        for (size_t i = 0; i < bursts.size() && i < burstDone_.size(); ++i)
            if (!burstDone_[i] && bursts[i].time <= cycleTime_ && bursts[i].time >= before - 1e-6f) {
                burstDone_[i] = true;
                Emit(bursts[i].count);
            }
        emitAccumulator_ += rateOverTime * dt;
        const int n = static_cast<int>(emitAccumulator_);
        // The fraction is carried over, so low rates still emit. At 10 per second and steps of
        // 0.016 s each step adds 0.16; the seventh reaches 1.12, spawns one and keeps 0.12.
        emitAccumulator_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) Spawn();
        if (cycleTime_ >= duration) {
            if (loop) {
                // Keeps the overshoot so the cycle does not drift: 5.1 s with a duration of 5
                // continues at 0.1.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                burstDone_.assign(bursts.size(), false);
            } else {
                emitting_ = false;
            }
        }
    }
    const Vec3 gravity(0, -9.81f * gravityModifier, 0);
    // The plane in the particles' space.
    Vec3 planePoint, planeNormal;
    collision.CurrentPlane(planePoint, planeNormal);
    if (!worldSpace) {
        planePoint = transform()->InverseTransformPoint(planePoint);
        planeNormal = transform()->InverseTransformDirection(planeNormal);
    }
    // A zero normal is left as it is; depth then comes out as 0 for every particle and none
    // collides.
    if (glm::length(planeNormal) > 0) planeNormal = glm::normalize(planeNormal);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (collision.enabled) {
            const float depth = glm::dot(p.position - planePoint, planeNormal);
            const float into = glm::dot(p.velocity, planeNormal);
            // Only particles behind the plane and still moving into it are handled, so one already
            // on its way out is not turned back.
            if (depth < 0 && into < 0) {
                p.position -= planeNormal * depth;
                const Vec3 normal = planeNormal * into, along = p.velocity - normal;
                // Splits the velocity at the plane. With an upward normal, (3, -4, 0), dampen 0.5
                // and bounce 0.5 give (1.5, 2, 0).
                p.velocity = along * (1 - collision.dampen) - normal * collision.bounce;
                // Each hit costs a share of the whole lifetime, which may expire the particle in
                // this same step.
                p.age += p.lifetime * collision.lifetimeLoss;
            }
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    // Remembered so that the step in which the last particle disappears is still reported as a
    // change.
    const bool had = !particles_.empty();
    Simulate(Time::deltaTime());
    if (had || !particles_.empty()) gameObject()->world().MarkChanged();
}

Bounds ParticleSystem::worldBounds() const {
    const Mat4 m = worldSpace ? Mat4(1.0f) : transform()->localToWorldMatrix();
    // Starts from the object's position, so a system without particles has a single point as its
    // bounds.
    Bounds b{transform()->position(), transform()->position()};
    for (const Particle& p : particles_) b.Encapsulate(Vec3(m * Vec4(p.position, 1)));
    return b;
}

void ParticleSystem::Draw(const RenderView& view) {
    if (particles_.empty() || !drawMaterial()) return;
    const Mat4 model = worldSpace ? Mat4(1.0f) : transform()->localToWorldMatrix();
    // Camera-facing corners in the particles' space.
    Vec3 right = view.right, up = view.up;
    if (!worldSpace) {
        // The inverse cancels the model matrix applied later, so quads face the camera and keep
        // their size under a rotated or scaled object. The w of 0 leaves out the translation.
        const Mat4 inv = glm::inverse(model);
        right = Vec3(inv * Vec4(right, 0));
        up = Vec3(inv * Vec4(up, 0));
    }
    // Back to front, so overlapping soft dots blend properly.
    std::vector<const Particle*> order;
    order.reserve(particles_.size());
    for (const Particle& p : particles_) order.push_back(&p);
    // Compares distance along the view direction in world space, farthest first. Only pointers are
    // sorted; particles_ keeps its order.
    std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
        return glm::dot(Vec3(model * Vec4(a->position, 1)) - view.position, view.forward) >
               glm::dot(Vec3(model * Vec4(b->position, 1)) - view.position, view.forward);
    });
    std::vector<Vec3> v;
    std::vector<Vec2> uv;
    std::vector<Color> c;
    std::vector<uint32_t> t;
    v.reserve(order.size() * 4);
    for (const Particle* p : order) {
        const float life = std::clamp(p->age / p->lifetime, 0.0f, 1.0f);
        // Size and alpha move linearly to their end multipliers: size 2 with end multiplier 0 has
        // a half width of 0.5 at mid-life.
        const float half = 0.5f * p->size * MathUtil::Lerp(1.0f, endSizeMultiplier, life);
        Color col = p->color;
        col.a *= MathUtil::Lerp(1.0f, endAlphaMultiplier, life);
        const uint32_t base = static_cast<uint32_t>(v.size());
        const Vec3 r = right * half, u = up * half;
        v.insert(v.end(),
                 {p->position - r - u, p->position - r + u, p->position + r - u, p->position + r + u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        c.insert(c.end(), 4, col);
        // The corners are bottom left, top left, bottom right and top right, so both triangles run
        // clockwise as the camera sees them.
        t.insert(t.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    // All four streams are replaced together, since colours or texture coordinates of another
    // count than the vertices would be ignored on upload.
    mesh_.SetVertices(std::move(v));
    mesh_.SetUVs(std::move(uv));
    mesh_.SetColors(std::move(c));
    mesh_.SetTriangles(std::move(t));
    Graphics::DrawMesh(mesh_, model, *drawMaterial(), view);
}
