#pragma once
// Screen-space triangles drawn over the frame in one streamed batch: the vertices and indices go to the
// GPU once per draw, then each range is drawn with its texture, its grey-out and its clip rectangle. The
// user interface draws through it (platform/ui/UiRenderer), so that GL stays inside this facility.
#include "platform/core/Math.h"
#include "platform/core/Rect.h"

#include <cstdint>
#include <optional>
#include <span>

class Shader;
class Texture;

struct OverlayVertex {
    Vec2 position;  // pixels, origin bottom-left
    Vec2 uv;
    Vec4 color;  // premultiplied by nothing: straight alpha
};

struct OverlayRange {
    Texture* texture = nullptr;  // none: plain colour
    std::optional<Rect> clip;    // pixels
    bool grey = false;
    uint32_t firstIndex = 0, indexCount = 0;
};

class OverlayBatch {
public:
    OverlayBatch() = default;
    ~OverlayBatch();
    OverlayBatch(const OverlayBatch&) = delete;
    OverlayBatch& operator=(const OverlayBatch&) = delete;

    // Draws into the window with `shader`, whose uniforms are uProjection (set to the window's pixels),
    // _MainTex (unit 0, each range's texture or white) and uGrey (each range's grey-out).
    void Draw(const Shader& shader, std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices,
              std::span<const OverlayRange> ranges);

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    uint64_t generation_ = 0;
};
