#pragma once
// Renderers: components that draw their object through the cameras.
//
// Each renderer draws with one material. `sharedMaterial` may be shared by many renderers; `material()`
// gives this renderer its own instance (a copy made on first use), so changing it leaves the others
// alone. Draw order per camera: render queue (the material's), then for opaque queues front to back,
// for transparent queues (>= 2500) `sortingOrder` and then back to front.
#include "platform/render/Material.h"
#include "platform/core/Ray.h"
#include "platform/core/Scene.h"

#include <memory>

class Camera;
struct RenderView;

class Renderer : public Behaviour {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material instance (made from the shared one on first call; a plain lit one
    // when there is no shared material).
    Material* material();
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> instance);
    // The material drawn with: the instance when there is one, else the shared one (may be none).
    Material* drawMaterial() const { return instance_ ? instance_.get() : shared_.get(); }
    bool hasInstance() const { return instance_ != nullptr; }

    int sortingOrder = 0;

    // World-space box around what it draws.
    virtual Bounds worldBounds() const = 0;
    // Draws into the active target; the camera's view is given.
    virtual void Draw(const RenderView& view) = 0;
    // The queue it draws in.
    virtual int renderQueue() const;

    // Draws every visible renderer of the current world through the camera, in draw order.
    static void DrawScene(const Camera& camera);

private:
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> instance_;
};
