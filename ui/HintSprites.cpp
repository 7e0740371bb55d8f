#include "ui/HintSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/render/CachedImage.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiSprites.h"
#include "platform/core/Math.h"

namespace {

// A size x size sprite whose texel colours are colour(x + 0.5, y + 0.5) (straight alpha), made once.
std::shared_ptr<Sprite> Painted(const std::string& key, int size, const std::function<Color(float, float)>& colour) {
    return UiSprites::Cached("hint:" + key + std::to_string(size), [&] {
        auto paint = [key, size, colour] {
            return CachedImage("hint-" + key + std::to_string(size), [&] {
                Image painted(size, size, 4);
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) {
                        Color c = colour(x + 0.5f, y + 0.5f);
                        uint8_t* t = painted.Texel(x, y);
                        const float v[4] = {c.r, c.g, c.b, c.a};
                        for (int i = 0; i < 4; ++i)
                            t[i] = static_cast<uint8_t>(std::lround(std::clamp(v[i], 0.0f, 1.0f) * 255));
                    }
                return painted;
            });
        };
        auto texture = Texture2D::FromImage(paint());
        texture->DropPixelsOnUpload(paint);
        return Sprite::Create(texture, Vec4(0.0f), key);
    });
}

using UiSprites::Box;
using UiSprites::Capsule;

// `top` over `bottom` with `top`'s alpha (straight alpha, both possibly translucent).
Color Over(Color top, Color bottom) {
    float a = top.a + bottom.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

Color WithAlpha(Color c, float a) {
    c.a *= a;
    return c;
}
}  // namespace

namespace HintSprites {

std::shared_ptr<Sprite> Hand(int size) {
    size = std::max(32, size);
    const float s = static_cast<float>(size);
    const Color ink = Color::FromHex(0x3D3552), skin = Color::FromHex(0xFFE1CC), shade = Color::FromHex(0xF2BFA3);
    const Color cuff = Color::FromHex(0x4D9DE0), cuffShade = Color::FromHex(0x3B7FBA);
    const float line = s * 0.028f;  // outline width
    return Painted("hand", size, [=](float x, float y) {
        const float tx = HandTip.x * s;
        // The hand: index finger up, three fingers curled into knuckles, the thumb across the palm.
        float finger = Capsule(x, y, tx, s * 0.56f, tx, s * 0.885f, s * 0.068f);
        float palm = Box(x, y, s * 0.53f, s * 0.40f, s * 0.19f, s * 0.17f, s * 0.09f);
        float k1 = Capsule(x, y, s * 0.54f, s * 0.50f, s * 0.54f, s * 0.56f, s * 0.064f);
        float k2 = Capsule(x, y, s * 0.655f, s * 0.47f, s * 0.655f, s * 0.52f, s * 0.060f);
        float k3 = Capsule(x, y, s * 0.755f, s * 0.43f, s * 0.755f, s * 0.47f, s * 0.052f);
        float thumb = Capsule(x, y, s * 0.40f, s * 0.30f, s * 0.275f, s * 0.45f, s * 0.062f);
        float hand = std::min({finger, palm, k1, k2, k3, thumb});
        // The sleeve cuff under the wrist.
        float sleeve = Box(x, y, s * 0.55f, s * 0.13f, s * 0.17f, s * 0.085f, s * 0.035f);
        Color out{0, 0, 0, 0};
        auto layer = [&](float d, Color fill) {
            // An outlined shape: ink in a band `line` wide along its edge, the fill inside.
            Color c = WithAlpha(ink, UiSprites::EdgeCoverage(d));
            c = Over(WithAlpha(fill, UiSprites::EdgeCoverage(d + line)), c);
            out = Over(c, out);
        };
        layer(sleeve, y < s * 0.10f ? cuffShade : cuff);
        // A soft shade on the palm's lower right gives it some roundness.
        float light = std::clamp((x - s * 0.45f) / (s * 0.3f) + (s * 0.4f - y) / (s * 0.3f), 0.0f, 1.0f);
        Color palmColour = {skin.r + (shade.r - skin.r) * light * 0.6f, skin.g + (shade.g - skin.g) * light * 0.6f,
                            skin.b + (shade.b - skin.b) * light * 0.6f, 1};
        layer(hand, palmColour);
        // Creases where a curled finger or the thumb lies over the palm or the next finger.
        if (hand < -line) {
            const float parts[4] = {k1, k2, k3, thumb};
            float crease = 1e9f;
            for (int i = 0; i < 4; ++i) {
                float under = palm;
                for (int j = 0; j < 3; ++j)
                    if (j != i && i != 3) under = std::min(under, parts[j]);
                if (under < 0) crease = std::min(crease, std::abs(parts[i]));
            }
            out = Over(WithAlpha(ink, UiSprites::EdgeCoverage(crease - line * 0.4f) * 0.85f), out);
        }
        // A nail on the fingertip.
        float nail = Box(x, y, tx, s * 0.855f, s * 0.035f, s * 0.04f, s * 0.03f);
        out = Over(WithAlpha(Color::FromHex(0xFFF3EA), UiSprites::EdgeCoverage(nail)), out);
        return out;
    });
}

std::shared_ptr<Sprite> Coin(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), c = s * 0.5f, r = s * 0.5f - 1;
    const Color rim = Color::FromHex(0xE09A1E), face = Color::FromHex(0xFFC93C), star = Color::FromHex(0xFFE58A);
    return Painted("coin", size, [=](float x, float y) {
        float dx = x - c, dy = y - c, d = std::sqrt(dx * dx + dy * dy);
        Color out = WithAlpha(rim, UiSprites::EdgeCoverage(d - r));
        out = Over(WithAlpha(face, UiSprites::EdgeCoverage(d - r * 0.78f)), out);
        // A five-pointed star: radius alternating between the points and the notches.
        float angle = std::atan2(dy, dx) - kPi * 0.5f;
        float k = std::fmod(std::abs(angle) + 2 * kPi, 2 * kPi / 5) / (2 * kPi / 5);
        float edge = r * (0.22f + 0.26f * std::abs(1 - 2 * k));
        out = Over(WithAlpha(star, UiSprites::EdgeCoverage(d - edge)), out);
        // A glint at the upper left.
        float glint = std::sqrt((x - c + r * 0.42f) * (x - c + r * 0.42f) + (y - c - r * 0.42f) * (y - c - r * 0.42f));
        out = Over(WithAlpha(Color::White(), UiSprites::EdgeCoverage(glint - r * 0.1f) * 0.8f * out.a), out);
        return out;
    });
}

std::shared_ptr<Sprite> Arrow(int size, char direction) {
    size = std::max(8, size);
    const float s = static_cast<float>(size), w = s * 0.1f;
    // Drawn pointing down, then turned: (x, y) is looked up in the downward picture.
    return UiSprites::FromDistance(std::string("arrow") + direction, size, [s, w, direction](float x, float y) {
        float u = x, v = y;
        if (direction == 'u') v = s - y;
        if (direction == 'l') u = y, v = x;
        if (direction == 'r') u = y, v = s - x;
        return std::min(UiSprites::SegmentDistance(u, v, s * 0.18f, s * 0.62f, s * 0.5f, s * 0.3f),
                        UiSprites::SegmentDistance(u, v, s * 0.5f, s * 0.3f, s * 0.82f, s * 0.62f)) -
               w;
    });
}

}  // namespace HintSprites
