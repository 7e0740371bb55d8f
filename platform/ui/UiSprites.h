#pragma once
// Sprites drawn in code for the interface: white shapes with smooth edges, tinted by the image colour.
// Made once per size and shared while in use; the cache that shares them is bounded in bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct Sprite;

namespace UiSprites {
// The sprite made once per key by `make`, shared while shown; of those no longer shown the cache keeps
// at most SetCacheLimit bytes of texels, least recently asked for dropped first.
std::shared_ptr<Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make);
constexpr uint64_t kDefaultCacheBytes = 1ull << 20;
uint64_t CacheBytes();
void SetCacheLimit(uint64_t bytes);

// A rounded rectangle, nine-sliced with the corners as its border (radius in texels = canvas units).
std::shared_ptr<Sprite> RoundedRect(int radius);
// A soft shadow of a rounded rectangle: the same shape with a blurred edge `blur` texels wide.
std::shared_ptr<Sprite> SoftShadow(int radius, int blur);
// A filled circle.
std::shared_ptr<Sprite> Circle(int diameter);
// A check mark, and a downward chevron for dropdowns.
std::shared_ptr<Sprite> CheckMark(int size);
std::shared_ptr<Sprite> Chevron(int size);

// Building blocks for further icons drawn in code (the level screen's, for one).
// Alpha of a one-texel soft edge at signed distance d (negative inside).
float EdgeCoverage(float d);
// Distance from (px, py) to the segment from a to b.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by);
// Signed distances of a capsule (segment a-b of radius r) and of a box centred at (cx, cy) with half
// sizes (hw, hh) whose corners are rounded by `round`.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r);
float Box(float x, float y, float cx, float cy, float hw, float hh, float round = 0);
// A white size x size sprite whose alpha is EdgeCoverage(distance(x, y)) at the texel centres, made once
// per key and size.
std::shared_ptr<Sprite> FromDistance(const std::string& key, int size,
                                     const std::function<float(float, float)>& distance);
}  // namespace UiSprites
