#pragma once
// The geometry of a frame's user interface: triangles in screen pixels with texture coordinates and
// colours, split into draw commands by texture, clip rectangle and grey-out.
#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/OverlayBatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Texture;

// The interface's vertices and draw commands are the render facility's overlay vertices and ranges.
using UiVertex = OverlayVertex;
using UiDrawCommand = OverlayRange;

class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    // Textures the commands point at, held until the mesh is cleared.
    std::vector<std::shared_ptr<const void>> keepAlive;

    void Clear();

    // State for the triangles that follow.
    void SetTexture(Texture* texture) { texture_ = texture; }
    void SetClip(std::optional<Rect> clip) { clip_ = clip; }
    void SetGrey(bool grey) { grey_ = grey; }
    // Every colour that follows is multiplied by this (canvas-group alpha, tints).
    void SetColorMultiplier(Color c) { multiplier_ = c; }

    // A quad from its lower-left and upper-right corners.
    void AddQuad(Rect r, Rect uv, Color color);
    // A quad from four corners (lower-left, lower-right, upper-right, upper-left).
    void AddQuad(const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color);
    // A triangle fan around the first point.
    void AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color);

    // Adds the triangles of `source` (with its draw states) moved by `offset` pixels; with `color` every
    // vertex takes that colour, its alpha multiplied by the vertex's own.
    void Append(const UiMesh& source, Vec2 offset = Vec2(0.0f), std::optional<Color> color = std::nullopt);

    // Number of triangles so far.
    size_t TriangleCount() const { return indices.size() / 3; }

private:
    void Begin(uint32_t newIndices);
    Texture* texture_ = nullptr;
    std::optional<Rect> clip_;
    bool grey_ = false;
    Color multiplier_ = Color::White();
};
