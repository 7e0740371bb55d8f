#pragma once
// Physics queries of our own: ray casts and sphere casts against colliders on layers, and trigger
// volumes. There is no dynamics; colliders are where their transforms put them at the time of a query.
//
//   RaycastHit hit;
//   if (Physics::Raycast(Ray(origin, Vec3(0, -1, 0)), hit, Physics::Infinity, paintMask))
//       fluid.AddColor(hit.textureCoord, ...);
//
// Rays and sphere casts hit both sides of mesh triangles; a hit at distance 0 (the ray starts on a
// surface) counts, one behind the origin does not. To reach the next layer of a folded mesh, cast again
// from just past the hit point.
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

#include <limits>
#include <vector>

class Collider;
class Transform;
class World;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // of the surface, facing the ray's origin
    float distance = 0;
    Collider* collider = nullptr;
    // Interpolated texture coordinate of a mesh collider's triangle ((0,0) for boxes and spheres).
    Vec2 textureCoord{0.0f};
    int triangleIndex = -1;
    Vec3 barycentricCoordinate{0.0f};
    Transform* transform() const;
};

namespace Physics {
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr int AllLayers = ~0;
// Bit mask of the given layers.
int LayerMaskOf(std::initializer_list<int> layers);

// Nearest hit along the ray within maxDistance against colliders whose object's layer is in layerMask.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = AllLayers,
             bool hitTriggers = true);
// Every collider the ray hits (nearest hit per collider), nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, int layerMask = AllLayers,
                                   bool hitTriggers = true);
// A sphere of `radius` swept along the ray: the first collider it touches. `distance` is how far the
// centre travelled; `point` is the contact on the surface.
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                int layerMask = AllLayers, bool hitTriggers = true);
// Colliders overlapping a sphere.
std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, int layerMask = AllLayers);
}  // namespace Physics

// The colliders of a world and its trigger bookkeeping (a world system; colliders register themselves).
class PhysicsScene {
public:
    void Attach(World& world);
    void Add(Collider* c);
    void Remove(Collider* c);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // Raises trigger enter and exit for overlaps that began or ended since the last call (every frame,
    // after Update).
    void UpdateTriggers();

private:
    struct Pair {
        Collider* trigger;
        Collider* other;
        bool operator==(const Pair&) const = default;
    };
    std::vector<Collider*> colliders_;
    std::vector<Pair> touching_;
};
