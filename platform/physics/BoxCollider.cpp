/*
 * Answers bounds, ray, nearest-point and swept-sphere queries for a box that may be rotated and
 * scaled. BoxMatrix maps a unit cube around the origin onto the box in the world; rays and points
 * go through its inverse, are solved against the cube and come back. SphereCast works on
 * world-space triangles instead, because a sphere would not stay round in the cube's space.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/Geometry.h"

#include <cmath>

namespace {
// The box's frame: world matrix of its unit cube corners' space.
Mat4 BoxMatrix(const BoxCollider& b) {
    // Applied right to left: size, then centre, then the object's transform. With size (2, 4, 6)
    // and centre (1, 0, 0), corner (0.5, 0.5, 0.5) lands at (2, 2, 3) in object space. The inverse
    // used below needs a nonzero size on each axis.
    return b.transform()->localToWorldMatrix() * glm::translate(Mat4(1.0f), b.center) *
           glm::scale(Mat4(1.0f), b.size);
}
const Bounds kUnit{Vec3(-0.5f), Vec3(0.5f)};
}  // namespace

Bounds BoxCollider::worldBounds() const {
    return kUnit.Transformed(BoxMatrix(*this));
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Mat4 m = BoxMatrix(*this), inv = glm::inverse(m);
    // In the unit cube's space the ray keeps its parameter (the direction is not renormalised).
    Ray local;
    local.origin = Vec3(inv * Vec4(ray.origin, 1));
    // w = 0 keeps the translation out of the direction.
    local.direction = Vec3(inv * Vec4(ray.direction, 0));
    const float t = kUnit.IntersectRay(local, maxDistance);
    if (t < 0) return false;
    const Vec3 p = local.GetPoint(t);
    // Face normal: the axis the point lies on most.
    int axis = 0;
    // A surface point has one coordinate near 0.5 or -0.5: (0.5, 0.2, -0.1) picks x and the normal
    // +x. Ties keep the earlier axis.
    for (int i = 1; i < 3; ++i)
        if (std::abs(p[i]) > std::abs(p[axis])) axis = i;
    Vec3 n(0.0f);
    n[axis] = p[axis] > 0 ? 1.0f : -1.0f;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    // The inverse transpose keeps the normal perpendicular to its face under uneven scale.
    hit.normal = glm::normalize(Vec3(glm::transpose(inv) * Vec4(n, 0)));
    // At distance 0 no face was crossed on the way, so the normal points back along the ray.
    if (t == 0) hit.normal = -ray.direction;
    hit.textureCoord = Vec2(0.0f);
    hit.triangleIndex = -1;
    return true;
}

Vec3 BoxCollider::ClosestPoint(const Vec3& p) const {
    const Mat4 m = BoxMatrix(*this);
    // A point inside comes back unchanged. For a box of size 2 at the origin, x = 3 becomes 1.5,
    // is clamped to 0.5 and returns as 1.
    const Vec3 local = glm::clamp(Vec3(glm::inverse(m) * Vec4(p, 1)), Vec3(-0.5f), Vec3(0.5f));
    return Vec3(m * Vec4(local, 1));
}

bool BoxCollider::SphereCast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit) const {
    // The box's twelve triangles swept exactly, plus a start inside.
    const Mat4 m = BoxMatrix(*this);
    if (OverlapsSphere(ray.origin, radius)) {
        hit.distance = 0;
        hit.point = ClosestPoint(ray.origin);
        hit.normal = -ray.direction;
        return true;
    }
    Vec3 c[8];
    // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is (+, -, +).
    for (int i = 0; i < 8; ++i)
        c[i] = Vec3(m * Vec4((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1));
    // Corners go around each face, so 0-1-2 and 0-2-3 of a row are its two triangles.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    float best = maxDistance;
    bool found = false;
    for (const auto& f : faces)
        for (int tri = 0; tri < 2; ++tri) {
            float t;
            const Vec3& a = c[f[0]];
            const Vec3& b = c[f[tri + 1]];
            const Vec3& d = c[f[tri + 2]];
            // Passing best as the limit narrows the search with each hit, leaving the earliest
            // contact.
            if (Geometry::SphereCastTriangle(ray, radius, a, b, d, best, t) && t <= best) {
                best = t;
                found = true;
            }
        }
    if (!found) return false;
    const Vec3 centre = ray.GetPoint(best);
    hit.distance = best;
    // The distance is how far the centre travels; the contact is the box point nearest to it
    // there.
    hit.point = ClosestPoint(centre);
    const Vec3 away = centre - hit.point;
    // A centre practically on the surface, as with a tiny radius, gives no usable direction, so
    // the ray's reverse stands in.
    hit.normal = glm::length(away) > 1e-9f ? glm::normalize(away) : -ray.direction;
    hit.textureCoord = Vec2(0.0f);
    hit.triangleIndex = -1;
    return true;
}
