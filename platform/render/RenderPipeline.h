#pragma once
// Draws each frame: every enabled camera in depth order (into its target texture or the window), then
// the overlay passes (the interface canvas, the advert placeholder) in ascending order. Without any
// camera the window is cleared to `fallbackColor`. Runs in the world's Render phase.
//
//   world.System<RenderPipeline>().AddOverlay(100, [] { canvas.Draw(); });
#include "platform/core/Math.h"

#include <functional>
#include <vector>

class World;

class RenderPipeline {
public:
    void Attach(World& world);

    int AddOverlay(int order, std::function<void()> draw);
    void RemoveOverlay(int token);

    // Draws one frame now (the Render hook calls it).
    void RenderFrame();

    Color fallbackColor{0.1f, 0.1f, 0.12f, 1};
    int framesRendered() const { return frames_; }

private:
    struct Overlay {
        int token;
        int order;
        std::function<void()> draw;
    };
    std::vector<Overlay> overlays_;
    int next_ = 1;
    int frames_ = 0;
};
