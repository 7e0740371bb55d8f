/*
 * Renders a frame in a fixed sequence: the cameras, a clear of the window if none of them drew
 * there, the overlays, and last the per-frame upkeep of the texture classes.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/core/Scene.h"

#include <algorithm>

void RenderPipeline::Attach(World& world) {
    // The hook holds this pipeline and the world by address, so both must outlive it.
    world.AddHook(FramePhase::Render, [this, &world] {
        if (world.drawFrame) RenderFrame();
    });
}

int RenderPipeline::AddOverlay(int order, std::function<void()> draw) {
    const int token = next_++;
    Overlay o{token, order, std::move(draw)};
    // upper_bound puts a new overlay behind those of equal order, so ties draw in the order they
    // were added.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int v, const Overlay& x) { return v < x.order; });
    overlays_.insert(at, std::move(o));
    return token;
}

void RenderPipeline::RemoveOverlay(int token) {
    std::erase_if(overlays_, [&](const Overlay& o) { return o.token == token; });
}

void RenderPipeline::RenderFrame() {
    if (!Graphics::HasContext()) return;
    std::vector<Camera*> cameras = Camera::allCameras();
    bool windowDrawn = false;
    for (Camera* c : cameras) {
        c->Render();
        // A camera with a target texture does not count, so the window is still cleared when there
        // are only such cameras.
        windowDrawn = windowDrawn || !c->targetTexture;
    }
    Graphics::SetRenderTarget(nullptr);
    if (!windowDrawn) Graphics::Clear(fallbackColor, true);
    // Overlays may add or remove overlays; walk a snapshot.
    std::vector<Overlay> snapshot = overlays_;
    for (Overlay& o : snapshot) o.draw();
    Graphics::SetRenderTarget(nullptr);
    RenderTexture::EndFrame();
    Texture::EndFrame();
    ++frames_;
}
