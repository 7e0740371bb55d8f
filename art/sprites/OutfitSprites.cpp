#include "art/sprites/OutfitSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/ui/UiSprites.h"

namespace {
// Signed distance to a box centred at (cx, cy) with half sizes (hx, hy), turned by `angle` radians and
// rounded by r.
float Box(float x, float y, float cx, float cy, float hx, float hy, float angle = 0, float r = 0) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float px = (x - cx) * c + (y - cy) * s, py = -(x - cx) * s + (y - cy) * c;
    const float qx = std::abs(px) - hx + r, qy = std::abs(py) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}
}  // namespace

namespace OutfitSprites {
std::shared_ptr<Sprite> Garment(const std::string& sprite, int size) {
    size = std::max(16, size);
    const float u = static_cast<float>(size) / 100.0f;  // drawn on a 100 x 100 grid, y up
    const bool crop = sprite == "outfit_crop", hoodie = sprite == "outfit_hoodie", dress = sprite == "outfit_dress";
    const bool tank = sprite == "outfit_tank" || dress;
    const bool longSleeve = sprite == "outfit_longsleeve" || hoodie;
    const std::string key = crop || hoodie || dress || tank || longSleeve ? sprite : "outfit_tee";
    return UiSprites::FromDistance(key, size, [=](float px, float py) {
        const float x = px / u, y = py / u;
        // The body: shorter for the crop top, flaring to a hem near the bottom for the dress.
        float d = crop ? Box(x, y, 50, 60, 22, 18, 0, 5) : Box(x, y, 50, 44, 22, 34, 0, 5);
        if (dress) {
            const float w = 18 + (56 - y) * 0.45f;
            d = std::min(Box(x, y, 50, 66, 17, 14, 0, 4), std::max(std::abs(x - 50) - w, std::abs(y - 30) - 26));
        }
        if (hoodie) d = std::min(d, std::hypot(x - 50, y - 82) - 13);  // the hood behind the neck
        if (tank) {
            for (float sx : {-1.0f, 1.0f}) d = std::min(d, Box(x, y, 50 + sx * 15, 80, 5, 10, 0, 3));
            // Deep arm holes.
            for (float sx : {-1.0f, 1.0f}) d = std::max(d, -(std::hypot(x - (50 + sx * 28), y - 70) - 12));
            d = std::max(d, -(std::hypot(x - 50, y - 80) - 10));
        } else {
            const float length = longSleeve ? 30 : 13;
            const float angle = longSleeve ? 1.05f : 0.75f;
            for (float sx : {-1.0f, 1.0f}) {
                // A sleeve from the shoulder, hanging outwards.
                const float cx = 50 + sx * (24 + std::sin(angle) * length * 0.5f);
                const float cy = 70 - std::cos(angle) * length * 0.5f;
                d = std::min(d, Box(x, y, cx, cy, 9, length * 0.5f + 6, sx * angle, 4));
            }
            d = std::max(d, -(std::hypot(x - 50, y - (hoodie ? 76 : 80)) - (hoodie ? 6 : 9)));  // the neck
        }
        return d * u;
    });
}

std::shared_ptr<Sprite> ForIcon(const ItemIcon& icon) {
    return Garment(icon.Sprite, 160);
}
}  // namespace OutfitSprites
