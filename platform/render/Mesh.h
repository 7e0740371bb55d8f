#pragma once
// Triangle meshes: positions, normals, texture coordinates, colours and indices, uploaded to the GPU when
// they change. A mesh deformed every frame just sets its vertices again (the upload follows at the next
// draw).
//
// Winding: a triangle's front is the side from which its corners run clockwise, with the camera's
// screen right = +x, up = +y, forward = +z (see Camera). RecalculateNormals follows that.
#include "platform/render/Gl.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // Normals, texture coordinates or colours missing (or of another count) read as up, (0,0) and white.
    void SetVertices(std::vector<Vec3> v);
    void SetNormals(std::vector<Vec3> n);
    void SetUVs(std::vector<Vec2> uv);
    void SetColors(std::vector<Color> c);
    // Three indices per triangle; indices outside the vertices are dropped with their triangle on upload.
    void SetTriangles(std::vector<uint32_t> t);
    void Clear();

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Bumped by every change; colliders and caches compare it.
    uint64_t version() const { return version_; }

    // Binds the vertex array (uploading first if needed) and draws; false when there is nothing to draw.
    bool Draw() const;

    // Procedural shapes, each with normals, texture coordinates and white colours.
    // A w x h quad in the xy plane centred on the origin, facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
    // A grid of columns x rows cells over a w x h quad (same orientation as Quad): cloth, water.
    static std::shared_ptr<Mesh> Grid(float width, float height, int columns, int rows);
    static std::shared_ptr<Mesh> Cube(const Vec3& size = Vec3(1));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 10);
    // Along y, centred on the origin; `radius1` at the top (a cone when 0).
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16,
                                          float radius1 = -1);

private:
    void Changed();
    void Upload() const;
    void ReleaseGpu() const;

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;

    mutable GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    mutable uint64_t generation_ = 0;
    mutable uint64_t uploadedVersion_ = 0;
    mutable GLsizei indexCount_ = 0;
    mutable size_t vboCapacity_ = 0, iboCapacity_ = 0;
    mutable Gl::GpuBytes bufferBytes_{Gl::GpuKind::Buffer};
};
