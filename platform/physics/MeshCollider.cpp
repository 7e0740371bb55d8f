/*
 * Answers ray, sphere and closest-point queries on a mesh from a cache of world-space triangles
 * under a tree of bounding boxes. Those queries first call Refresh, which rebuilds the cache when
 * the mesh, its version or the transform's matrix has changed. Raycast and SphereCast then Walk
 * the tree with a shrinking best distance, and FillHit describes the winning triangle. The cache
 * is mutable and const methods rewrite it, so queries on one collider must not run at the same
 * time on several threads.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Geometry.h"

#include <algorithm>

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Forces a rebuild at the next query. Comparing addresses alone could take a new mesh
    // allocated where the old one stood for the same mesh.
    builtMesh_ = nullptr;
}

// Counts the triangles kept by Refresh, which can be fewer than the mesh lists, and may itself
// trigger a rebuild.
int MeshCollider::triangleCount() const {
    Refresh();
    return static_cast<int>(order_.size());
}

void MeshCollider::Refresh() const {
    const Mat4 m = transform()->localToWorldMatrix();
    if (builtMesh_ == mesh_.get() && mesh_ && builtVersion_ == mesh_->version() && builtMatrix_ == m) return;
    builtMesh_ = mesh_.get();
    builtVersion_ = mesh_ ? mesh_->version() : 0;
    builtMatrix_ = m;
    corners_.clear();
    uvs_.clear();
    order_.clear();
    nodes_.clear();
    sourceTriangle_.clear();
    if (!mesh_) return;
    const auto& v = mesh_->vertices();
    const auto& uv = mesh_->uv();
    const auto& tris = mesh_->triangles();
    // Texture coordinates are used only when there is one per vertex; otherwise each corner gets
    // (0, 0), so uvs_ stays parallel to corners_.
    const bool hasUv = uv.size() == v.size();
    corners_.reserve(tris.size());
    uvs_.reserve(tris.size());
    order_.reserve(tris.size() / 3);
    sourceTriangle_.reserve(tris.size() / 3);
    // Each vertex once into world space (a vertex is shared by about six triangles).
    world_.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) world_[i] = Vec3(m * Vec4(v[i], 1));
    // The bound drops an incomplete last triangle: 7 indices give two triangles and the seventh is
    // ignored.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // A triangle naming a vertex that does not exist is left out, so kept numbers can differ
        // from the mesh's. If mesh triangle 1 is dropped, triangle 2 becomes kept triangle 1 and
        // sourceTriangle_ holds {0, 2}.
        if (tris[i] >= v.size() || tris[i + 1] >= v.size() || tris[i + 2] >= v.size()) continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t idx = tris[i + static_cast<size_t>(k)];
            corners_.push_back(world_[idx]);
            uvs_.push_back(hasUv ? uv[idx] : Vec2(0.0f));
        }
        // order_ starts as 0, 1, 2 and so on. Build rearranges only this list; corners_, uvs_ and
        // sourceTriangle_ stay indexed by kept triangle.
        order_.push_back(static_cast<int>(sourceTriangle_.size()));
        sourceTriangle_.push_back(static_cast<int>(i / 3));
    }
    if (order_.empty()) return;
    centroids_.resize(order_.size());
    for (size_t t = 0; t < order_.size(); ++t)
        centroids_[t] = (corners_[t * 3] + corners_[t * 3 + 1] + corners_[t * 3 + 2]) / 3.0f;
    nodes_.reserve(order_.size() / 2);
    // Build needs centroids_ filled and nodes_ empty, so that the root lands at index 0, where
    // Walk starts.
    Build(0, static_cast<int>(order_.size()), 0);
    centroids_.clear();
}

// Builds the subtree over order_[first, first + count) and returns its index in nodes_. A node
// takes its place before its children do, so a parent's index is lower than theirs.
int MeshCollider::Build(int first, int count, int depth) const {
    Node node;
    node.first = first;
    node.count = count;
    const int index = static_cast<int>(nodes_.size());
    // The depth cap ends the recursion even where splitting does not separate the triangles, and
    // it also bounds the stack that Walk needs.
    const bool leaf = count <= 4 || depth > 40;
    if (leaf) {
        // Leaves bound their triangles; inner nodes bound their two children (filled in below), so
        // every corner is looked at once however deep the tree.
        for (int i = 0; i < count; ++i) {
            const int t = order_[static_cast<size_t>(first + i)];
            for (int k = 0; k < 3; ++k) {
                if (i == 0 && k == 0)
                    node.box.min = node.box.max = corners_[t * 3];
                else
                    node.box.Encapsulate(corners_[t * 3 + k]);
            }
        }
        nodes_.push_back(node);
        return index;
    }
    nodes_.push_back(node);
    // Split along the widest extent of the triangles' centres.
    Vec3 lo = centroids_[static_cast<size_t>(order_[static_cast<size_t>(first)])], hi = lo;
    for (int i = 1; i < count; ++i) {
        const Vec3& c = centroids_[static_cast<size_t>(order_[static_cast<size_t>(first + i)])];
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const Vec3 extent = hi - lo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Split at the middle of the centres' extent (one pass); when that leaves a side nearly empty, as
    // for triangles piled in one spot, at the median instead.
    auto begin = order_.begin() + first;
    // Triangles whose centre lies below mid move to the front of the range: centres from 2 to 10
    // along the axis split at 6.
    const float mid = (lo[axis] + hi[axis]) * 0.5f;
    auto split = std::partition(begin, begin + count, [&](int t) { return centroids_[static_cast<size_t>(t)][axis] < mid; });
    int half = static_cast<int>(split - begin);
    if (half < count / 8 || half > count - count / 8) {
        half = count / 2;
        std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
            return centroids_[static_cast<size_t>(a)][axis] < centroids_[static_cast<size_t>(b)][axis];
        });
    }
    const int left = Build(first, half, depth + 1);
    const int right = Build(first + half, count - half, depth + 1);
    // The reference is taken only after both recursive calls, because their push_back can
    // reallocate nodes_ and would leave an earlier one dangling.
    Node& built = nodes_[static_cast<size_t>(index)];
    built.left = left;
    built.right = right;
    built.box = nodes_[static_cast<size_t>(left)].box;
    built.box.Encapsulate(nodes_[static_cast<size_t>(right)].box.min);
    built.box.Encapsulate(nodes_[static_cast<size_t>(right)].box.max);
    return index;
}

// Calls visit for the triangles of each leaf whose grown box the ray reaches within best. The
// visitor lowers best through the caller's variable, so boxes beyond the nearest hit so far are
// skipped. Children are not sorted by distance, which affects the amount of work but not the
// nearest distance found.
template <class Visit>
void MeshCollider::Walk(const Ray& ray, float inflate, float& best, Visit&& visit) const {
    if (nodes_.empty()) return;
    // Each inner node removes one entry and adds two, a net gain of one per level. With leaves no
    // deeper than level 41, at most 42 entries are in use.
    int stack[96];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& n = nodes_[static_cast<size_t>(stack[--top])];
        // Growing the box by the sphere's radius lets the centre be tested as a plain ray. The
        // grown box's corners reach farther than the sphere would, which can admit extra triangles
        // but loses none.
        Bounds box{n.box.min - Vec3(inflate), n.box.max + Vec3(inflate)};
        if (box.IntersectRay(ray, best) < 0) continue;
        if (n.left < 0) {
            for (int i = 0; i < n.count; ++i) visit(order_[static_cast<size_t>(n.first + i)]);
        } else if (top + 2 <= 96) {
            stack[top++] = n.left;
            stack[top++] = n.right;
        }
    }
}

void MeshCollider::FillHit(int t, const Vec3& point, const Vec3& towardOrigin, float distance,
                           RaycastHit& hit) const {
    const Vec3 &a = corners_[t * 3], &b = corners_[t * 3 + 1], &c = corners_[t * 3 + 2];
    const Vec3 w = Geometry::Barycentric(point, a, b, c);
    Vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has no normal, so towardOrigin is used instead; it goes in negated
    // and the next line turns it back.
    n = glm::length(n) > 0 ? glm::normalize(n) : -towardOrigin;
    if (glm::dot(n, towardOrigin) < 0) n = -n;
    hit.point = point;
    hit.normal = n;
    hit.distance = distance;
    hit.barycentricCoordinate = w;
    hit.textureCoord = uvs_[t * 3] * w.x + uvs_[t * 3 + 1] * w.y + uvs_[t * 3 + 2] * w.z;
    // Callers know the mesh's own numbering, so the kept index is translated back.
    hit.triangleIndex = sourceTriangle_[static_cast<size_t>(t)];
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Refresh();
    float best = maxDistance;
    int bestTri = -1;
    Walk(ray, 0.0f, best, [&](int t) {
        float d;
        Vec3 w;
        // A first hit exactly at maxDistance counts, since RayTriangle accepts the limit itself.
        // Later hits must be strictly nearer, so of equal ones the first visited stays.
        if (Geometry::RayTriangle(ray, corners_[t * 3], corners_[t * 3 + 1], corners_[t * 3 + 2], best, d,
                                  w) &&
            (bestTri < 0 || d < best)) {
            best = d;
            bestTri = t;
        }
    });
    if (bestTri < 0) return false;
    FillHit(bestTri, ray.GetPoint(best), -ray.direction, best, hit);
    return true;
}

bool MeshCollider::SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const {
    Refresh();
    float best = maxDistance;
    int bestTri = -1;
    Walk(ray, radius, best, [&](int t) {
        float d;
        if (Geometry::SphereCastTriangle(ray, radius, corners_[t * 3], corners_[t * 3 + 1],
                                         corners_[t * 3 + 2], best, d) &&
            (bestTri < 0 || d < best)) {
            best = d;
            bestTri = t;
        }
    });
    if (bestTri < 0) return false;
    const Vec3 centre = ray.GetPoint(best);
    // best is how far the centre travelled, not where the surface is. The contact is the
    // triangle's nearest point to the centre there, and the line from it to the centre tells
    // FillHit which side to face.
    const Vec3 contact = Geometry::ClosestPointOnTriangle(
        centre, corners_[bestTri * 3], corners_[bestTri * 3 + 1], corners_[bestTri * 3 + 2]);
    FillHit(bestTri, contact, centre - contact, best, hit);
    return true;
}

// Scans every kept triangle instead of using the tree, so its cost grows with the mesh. The mesh
// counts as a surface: a point enclosed by it gets the nearest surface point, not itself. With no
// triangles, p is returned.
Vec3 MeshCollider::ClosestPoint(const Vec3& p) const {
    Refresh();
    Vec3 best = p;
    float bestD = Physics::Infinity;
    for (int t : order_) {
        const Vec3 c =
            Geometry::ClosestPointOnTriangle(p, corners_[t * 3], corners_[t * 3 + 1], corners_[t * 3 + 2]);
        const float d = glm::dot(c - p, c - p);
        if (d < bestD) {
            bestD = d;
            best = c;
        }
    }
    return best;
}

// A missing or empty mesh gives a box of zero size at the transform's position.
Bounds MeshCollider::worldBounds() const {
    // From the mesh's own box, so trigger checks of a moving mesh do not rebuild its triangles.
    if (!mesh_ || mesh_->vertexCount() == 0) return Bounds{transform()->position(), transform()->position()};
    return mesh_->bounds().Transformed(transform()->localToWorldMatrix());
}
