#pragma once
// Intersection tests behind the physics queries.
#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace Geometry {
// Both-sided ray / triangle test. On a hit within [0, maxDistance] sets t and the barycentric weights
// (of a, b, c).
bool RayTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c, float maxDistance, float& t,
                 Vec3& barycentric);
// A sphere swept along the ray against a triangle: the first t in [0, maxDistance] at which it touches.
bool SphereCastTriangle(const Ray& ray, float radius, const Vec3& a, const Vec3& b, const Vec3& c,
                        float maxDistance, float& t);
Vec3 ClosestPointOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c);
// Barycentric weights of p (on the triangle's plane) for a, b, c.
Vec3 Barycentric(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c);
// First t >= 0 at which the ray is within `radius` of the point, or false.
bool RaySphere(const Ray& ray, const Vec3& centre, float radius, float maxDistance, float& t);
}  // namespace Geometry
