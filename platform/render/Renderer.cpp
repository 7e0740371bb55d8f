/*
 * Picks the material each renderer draws with and draws the current world through a camera. An
 * instance held by one renderer takes precedence over its shared material, and DrawScene filters,
 * sorts and draws by whichever applies.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

#include <algorithm>
#include <vector>

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    // Otherwise the old instance would go on hiding the new shared material, since drawMaterial
    // prefers the instance.
    instance_.reset();
}

Material* Renderer::material() {
    return GetMaterial().get();
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (!instance_) {
        // Without a shared material the instance starts as a plain lit one, so callers always get one.
        instance_ =
            shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>(Shader::Find("lit"));
        instance_->Name = (shared_ ? shared_->Name : std::string("Lit")) + " (Instance)";
    }
    return instance_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> instance) {
    instance_ = std::move(instance);
}

int Renderer::renderQueue() const {
    const Material* m = drawMaterial();
    return m ? m->GetRenderQueue() : RenderQueue::Geometry;
}

void Renderer::DrawScene(const Camera& camera) {
    World* world = World::Current();
    if (!world) return;
    const RenderView view = camera.view();
    struct Item {
        Renderer* renderer;
        int queue;
        float distance;
    };
    std::vector<Item> items;
    for (Renderer* r : world->FindObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled() || !r->drawMaterial()) continue;
        // The layer wraps at 32 to keep the shift in range: layer 33 tests bit 1.
        if (!(camera.cullingMask & (1 << (r->gameObject()->layer & 31)))) continue;
        const Vec3 centre = r->worldBounds().center();
        items.push_back({r, r->renderQueue(), glm::dot(centre - view.position, view.forward)});
    }
    // Past the first test both queues are equal, so a.queue speaks for both. Full ties keep the
    // order in which the world returned them.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= 2500) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            return a.distance > b.distance;
        }
        return a.distance < b.distance;
    });
    for (const Item& it : items) it.renderer->Draw(view);
}
