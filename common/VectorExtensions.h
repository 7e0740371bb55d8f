#pragma once
// Copies of a vector with one component replaced.
#include "platform/core/Math.h"

namespace VectorExtensions {
inline Vec3 WithX(const Vec3& v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(const Vec3& v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(const Vec3& v, float z) {
    return {v.x, v.y, z};
}
inline Vec2 WithX(const Vec2& v, float x) {
    return {x, v.y};
}
inline Vec2 WithY(const Vec2& v, float y) {
    return {v.x, y};
}
// The 3-vector (x, y, z).
inline Vec3 WithZ(const Vec2& v, float z) {
    return {v.x, v.y, z};
}
inline Vec2 xy(const Vec3& v) {
    return {v.x, v.y};
}
}  // namespace VectorExtensions
