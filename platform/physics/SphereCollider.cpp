/*
 * Answers collider queries for a sphere whose world centre and radius are worked out from the
 * transform at each call. Raycast is a sphere cast of radius zero, and SphereCast is a ray test
 * against the sphere grown by the cast radius.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/Geometry.h"

#include <cmath>

Vec3 SphereCollider::worldCenter() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    // Absolute values make a mirrored axis count by its size: scale (1, -3, 2) with radius 0.5
    // gives 1.5.
    const Vec3 s = glm::abs(transform()->lossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::worldBounds() const {
    const Vec3 c = worldCenter();
    const float r = worldRadius();
    return {c - Vec3(r), c + Vec3(r)};
}

bool SphereCollider::AsSphere(Vec3& c, float& r) const {
    c = worldCenter();
    r = worldRadius();
    return true;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    return SphereCast(ray, 0.0f, maxDistance, hit);
}

bool SphereCollider::SphereCast(const Ray& ray, float r, float maxDistance, RaycastHit& hit) const {
    const Vec3 c = worldCenter();
    float t;
    if (!Geometry::RaySphere(ray, c, worldRadius() + r, maxDistance, t)) return false;
    const Vec3 centre = ray.GetPoint(t);
    const Vec3 out = centre - c;
    hit.distance = t;
    // A cast starting at the very centre has no outward direction, so the normal faces back along
    // the ray.
    hit.normal = glm::length(out) > 1e-9f ? glm::normalize(out) : -ray.direction;
    hit.point = c + hit.normal * worldRadius();
    hit.textureCoord = Vec2(0.0f);
    hit.triangleIndex = -1;
    return true;
}

Vec3 SphereCollider::ClosestPoint(const Vec3& p) const {
    const Vec3 c = worldCenter(), d = p - c;
    const float r = worldRadius(), len = glm::length(d);
    return len <= r ? p : c + d * (r / len);
}
