#pragma once
// Draws every visible canvas over the scene as one of the render pipeline's overlays (order 100):
// layouts are rebuilt, the graphics fill one mesh in canvas and drawing order, and the mesh is drawn in
// as few draw calls as its textures, clip rectangles and grey-outs allow.
#include "platform/render/OverlayBatch.h"
#include "platform/ui/UiMesh.h"

#include <cstdint>

class World;

class UiRenderer {
public:
    static constexpr int kOverlayOrder = 100;

    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Attach(World& world);

    // The geometry of the world's user interface now (no GL needed).
    static void BuildMesh(World& world, UiMesh& mesh);
    // Builds and draws (nothing without a GL context).
    void Draw();

    const UiMesh& LastMesh() const { return mesh_; }

private:
    World* world_ = nullptr;
    UiMesh mesh_;
    OverlayBatch batch_;
};
