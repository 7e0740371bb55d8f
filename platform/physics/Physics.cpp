/*
 * Runs queries over a world's colliders and reports when trigger overlaps begin and end. The
 * queries find the current world's PhysicsScene, filter its colliders by state and layer and test
 * the rest one by one; without a world or scene they find nothing. After each update
 * UpdateTriggers works out the touching pairs afresh and compares them with the previous set. Both
 * halves rely on the list that Add and Remove maintain, and Remove also ends a leaving collider's
 * pairs at once.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"

#include <algorithm>

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

namespace {
PhysicsScene* Scene() {
    return World::Current() ? World::Current()->FindSystem<PhysicsScene>() : nullptr;
}

bool Eligible(const Collider* c, int layerMask, bool hitTriggers) {
    if (!c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers)) return false;
    // The layer is wrapped to 0..31 to keep the shift in range, as in LayerMaskOf: layer 33 is
    // tested as layer 1, mask value 2.
    return (layerMask & (1 << (c->gameObject()->layer & 31))) != 0;
}

template <class Cast>
std::vector<RaycastHit> CastAll(int layerMask, bool hitTriggers, Cast&& cast) {
    std::vector<RaycastHit> hits;
    PhysicsScene* scene = Scene();
    if (!scene) return hits;
    for (Collider* c : scene->colliders()) {
        if (!Eligible(c, layerMask, hitTriggers)) continue;
        RaycastHit h;
        if (cast(*c, h)) {
            // A collider's cast does not fill in the collider, so it is set here, before the hit
            // is copied into the list.
            h.collider = c;
            hits.push_back(h);
        }
    }
    // The stable sort keeps hits at equal distance in registration order, so the front element
    // that Raycast and SphereCast take does not vary between identical calls.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}
}  // namespace

namespace Physics {
int LayerMaskOf(std::initializer_list<int> layers) {
    int mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9. Repeated layers change nothing, and an empty list gives 0,
    // which matches no collider.
    for (int l : layers) mask |= 1 << (l & 31);
    return mask;
}

// Tests every eligible collider and sorts the hits before taking the first. On a miss, hit keeps
// its earlier contents.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    auto hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    return CastAll(layerMask, hitTriggers,
                   [&](const Collider& c, RaycastHit& h) { return c.Raycast(ray, maxDistance, h); });
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                bool hitTriggers) {
    auto hits = CastAll(layerMask, hitTriggers, [&](const Collider& c, RaycastHit& h) {
        return c.SphereCast(ray, radius, maxDistance, h);
    });
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// Triggers are always included, and the result follows registration order, not distance.
std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, int layerMask) {
    std::vector<Collider*> out;
    if (PhysicsScene* scene = Scene())
        for (Collider* c : scene->colliders())
            if (Eligible(c, layerMask, true) && c->OverlapsSphere(centre, radius)) out.push_back(c);
    return out;
}
}  // namespace Physics

void PhysicsScene::Attach(World& world) {
    // The hook captures this, so the scene must stay at its address for as long as the world can
    // run its hooks.
    world.AddHook(FramePhase::AfterUpdate, [this] { UpdateTriggers(); });
}

void PhysicsScene::Add(Collider* c) {
    // A collider listed twice would be tested twice and produce its trigger pairs twice.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

namespace {
// Tells one side only, the event first and then the listener components; informing both colliders
// takes two calls.
void Notify(Collider* self, Collider* other, bool enter) {
    (enter ? self->onTriggerEnter : self->onTriggerExit).Invoke(other);
    for (auto& component : self->gameObject()->components())
        if (auto* l = dynamic_cast<ITriggerListener*>(component.get())) {
            if (enter)
                l->OnTriggerEnter(other);
            else
                l->OnTriggerExit(other);
        }
}
}  // namespace

void PhysicsScene::Remove(Collider* c) {
    std::erase(colliders_, c);
    // Whatever it touched sees it leave now, while it still exists.
    std::vector<Pair> ended;
    // The pairs leave touching_ before anyone is notified. A listener may then remove more
    // colliders without disturbing the loop below, which reads a local list.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.trigger != c && p.other != c) return false;
        ended.push_back(p);
        return true;
    });
    for (const Pair& p : ended) {
        // Only the collider that stays is told; the one being removed gets no exit call.
        if (p.trigger == c)
            Notify(p.other, c, false);
        else
            Notify(p.trigger, c, false);
    }
}

// In each pair the trigger comes first. When both are triggers, the one at the lower address takes
// that place, so the same two colliders form an equal pair on every pass and can be matched with
// the last one.
void PhysicsScene::UpdateTriggers() {
    std::vector<Pair> now;
    for (Collider* t : colliders_) {
        if (!t->isTrigger) continue;
        for (Collider* o : colliders_) {
            if (o == t || o->gameObject() == t->gameObject()) continue;
            // A trigger pair is counted once.
            if (o->isTrigger && o < t) continue;
            if (t->Overlaps(*o)) now.push_back({t, o});
        }
    }
    // Exits first (including colliders disabled since), then enters. Colliders remove themselves when
    // disabled, so a pair whose collider is gone from the list ends without a call into it.
    std::vector<Pair> before = std::move(touching_);
    // The new set is stored before any callback, because a listener that disables a collider makes
    // Remove edit touching_. The loops below read the local copies, which stay unchanged.
    touching_ = now;
    auto listed = [&](Collider* c) {
        return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end();
    };
    for (const Pair& p : before) {
        if (std::find(now.begin(), now.end(), p) != now.end()) continue;
        // Each side is checked just before its own call, since the first callback may have removed
        // the second collider.
        if (listed(p.trigger)) Notify(p.trigger, p.other, false);
        if (listed(p.other)) Notify(p.other, p.trigger, false);
    }
    // A listener may switch a collider off while enters are raised, which ends its pairs at once (with
    // their exits): a pair that is no longer touching raises nothing more, so no enter follows an exit.
    auto touching = [&](const Pair& p) {
        return std::find(touching_.begin(), touching_.end(), p) != touching_.end();
    };
    for (const Pair& p : now) {
        if (std::find(before.begin(), before.end(), p) != before.end()) continue;
        if (touching(p)) Notify(p.trigger, p.other, true);
        if (touching(p)) Notify(p.other, p.trigger, true);
    }
}
