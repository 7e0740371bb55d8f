#pragma once
// Triangles of a mesh as a collider, with their texture coordinates. The collider keeps the mesh it was
// given and follows its current shape: when the mesh's vertices change (or the transform moves) the
// world-space triangles and their bounding-volume hierarchy are rebuilt at the next query.
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    Bounds worldBounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const override;
    Vec3 ClosestPoint(const Vec3& p) const override;

    int triangleCount() const;

private:
    struct Node {
        Bounds box;
        int left = -1, right = -1;  // children, or -1 for a leaf
        int first = 0, count = 0;   // leaf: range of order_
    };
    void Refresh() const;
    int Build(int first, int count, int depth) const;
    template <class Visit>
    void Walk(const Ray& ray, float inflate, float& best, Visit&& visit) const;
    void FillHit(int triangle, const Vec3& point, const Vec3& towardOrigin, float distance,
                 RaycastHit& hit) const;

    std::shared_ptr<Mesh> mesh_;
    mutable uint64_t builtVersion_ = 0;
    mutable Mat4 builtMatrix_{0.0f};
    mutable const Mesh* builtMesh_ = nullptr;
    mutable std::vector<Vec3> corners_;  // three per triangle, world space
    mutable std::vector<Vec2> uvs_;      // three per triangle
    mutable std::vector<int> order_;     // triangle indices, grouped by leaf
    mutable std::vector<Node> nodes_;
    mutable std::vector<int> sourceTriangle_;  // index of each kept triangle in the mesh
    mutable std::vector<Vec3> centroids_;      // of each kept triangle, while the tree is built
    mutable std::vector<Vec3> world_;          // the mesh's vertices in world space, while it is built
};
