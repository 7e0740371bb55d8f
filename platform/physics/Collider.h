#pragma once
// Base of the colliders. A collider with isTrigger is a volume that reports other colliders entering
// and leaving it (onTriggerEnter / onTriggerExit on both colliders, and OnTriggerEnter / OnTriggerExit
// on components of both objects that implement ITriggerListener); every collider answers ray and
// sphere casts.
#include "platform/core/Event.h"
#include "platform/physics/Physics.h"
#include "platform/core/Scene.h"

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    Event<Collider*> onTriggerEnter;
    Event<Collider*> onTriggerExit;

    void OnEnable() override;
    void OnDisable() override;

    virtual Bounds worldBounds() const = 0;
    // Nearest hit within maxDistance (hit.collider is set by the caller's query).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    virtual bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const = 0;
    // The point of the collider nearest to p (p itself when inside a solid collider).
    virtual Vec3 ClosestPoint(const Vec3& p) const = 0;
    // Whether the two overlap (exact for spheres and boxes against spheres, by boxes otherwise).
    bool Overlaps(const Collider& other) const;
    bool OverlapsSphere(const Vec3& centre, float radius) const {
        const Vec3 d = ClosestPoint(centre) - centre;
        return glm::dot(d, d) <= radius * radius;
    }

protected:
    // A sphere's centre and world radius, when the collider is one.
    virtual bool AsSphere(Vec3& /*centre*/, float& /*radius*/) const { return false; }
};
