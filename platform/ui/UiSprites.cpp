/*
 * Paints white shapes from signed distance functions and shares the resulting sprites through a
 * cache. A shape function clamps its sizes, builds a key from them and calls Cached, directly or
 * through FromDistance; on a miss, Paint samples the shape's alpha at texel centres and
 * Sprite::Create wraps the texture. The cache is one static object that all these calls share, and
 * it is trimmed when a sprite is made or the limit changes.
 */
#include "platform/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/render/CachedImage.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Sprite.h"

namespace {
// A white texture whose alpha is alpha(x + 0.5, y + 0.5), painted once and kept in the content cache
// under `name` (which names the shape and its sizes); on the GPU only once uploaded, read from that
// cache again (or painted) for a new GL context.
std::shared_ptr<Texture2D> Paint(const std::string& name, int w, int h, std::function<float(float, float)> alpha) {
    // Captures by value because the texture keeps this function and may run it long after Paint
    // has returned.
    auto image = [name, w, h, alpha = std::move(alpha)] {
        return CachedImage("sprite-" + name, [&] {
            Image img(w, h, 4);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint8_t* t = img.Texel(x, y);
                    t[0] = t[1] = t[2] = 255;
                    t[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * 255));
                }
            return img;
        });
    };
    // The image is made here first; only afterwards is the function moved into the texture.
    auto texture = Texture2D::FromImage(image());
    texture->Name = "UiSprite";
    texture->DropPixelsOnUpload(std::move(image));
    return texture;
}

// Distance from p to a rounded box centred at c with half size h and corner radius r.
float RoundedBox(float px, float py, float cx, float cy, float hx, float hy, float r) {
    // Measures from an inner box shrunk by r, then subtracts r to round the corners. With half
    // size 10 and radius 4, the square corner at (10, 10) from the centre gives q = (4, 4), length
    // 5.66 and distance 1.66, so it lies outside. Inside the inner box the second term supplies
    // the negative depth.
    float qx = std::abs(px - cx) - (hx - r), qy = std::abs(py - cy) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

namespace UiSprites {

namespace {
struct CacheEntry {
    std::shared_ptr<Sprite> sprite;
    uint64_t bytes = 0, lastUse = 0;
};
struct Cache {
    std::map<std::string, CacheEntry> entries;
    // `bytes` counts sprites still shown as well, so it may exceed `limit`, which bounds the idle
    // ones. `uses` is a counter that serves as the clock for lastUse.
    uint64_t bytes = 0, uses = 0, limit = kDefaultCacheBytes;

    // Lets go of the least recently asked for until the sprites that only the cache holds fit the
    // limit. A sprite still shown stays: it costs nothing more, and dropped it would be made twice.
    void Trim() {
        // A count of 1 means the cache holds the last reference. An entry whose sprite is still
        // null has a count of 0, so it is not idle and Trim leaves it in place.
        auto idle = [](const CacheEntry& e) { return e.sprite.use_count() == 1; };
        uint64_t idleBytes = 0;
        for (const auto& [key, e] : entries)
            if (idle(e)) idleBytes += e.bytes;
        // With a limit of 100 and idle sprites of 60, 50 and 30 bytes, oldest first, the total of
        // 140 drops to 80 after one removal and the loop ends.
        while (idleBytes > limit) {
            auto oldest = entries.end();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (idle(it->second) && (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse))
                    oldest = it;
            if (oldest == entries.end()) break;
            idleBytes -= oldest->second.bytes;
            bytes -= oldest->second.bytes;
            entries.erase(oldest);
        }
    }
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}
}  // namespace

std::shared_ptr<Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
    Cache& cache = TheCache();
    // References into a std::map survive other insertions, so `entry` stays valid even if `make`
    // caches further sprites.
    CacheEntry& entry = cache.entries[key];
    entry.lastUse = ++cache.uses;
    // A hit returns without trimming, so sprites that have gone idle stay until the next miss or
    // SetCacheLimit. If `make` returned null, the next call tries again.
    if (entry.sprite) return entry.sprite;
    entry.sprite = make();
    Texture2D* texture = entry.sprite ? entry.sprite->texture.get() : nullptr;
    if (texture) texture->Name = "UiSprite " + key;
    entry.bytes = texture ? static_cast<uint64_t>(texture->Width()) * static_cast<uint64_t>(texture->Height()) * 4 : 0;
    cache.bytes += entry.bytes;
    // This second reference keeps the new sprite from counting as idle; without it, Trim could
    // drop the sprite at once under a small limit.
    std::shared_ptr<Sprite> sprite = entry.sprite;
    cache.Trim();
    return sprite;
}

uint64_t CacheBytes() {
    return TheCache().bytes;
}

void SetCacheLimit(uint64_t bytes) {
    TheCache().limit = bytes;
    TheCache().Trim();
}

float EdgeCoverage(float d) {
    // Coverage is 1 at half a texel inside, 0.5 on the edge and 0 at half a texel outside.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    // Projects the point onto the line and clamps to the ends, so beyond an end the distance is to
    // that end point. The ends must differ, as the squared length is the divisor.
    float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    return SegmentDistance(x, y, ax, ay, bx, by) - r;
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float round) {
    // Same method as RoundedBox; `round` is taken out of the half sizes and subtracted again at
    // the end, so the outer size stays the same.
    const float qx = std::abs(x - cx) - hw + round, qy = std::abs(y - cy) - hh + round;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}

std::shared_ptr<Sprite> FromDistance(const std::string& key, int size,
                                     const std::function<float(float, float)>& distance) {
    // On a hit `distance` is not called, so a key must stand for one shape. Avoid keys ending in a
    // digit: "a1" at size 2 and "a" at size 12 give the same name.
    return Cached(key + std::to_string(size), [&] {
        auto tex = Paint(key + std::to_string(size), size, size,
                         [distance](float x, float y) { return EdgeCoverage(distance(x, y)); });
        return Sprite::Create(tex, Vec4(0.0f), key);
    });
}

std::shared_ptr<Sprite> RoundedRect(int radius) {
    radius = std::max(1, radius);
    return Cached("rounded" + std::to_string(radius), [radius] {
        // Radius 8 gives 18 texels: two corners of 8 and a middle of 2 that can stretch.
        int size = radius * 2 + 2;
        float c = size * 0.5f, h = size * 0.5f;
        auto tex = Paint("rounded" + std::to_string(radius), size, size,
                         [=](float x, float y) { return EdgeCoverage(RoundedBox(x, y, c, c, h, h, radius)); });
        float b = static_cast<float>(radius);
        return Sprite::Create(tex, Vec4(b, b, b, b), "rounded");
    });
}

std::shared_ptr<Sprite> SoftShadow(int radius, int blur) {
    radius = std::max(1, radius);
    blur = std::max(1, blur);
    return Cached("shadow" + std::to_string(radius) + "_" + std::to_string(blur), [radius, blur] {
        // The border must hold both corner and blur. Radius 8 and blur 4 give an edge of 12, a
        // size of 26 and a box of half size 9, which leaves 4 texels around it for the fade.
        int edge = radius + blur;
        int size = edge * 2 + 2;
        float c = size * 0.5f, h = size * 0.5f - blur;
        auto tex = Paint("shadow" + std::to_string(radius) + "_" + std::to_string(blur), size, size, [=](float x, float y) {
            float d = RoundedBox(x, y, c, c, h, h, static_cast<float>(radius));
            // The fade is centred on the box's edge: with blur 4, alpha is 1 at 2 texels inside,
            // 0.5 on the edge and 0 at 2 texels outside. The cubic below flattens both ends so no
            // crease shows.
            float t = std::clamp(0.5f - d / blur, 0.0f, 1.0f);
            return t * t * (3 - 2 * t);
        });
        float b = static_cast<float>(edge);
        return Sprite::Create(tex, Vec4(b, b, b, b), "shadow");
    });
}

std::shared_ptr<Sprite> Circle(int diameter) {
    diameter = std::max(2, diameter);
    float r = diameter * 0.5f;
    return FromDistance("circle", diameter, [r](float x, float y) {
        // The radius is one texel short of the half size, which leaves room for the soft edge:
        // diameter 32 draws a circle of radius 15.
        return std::sqrt((x - r) * (x - r) + (y - r) * (y - r)) - (r - 1);
    });
}

std::shared_ptr<Sprite> CheckMark(int size) {
    size = std::max(8, size);
    float s = static_cast<float>(size), w = s * 0.09f;
    return FromDistance("check", size, [s, w](float x, float y) {
        // The smaller distance joins two strokes that share a point, and subtracting w, half the
        // stroke width, rounds the ends and the joint. At size 100 the strokes are 18 texels
        // thick.
        return std::min(SegmentDistance(x, y, s * 0.2f, s * 0.52f, s * 0.42f, s * 0.3f),
                        SegmentDistance(x, y, s * 0.42f, s * 0.3f, s * 0.8f, s * 0.72f)) -
               w;
    });
}

std::shared_ptr<Sprite> Chevron(int size) {
    size = std::max(8, size);
    float s = static_cast<float>(size), w = s * 0.08f;
    return FromDistance("chevron", size, [s, w](float x, float y) {
        // Rows run from the bottom up, so the shared point at 0.34 lies below the ends at 0.62 and
        // the chevron points down.
        return std::min(SegmentDistance(x, y, s * 0.22f, s * 0.62f, s * 0.5f, s * 0.34f),
                        SegmentDistance(x, y, s * 0.5f, s * 0.34f, s * 0.78f, s * 0.62f)) -
               w;
    });
}

}  // namespace UiSprites
