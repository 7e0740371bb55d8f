#pragma once
// A sphere around `center` (object space); its radius scales with the largest axis of the transform.
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

    Vec3 worldCenter() const;
    float worldRadius() const;
    Bounds worldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
    Vec3 ClosestPoint(const Vec3& p) const override;

protected:
    bool AsSphere(Vec3& centre, float& r) const override;
};
