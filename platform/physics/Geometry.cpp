/*
 * Solves ray, sphere and triangle intersections in closed form for the colliders' queries.
 * SphereCastTriangle combines the other tests: a closest-point check at the start, then the face,
 * then the edges as capsule sides and the corners as spheres, keeping the smallest distance.
 * Nothing is shared between calls, and output parameters are written only on a hit. The sphere and
 * capsule tests need a ray direction of unit length, since their quadratics leave out its squared
 * length.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Geometry {
bool RayTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c, float maxDistance, float& t,
                 Vec3& bary) {
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle's plane or the triangle
    // has no area. Taking the absolute value lets both sides be hit.
    if (std::abs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float hit = glm::dot(e2, q) * inv;
    if (hit < 0.0f || hit > maxDistance) return false;
    t = hit;
    // The weight of a is what u (for b) and v (for c) leave over: u = 0.25 and v = 0.5 give (0.25,
    // 0.25, 0.5).
    bary = Vec3(1 - u - v, u, v);
    return true;
}

bool RaySphere(const Ray& ray, const Vec3& centre, float radius, float maxDistance, float& t) {
    const Vec3 m = ray.origin - centre;
    const float c = glm::dot(m, m) - radius * radius;
    // An origin inside or on the sphere is a hit at distance 0, whichever way the ray points.
    if (c <= 0) {
        t = 0;
        return true;
    }
    const float b = glm::dot(m, ray.direction);
    if (b > 0) return false;
    // The roots are -b ± sqrt(disc), and the smaller is the entry. From 5 units away, aimed at the
    // centre of a sphere of radius 1: c = 24, b = -5, disc = 1, so hit = 4.
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float hit = -b - std::sqrt(disc);
    if (hit > maxDistance) return false;
    t = std::max(hit, 0.0f);
    return true;
}

Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    // Voronoi regions of the triangle (vertices, edges, face).
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The fraction along ab comes from the projections onto it. With ab 4 long and p level with a
    // point 1 from a, d1 = 4 and d3 = -12, giving 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Solves for the weights of b and c by Cramer's rule on dot products. A point off the plane gets
// the weights of its projection, and weights turn negative outside the triangle.
Vec3 Barycentric(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 v0 = b - a, v1 = c - a, v2 = p - a;
    const float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    const float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    const float denom = d00 * d11 - d01 * d01;
    // A triangle without area would divide by almost zero, so all the weight goes to a.
    if (std::abs(denom) < 1e-20f) return Vec3(1, 0, 0);
    const float v = (d11 * d20 - d01 * d21) / denom, w = (d00 * d21 - d01 * d20) / denom;
    return Vec3(1 - v - w, v, w);
}

namespace {
// First t at which the ray comes within r of segment p0-p1 (the capsule's side).
bool RayCapsuleSide(const Ray& ray, const Vec3& p0, const Vec3& p1, float r, float maxDistance, float& t) {
    const Vec3 e = p1 - p0, m = ray.origin - p0;
    const float ee = glm::dot(e, e), de = glm::dot(ray.direction, e), me = glm::dot(m, e);
    if (ee < 1e-20f) return false;
    // The quadratic is for the distance to the endless line through the edge, multiplied through
    // by ee so that e need not be normalised.
    const float a = ee - de * de;  // direction is unit length
    if (a < 1e-12f) return false;  // parallel to the edge: the end spheres decide
    const float b = ee * glm::dot(m, ray.direction) - me * de;
    const float c = ee * (glm::dot(m, m) - r * r) - me * me;
    const float disc = b * b - a * c;
    if (disc < 0) return false;
    const float hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > maxDistance) return false;
    // s is where along the edge the contact lies, 0 at p0 and 1 at p1. Contacts beyond either end
    // belong to the corner spheres.
    const float s = (me + hit * de) / ee;
    if (s < 0 || s > 1) return false;
    t = hit;
    return true;
}
}  // namespace

bool SphereCastTriangle(const Ray& ray, float radius, const Vec3& a, const Vec3& b, const Vec3& c,
                        float maxDistance, float& t) {
    // Touching at the start.
    const Vec3 start = ClosestPointOnTriangle(ray.origin, a, b, c);
    if (glm::dot(start - ray.origin, start - ray.origin) <= radius * radius) {
        t = 0;
        return true;
    }
    float best = maxDistance;
    bool found = false;
    // The face: the sphere meets the plane with its nearest point inside the triangle.
    Vec3 n = glm::cross(b - a, c - a);
    // A triangle without area has no normal, so only its edges and corners are tested.
    if (glm::dot(n, n) > 1e-24f) {
        n = glm::normalize(n);
        float d0 = glm::dot(ray.origin - a, n);
        // Turning the normal toward the origin makes d0 positive, so one formula serves both
        // sides.
        if (d0 < 0) {
            n = -n;
            d0 = -d0;
        }
        const float approach = -glm::dot(ray.direction, n);
        if (approach > 1e-9f) {
            // The centre must travel until its height over the plane falls to the radius: d0 = 5,
            // radius 1 and approach 0.5 give (5 - 1) / 0.5 = 8.
            const float hit = (d0 - radius) / approach;
            if (hit >= 0 && hit <= best) {
                const Vec3 contact = ray.GetPoint(hit) - n * radius;
                const Vec3 w = Barycentric(contact, a, b, c);
                if (w.x >= 0 && w.y >= 0 && w.z >= 0) {
                    best = hit;
                    found = true;
                }
            }
        }
    }
    // Edges and corners.
    const Vec3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        float hit;
        // Passing best as the limit means each test can only report a contact no farther than the
        // nearest so far.
        if (RayCapsuleSide(ray, corners[i], corners[(i + 1) % 3], radius, best, hit) && hit <= best) {
            best = hit;
            found = true;
        }
        if (RaySphere(ray, corners[i], radius, best, hit) && hit <= best) {
            best = hit;
            found = true;
        }
    }
    if (found) t = best;
    return found;
}
}  // namespace Geometry
