/*
 * Tests rays against axis-aligned boxes and carries boxes through transforms. A ray built from a
 * direction normalises it, so the distance IntersectRay returns can go straight into GetPoint to
 * find the hit point. The box tests expect min not to exceed max on each axis.
 */
#pragma once
// A half-line: origin and unit direction.
#include <algorithm>

#include "platform/core/Math.h"

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d)
        : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : Vec3(0, 0, 1)) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box.
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Contains(const Vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    // The box around this box after a transform.
    Bounds Transformed(const Mat4& m) const;
    // Entry distance of the ray into the box within [0, maxDistance], or a negative number when it misses.
    float IntersectRay(const Ray& ray, float maxDistance) const;
};

inline Bounds Bounds::Transformed(const Mat4& m) const {
    Bounds out;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick min or max per axis: i = 5 gives (max.x, min.y, max.z).
        Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        Vec3 p = Vec3(m * Vec4(corner, 1));
        if (i == 0)
            out.min = out.max = p;
        else
            out.Encapsulate(p);
    }
    return out;
}

inline float Bounds::IntersectRay(const Ray& ray, float maxDistance) const {
    // [t0, t1] is the stretch of the ray inside the slabs checked so far, so an origin inside the
    // box returns 0. If the box spans 2 to 4 on z and the ray runs up z from 0 through it, the
    // stretch shrinks to [2, 4] and 2 is returned.
    float t0 = 0.0f, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        const float d = ray.direction[a], o = ray.origin[a];
        if (std::abs(d) < 1e-12f) {
            if (o < min[a] || o > max[a]) return -1.0f;
            continue;
        }
        float near = (min[a] - o) / d, far = (max[a] - o) / d;
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return -1.0f;
    }
    return t0;
}
