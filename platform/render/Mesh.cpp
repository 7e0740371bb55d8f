/*
 * Keeps triangle geometry on the CPU and mirrors it lazily into one vertex array with an
 * interleaved vertex buffer and an index buffer. The setters store their data and raise version_;
 * Draw() compares that with uploadedVersion_ and runs Upload() when they differ or when the GL
 * context that made the buffers is gone. Uploading happens inside const calls, which is why the
 * GPU fields are mutable. The shape builders compute their vertices and indices and hand them to
 * Build(), which goes through the same setters as any other caller.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Graphics.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

// Copies the geometry but none of the GPU names, since two meshes holding the same names would
// both delete them. The copy starts with version_ 1 and uploadedVersion_ 0, so its first draw
// builds its own buffers.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      colors_(o.colors_),
      triangles_(o.triangles_),
      bounds_(o.bounds_) {}

// The target keeps its own buffers and its own version count. Raising that count, instead of
// copying the source's, makes the next draw upload the new geometry into them.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices_ = o.vertices_;
    normals_ = o.normals_;
    uv_ = o.uv_;
    colors_ = o.colors_;
    triangles_ = o.triangles_;
    bounds_ = o.bounds_;
    Changed();
    return *this;
}

Mesh::~Mesh() {
    ReleaseGpu();
}

// Must follow every edit of the vertex or index data, or Draw() goes on showing the old buffers.
void Mesh::Changed() {
    ++version_;
}

void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Changed();
}
void Mesh::SetUVs(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}
void Mesh::SetTriangles(std::vector<uint32_t> t) {
    // Integer division drops an incomplete last triangle: 7 indices become 7 / 3 * 3 = 6.
    t.resize(t.size() / 3 * 3);
    triangles_ = std::move(t);
    Changed();
}
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

// Adds each triangle's face normal to its three corners and then normalises the sums, so vertices
// shared between triangles are shaded smoothly, while corners with vertices of their own stay
// faceted.
void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0.0f));
    const size_t count = vertices_.size();
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Indices are not checked when they are set, so a triangle pointing outside the vertices
        // is skipped here before it can read or write past the arrays.
        if (a >= count || b >= count || c >= count) continue;
        // Clockwise front faces: the face normal is (b - a) x (c - a); its length weights by area.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    // A vertex used by no triangle, or whose faces cancel out, has a sum near zero that cannot be
    // normalised; it gets the up vector instead of NaN.
    for (Vec3& v : n) v = glm::length(v) > 1e-12f ? glm::normalize(v) : Vec3(0, 1, 0);
    normals_ = std::move(n);
    Changed();
}

// Starts the box at the first vertex, so the origin is not drawn into it when the mesh lies
// elsewhere. An empty mesh keeps default bounds. The version is left alone, because bounds are not
// part of the uploaded data.
void Mesh::RecalculateBounds() {
    bounds_ = {};
    for (size_t i = 0; i < vertices_.size(); ++i) {
        if (i == 0)
            bounds_.min = bounds_.max = vertices_[0];
        else
            bounds_.Encapsulate(vertices_[i]);
    }
}

// Deletes the names only while the context that made them is alive; after that they mean nothing,
// or may belong to other objects in a new context. The fields are reset in both cases, and
// uploadedVersion_ 0 never matches version_, which starts at 1, so a later draw uploads again.
void Mesh::ReleaseGpu() const {
    if (vao_ && Gl::IsContextAlive(generation_)) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    vao_ = vbo_ = ibo_ = 0;
    vboCapacity_ = iboCapacity_ = 0;
    bufferBytes_.Set(0);
    uploadedVersion_ = 0;
}

// Needs a current context, which Draw() checks first, and leaves vao_ bound for the draw call that
// follows.
void Mesh::Upload() const {
    if (!vao_ || !Gl::IsContextAlive(generation_)) {
        // Here vao_ is either 0 already or a name from a lost context. Zeroing it makes
        // ReleaseGpu() skip the deletes and only reset the capacities, so the new buffers are
        // allocated in full below.
        vao_ = 0;
        ReleaseGpu();
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        generation_ = Gl::ContextGeneration();
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The vertex array remembers this index buffer binding, so the branch for existing buffers
        // rebinds only GL_ARRAY_BUFFER, which it does not remember.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // Each vertex is 12 floats, 48 bytes: position at byte 0, normal at 12, texture coordinate
        // at 24 and colour at 32. The sizes and offsets below must match the order in which v[] is
        // filled.
        constexpr GLsizei stride = 12 * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4}, offsets[4] = {0, 3, 6, 8};
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(
                a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<const void*>(static_cast<uintptr_t>(offsets[a] * sizeof(float))));
        }
    } else {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    const size_t n = vertices_.size();
    std::vector<float> data(n * 12);
    // An optional stream is used only if it has exactly one entry per vertex. Otherwise the whole
    // stream falls back to its default, so the loop never indexes past a shorter one.
    const bool hasNormals = normals_.size() == n, hasUv = uv_.size() == n, hasColors = colors_.size() == n;
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * 12];
        const Vec3& p = vertices_[i];
        const Vec3 nr = hasNormals ? normals_[i] : Vec3(0, 1, 0);
        const Vec2 t = hasUv ? uv_[i] : Vec2(0.0f);
        const Color c = hasColors ? colors_[i] : Color::White();
        const float v[12] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, t.x, t.y, c.r, c.g, c.b, c.a};
        std::copy(v, v + 12, d);
    }
    // Triangles with an index out of range are left out of this copy, because glDrawElements would
    // fetch vertices beyond the buffer for them. triangles_ itself keeps them, and they come back
    // if enough vertices are set later.
    std::vector<uint32_t> indices;
    indices.reserve(triangles_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
        if (triangles_[i] < n && triangles_[i + 1] < n && triangles_[i + 2] < n)
            indices.insert(indices.end(), triangles_.begin() + static_cast<long>(i),
                           triangles_.begin() + static_cast<long>(i) + 3);
    // Meshes deformed every frame keep their buffers and overwrite them.
    const size_t vboBytes = data.size() * sizeof(float), iboBytes = indices.size() * sizeof(uint32_t);
    // Storage grows but is not shrunk for smaller data: after 100 vertices (4800 bytes), an upload
    // of 80 (3840 bytes) overwrites the front and the capacity stays 4800. An empty upload takes
    // this branch too and resets the capacity to 0.
    if (vboBytes > vboCapacity_ || vboBytes == 0) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes), data.data(), GL_DYNAMIC_DRAW);
        vboCapacity_ = vboBytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vboBytes), data.data());
    }
    if (iboBytes > iboCapacity_ || iboBytes == 0) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboBytes), indices.data(),
                     GL_DYNAMIC_DRAW);
        iboCapacity_ = iboBytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(iboBytes), indices.data());
    }
    bufferBytes_.Set(vboCapacity_ + iboCapacity_);
    // Counts only the indices that were kept, so Draw() reads no stale ones left behind in a
    // larger buffer.
    indexCount_ = static_cast<GLsizei>(indices.size());
    uploadedVersion_ = version_;
}

// Skips the upload when the buffers already hold the current version. Even a mesh with triangles
// can return false, when each of them was dropped for an index out of range.
bool Mesh::Draw() const {
    if (vertices_.empty() || triangles_.empty() || !Graphics::HasContext()) return false;
    if (uploadedVersion_ != version_ || !vao_ || !Gl::IsContextAlive(generation_))
        Upload();
    else
        glBindVertexArray(vao_);
    if (indexCount_ > 0) {
        glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
        Graphics::CountDrawCall();
    }
    // Unbinding keeps later index buffer binds from being recorded in this mesh's vertex array.
    glBindVertexArray(0);
    return indexCount_ > 0;
}

namespace {
// Fills a new mesh through the setters, so its bounds are computed and its version raised like
// those of any edited mesh.
std::shared_ptr<Mesh> Build(const char* name, std::vector<Vec3> v, std::vector<Vec3> n, std::vector<Vec2> uv,
                            std::vector<uint32_t> t) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // Taken before the move below, which leaves v without its elements.
    const size_t count = v.size();
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUVs(std::move(uv));
    m->SetColors(std::vector<Color>(count, Color::White()));
    m->SetTriangles(std::move(t));
    return m;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = Grid(width, height, 1, 1);
    m->name = "Quad";
    return m;
}

// Lays out (columns + 1) x (rows + 1) shared vertices row by row from the bottom left, with
// texture coordinates from 0 to 1. Counts below 1 are raised to 1, which also keeps the divisions
// valid.
std::shared_ptr<Mesh> Mesh::Grid(float width, float height, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            const float u = static_cast<float>(x) / columns, w = static_cast<float>(y) / rows;
            v.emplace_back((u - 0.5f) * width, (w - 0.5f) * height, 0.0f);
            n.emplace_back(0, 0, -1);
            uv.emplace_back(u, w);
        }
    const uint32_t stride = static_cast<uint32_t>(columns + 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // With 2 columns the stride is 3, so the cell at x = 1, y = 0 has a = 1 and gets the
            // triangles 1, 4, 2 and 2, 4, 5.
            const uint32_t a = static_cast<uint32_t>(y) * stride + static_cast<uint32_t>(x);
            // Clockwise seen from -z: a (bottom left), a + stride (top left), a + 1 (bottom right) ...
            t.insert(t.end(), {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
        }
    return Build("Grid", std::move(v), std::move(n), std::move(uv), std::move(t));
}

// Uses 24 vertices, four per face, because the three faces meeting at a corner need different
// normals there.
std::shared_ptr<Mesh> Mesh::Cube(const Vec3& size) {
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    const Vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes chosen so corners run clockwise seen from outside.
    const Vec3 faces[6][3] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                              {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    for (const auto& f : faces) {
        const uint32_t base = static_cast<uint32_t>(v.size());
        for (int c = 0; c < 4; ++c) {
            // Bit 0 of c picks the side along the first axis and bit 1 along the second. For size
            // (2, 2, 2), corner 1 of the -z face is (1, -1, -1) with texture coordinate (1, 0).
            const float su = (c & 1) ? 1.0f : -1.0f, sv = (c & 2) ? 1.0f : -1.0f;
            v.push_back((f[0] + f[1] * su + f[2] * sv) * h);
            n.push_back(f[0]);
            uv.emplace_back((su + 1) * 0.5f, (sv + 1) * 0.5f);
        }
        t.insert(t.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    return Build("Cube", std::move(v), std::move(n), std::move(uv), std::move(t));
}

// Rings run from the bottom pole to the top one, each repeating its first vertex at the end so
// that u can reach 1 at the seam instead of jumping back to 0. At the poles a ring shrinks to a
// point, and one triangle of each cell there has practically no area.
std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * r / rings;  // from the bottom pole up
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * s / segments;
            const Vec3 d(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            v.push_back(d * radius);
            n.push_back(d);
            uv.emplace_back(static_cast<float>(s) / segments, static_cast<float>(r) / rings);
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            t.insert(t.end(), {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
        }
    return Build("Sphere", std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, float radius1) {
    segments = std::max(segments, 3);
    // A negative radius1, the default, means a straight cylinder.
    const float top = radius1 < 0 ? radius : radius1;
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<uint32_t> t;
    const float h = height * 0.5f;
    // Tilts the wall normal to stay perpendicular to a sloping wall. With radius 0.5, top 0 and
    // height 1 the slope is 0.5, and (1, 0.5, 0) is at right angles to the wall direction (-0.5,
    // 1, 0). The lower limit avoids dividing by a zero height.
    const float slope = (radius - top) / std::max(height, 1e-6f);
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2 * kPi * s / segments;
        const float c = std::cos(theta), sn = std::sin(theta);
        const Vec3 normal = glm::normalize(Vec3(c, slope, sn));
        v.emplace_back(c * radius, -h, sn * radius);
        v.emplace_back(c * top, h, sn * top);
        n.push_back(normal);
        n.push_back(normal);
        uv.emplace_back(static_cast<float>(s) / segments, 0.0f);
        uv.emplace_back(static_cast<float>(s) / segments, 1.0f);
    }
    for (int s = 0; s < segments; ++s) {
        // Wall vertices come in pairs, bottom then top, so segment s starts at index 2 * s.
        const uint32_t a = static_cast<uint32_t>(s) * 2;
        t.insert(t.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    // Caps.
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? h : -h, r = cap ? top : radius;
        // The pointed end of a cone needs no cap. The caps that are built have vertices of their
        // own, since their normals point along y and not outwards like the wall's.
        if (r <= 0) continue;
        const Vec3 normal(0, cap ? 1.0f : -1.0f, 0);
        const uint32_t centre = static_cast<uint32_t>(v.size());
        v.emplace_back(0, y, 0);
        n.push_back(normal);
        uv.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * s / segments;
            v.emplace_back(std::cos(theta) * r, y, std::sin(theta) * r);
            n.push_back(normal);
            uv.emplace_back(0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta));
        }
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = centre + 1 + static_cast<uint32_t>(s);
            // Seen from above the rim runs the opposite way round than seen from below, so the two
            // caps order their corners differently to both face outwards.
            if (cap)
                t.insert(t.end(), {centre, a + 1, a});
            else
                t.insert(t.end(), {centre, a, a + 1});
        }
    }
    return Build("Cylinder", std::move(v), std::move(n), std::move(uv), std::move(t));
}
