#pragma once
// A box in its object's space (centre and size, scaled and rotated with the transform).
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    Bounds worldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
    Vec3 ClosestPoint(const Vec3& p) const override;
};
