/*
 * Collects triangles and groups them into draw commands. The setters only record state; Begin
 * compares it with the last command when geometry arrives and either extends that command or opens
 * a new one. Vertices and indices are only appended, so drawing order is the order of the calls.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <climits>

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    keepAlive.clear();
    texture_ = nullptr;
    clip_.reset();
    grey_ = false;
    multiplier_ = Color::White();
}

// Must run before the new indices are pushed, because a new command takes the current index count
// as its start. Only the last command is compared: textures A, B, A give three commands, since
// merging the two A runs would change what covers what.
void UiMesh::Begin(uint32_t newIndices) {
    bool same = !commands.empty() && commands.back().texture == texture_ && commands.back().grey == grey_ &&
                commands.back().clip == clip_;
    if (!same) {
        commands.push_back({texture_, clip_, grey_, static_cast<uint32_t>(indices.size()), 0});
    }
    commands.back().indexCount += newIndices;
}

void UiMesh::AddQuad(Rect r, Rect uv, Color color) {
    Vec2 p[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Vec2 t[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    AddQuad(p, t, color);
}

void UiMesh::AddQuad(const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color) {
    Vec4 c = color.ToVec4() * multiplier_.ToVec4();
    // Invisible geometry returns before Begin, so it leaves no empty command behind.
    if (c.a <= 0.0f) return;
    Begin(6);
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i], uv[i], c});
    // Two triangles share the diagonal from corner 0 to corner 2. With base 8 the indices are 8,
    // 9, 10 and 8, 10, 11.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

// Needs a texture coordinate for every point. n points give n - 2 triangles, so 18 points give 16
// triangles and 48 indices.
void UiMesh::AddFan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, Color color) {
    Vec4 c = color.ToVec4() * multiplier_.ToVec4();
    if (points.size() < 3 || c.a <= 0.0f) return;
    Begin(static_cast<uint32_t>((points.size() - 2) * 3));
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], uvs[i], c});
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

// The source must be another mesh, as this one's lists grow during the loop. The current
// multiplier is not applied, and texture, clip and grey stay as the last source command had them.
void UiMesh::Append(const UiMesh& source, Vec2 offset, std::optional<Color> color) {
    for (const UiDrawCommand& cmd : source.commands) {
        texture_ = cmd.texture;
        clip_ = cmd.clip;
        grey_ = cmd.grey;
        Begin(cmd.indexCount);
        uint32_t base = static_cast<uint32_t>(vertices.size());
        // Finds the span of vertices the command uses, so that only those are copied. If it uses 4
        // to 7 and base is 20, index 5 becomes 21.
        uint32_t lo = UINT32_MAX, hi = 0;
        for (uint32_t i = 0; i < cmd.indexCount; ++i) {
            uint32_t v = source.indices[cmd.firstIndex + i];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        for (uint32_t v = lo; v <= hi && cmd.indexCount > 0; ++v) {
            UiVertex x = source.vertices[v];
            x.position += offset;
            if (color) x.color = Vec4(color->r, color->g, color->b, color->a * x.color.a);
            vertices.push_back(x);
        }
        for (uint32_t i = 0; i < cmd.indexCount; ++i)
            indices.push_back(base + source.indices[cmd.firstIndex + i] - lo);
    }
    keepAlive.insert(keepAlive.end(), source.keepAlive.begin(), source.keepAlive.end());
}
