/*
 * Adds colliders to and removes them from their world's PhysicsScene, and tests whether two
 * overlap, exactly when either is a sphere.
 */
#include "platform/physics/Collider.h"

void Collider::OnEnable() {
    gameObject()->world().System<PhysicsScene>().Add(this);
}

void Collider::OnDisable() {
    if (PhysicsScene* s = gameObject()->world().FindSystem<PhysicsScene>()) s->Remove(this);
}

bool Collider::Overlaps(const Collider& other) const {
    Vec3 c;
    float r;
    if (other.AsSphere(c, r)) return OverlapsSphere(c, r);
    if (AsSphere(c, r)) return other.OverlapsSphere(c, r);
    const Bounds a = worldBounds(), b = other.worldBounds();
    // Boxes that only touch count as overlapping, because both comparisons include equality.
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}
