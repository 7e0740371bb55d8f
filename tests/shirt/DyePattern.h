#pragma once
// Measures of a tie-dye pattern on the picture dyehouse-dye writes with --unfolded: the shirt opened and
// washed, seen from above (512x512, the cloth's 3 units across, background 0xffe3d3), bands off, resist
// marks and shading in. Each measure answers one question a tie-dyer asks of a shirt:
//   ArmTurn      how far the colours' arms wind between the inner and the outer half (spiral)
//   BestArms     how plainly the colours lie in winding arms about a point (each of the sunburst's
//                rosettes)
//   Banding      how much more the colour changes across one family of lines than along it
//                (rings for the bullseye, rows for the stripes, Vs for the chevron, hearts for the heart)
//   Repeat       how much more alike the picture is to itself shifted by its repeat than by other shifts
//                (the itajime's kaleidoscope)
//   Resist       how much of the dyed shirt the white lines take, and how much their width varies
#include "platform/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace DyePattern {
constexpr float kPi = 3.14159265358979f;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

// The picture in its own coordinates: pixel (x, y) with y up, as Image stores its rows.
class Picture {
public:
    explicit Picture(const Image& image) : image_(image) {}
    int Size() const { return image_.Width; }
    Rgb At(int x, int y) const {
        const uint8_t* t = image_.Texel(x, y);
        return {t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f};
    }
    bool OnShirt(int x, int y) const {
        const Rgb c = At(x, y);
        return std::abs(c.r - 1.0f) + std::abs(c.g - 0xe3 / 255.0f) + std::abs(c.b - 0xd3 / 255.0f) > 0.03f;
    }
    // The middle of the body (texture 0.5, 0.47), where the spiral is pinched and the bullseye pulled up.
    float CentreX() const { return 0.5f * static_cast<float>(Size()); }
    float CentreY() const { return 0.47f * static_cast<float>(Size()); }

private:
    const Image& image_;
};

inline float Chroma(Rgb c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}
// Hue in degrees 0..360.
inline float Hue(Rgb c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    if (d < 1e-6f) return 0;
    float h = mx == c.r ? (c.g - c.b) / d : mx == c.g ? 2 + (c.b - c.r) / d : 4 + (c.r - c.g) / d;
    h *= 60;
    return h < 0 ? h + 360 : h;
}
inline float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
}
// Cloth the dye did not reach: light and nearly grey.
inline bool Pale(Rgb c) {
    return std::min({c.r, c.g, c.b}) > 0.66f && Chroma(c) < 0.22f;
}
inline bool Dyed(Rgb c) {
    return Chroma(c) > 0.25f;
}

// Of each dye (by hue), the turn of its colour's centre of mass about the middle between the inner and
// the outer half of the dyed shirt (split halfway out to where the dye reaches), in degrees;
// the smallest over the dyes that show in both halves. Negative when no dye shows in both.
inline float ArmTurn(const Picture& p, const std::vector<Rgb>& dyes) {
    struct Pixel {
        float radius, angle;
        int dye;
    };
    std::vector<Pixel> pixels;
    std::vector<float> hues;
    for (const Rgb& d : dyes) hues.push_back(Hue(d));
    for (int y = 0; y < p.Size(); ++y)
        for (int x = 0; x < p.Size(); ++x) {
            if (!p.OnShirt(x, y)) continue;
            const Rgb c = p.At(x, y);
            if (!Dyed(c)) continue;
            int best = -1;
            float nearest = 25;
            for (size_t k = 0; k < hues.size(); ++k)
                if (HueDistance(Hue(c), hues[k]) < nearest) nearest = HueDistance(Hue(c), hues[best = static_cast<int>(k)]);
            if (best < 0) continue;
            const float dx = static_cast<float>(x) - p.CentreX(), dy = static_cast<float>(y) - p.CentreY();
            pixels.push_back({std::hypot(dx, dy), std::atan2(dy, dx), best});
        }
    if (pixels.empty()) return -1;
    std::vector<float> radii;
    for (const Pixel& px : pixels) radii.push_back(px.radius);
    const size_t reach = radii.size() * 95 / 100;
    std::nth_element(radii.begin(), radii.begin() + static_cast<long>(reach), radii.end());
    const float split = radii[reach] * 0.5f;
    float least = 1e9f;
    for (size_t k = 0; k < dyes.size(); ++k) {
        float sx[2] = {0, 0}, sy[2] = {0, 0};
        int n[2] = {0, 0};
        for (const Pixel& px : pixels) {
            if (px.dye != static_cast<int>(k)) continue;
            const int half = px.radius < split ? 0 : 1;
            sx[half] += std::cos(px.angle);
            sy[half] += std::sin(px.angle);
            ++n[half];
        }
        if (n[0] < 50 || n[1] < 50) continue;
        float turn = std::atan2(sy[1], sx[1]) - std::atan2(sy[0], sx[0]);
        turn = std::remainder(turn, 2 * kPi);
        least = std::min(least, std::abs(turn) * 180 / kPi);
    }
    return least > 1e8f ? -1 : least;
}

// Colour change across the lines of a family over the change along them: the shirt is cut into cells
// by `Line` (which line of the family, 0..lines-1) and `Place` (where along it, 0..places-1); the mean
// colours of the cells vary between lines (the variance of the lines' means) and along a line (the
// variance of a line's cells about its mean, averaged over the lines). Cells with few shirt pixels are
// left out, so the shirt's outline does not count.
template <typename LineOf, typename PlaceOf>
float Banding(const Picture& p, int lines, int places, LineOf line, PlaceOf place) {
    struct Cell {
        Rgb sum;
        int n = 0;
    };
    std::vector<Cell> cells(static_cast<size_t>(lines * places));
    for (int y = 0; y < p.Size(); ++y)
        for (int x = 0; x < p.Size(); ++x) {
            if (!p.OnShirt(x, y)) continue;
            const int i = line(x, y), j = place(x, y);
            if (i < 0 || j < 0 || i >= lines || j >= places) continue;
            Cell& c = cells[static_cast<size_t>(i * places + j)];
            const Rgb v = p.At(x, y);
            c.sum.r += v.r;
            c.sum.g += v.g;
            c.sum.b += v.b;
            ++c.n;
        }
    auto dist2 = [](Rgb a, Rgb b) { return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b); };
    std::vector<Rgb> means;
    float along = 0;
    int alongCount = 0;
    for (int i = 0; i < lines; ++i) {
        std::vector<Rgb> row;
        for (int j = 0; j < places; ++j) {
            const Cell& c = cells[static_cast<size_t>(i * places + j)];
            if (c.n < 40) continue;
            row.push_back({c.sum.r / static_cast<float>(c.n), c.sum.g / static_cast<float>(c.n), c.sum.b / static_cast<float>(c.n)});
        }
        if (row.size() < 3) continue;
        Rgb m;
        for (const Rgb& v : row) m = {m.r + v.r, m.g + v.g, m.b + v.b};
        const float k = 1.0f / static_cast<float>(row.size());
        m = {m.r * k, m.g * k, m.b * k};
        for (const Rgb& v : row) along += dist2(v, m) * k;
        ++alongCount;
        means.push_back(m);
    }
    if (means.size() < 3 || alongCount == 0) return 0;
    Rgb all;
    for (const Rgb& v : means) all = {all.r + v.r, all.g + v.g, all.b + v.b};
    const float k = 1.0f / static_cast<float>(means.size());
    all = {all.r * k, all.g * k, all.b * k};
    float across = 0;
    for (const Rgb& v : means) across += dist2(v, all) * k;
    return across / std::max(along / static_cast<float>(alongCount), 1e-6f);
}

// Rings about the middle: which ring (of `rings`, `width` pixels each) and where round it (of `places`).
inline float RingBanding(const Picture& p, int rings, float width, int places) {
    return Banding(
        p, rings, places,
        [&](int x, int y) { return static_cast<int>(std::hypot(x - p.CentreX(), y - p.CentreY()) / width); },
        [&](int x, int y) {
            const float a = std::atan2(y - p.CentreY(), x - p.CentreX());
            return std::min(places - 1, static_cast<int>((a + kPi) / (2 * kPi) * static_cast<float>(places)));
        });
}
// Rows across the shirt: which row (of `cell` pixels) and where along it.
inline float RowBanding(const Picture& p, int cell) {
    const int n = p.Size() / cell;
    return Banding(p, n, n, [&](int, int y) { return y / cell; }, [&](int x, int) { return x / cell; });
}

// V lines pointing down from the middle (the chevron): which line (of `cell` pixels, measured up the
// middle), lines rising by `slope` to each side, and where along it.
inline float ChevronBanding(const Picture& p, int cell, float slope) {
    const int n = p.Size() / cell;
    return Banding(
        p, 2 * n, n,
        [&](int x, int y) {
            return static_cast<int>((static_cast<float>(y) - slope * std::abs(static_cast<float>(x) - p.CentreX())) / static_cast<float>(cell)) + n;
        },
        [&](int x, int) { return x / cell; });
}

// Arms winding out from (cx, cy) within `reach` pixels: the shirt there cut into `arms` arms, each
// turning by `turn` radians from the middle out to the reach, and each arm into `places` steps out. The
// banding of the turn that shows the arms best, and that turn.
struct Arms {
    float Banding = 0, Turn = 0;
};
inline Arms BestArms(const Picture& p, float cx, float cy, float reach, int arms = 12, int places = 4) {
    Arms best;
    for (int k = -8; k <= 8; ++k) {
        const float turn = static_cast<float>(k) * kPi / 8;
        const float value = Banding(
            p, arms, places,
            [&](int x, int y) {
                const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy, r = std::hypot(dx, dy);
                if (r > reach) return -1;
                float a = std::atan2(dy, dx) + turn * r / reach;
                a -= 2 * kPi * std::floor(a / (2 * kPi));
                return std::min(arms - 1, static_cast<int>(a / (2 * kPi) * static_cast<float>(arms)));
            },
            [&](int x, int y) {
                return static_cast<int>(std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / reach * static_cast<float>(places));
            });
        if (value > best.Banding) best = {value, turn};
    }
    return best;
}

// The mean colour difference between the shirt and itself shifted by `shift` pixels along `degrees`
// (both ends on the shirt), over shifts from `from` to `to` pixels: the median of them over the least.
// A pattern that repeats along that way dips at its repeat; one that does not, or that runs straight
// along it, stays level.
inline float Repeat(const Picture& p, float degrees, int from, int to) {
    const float dx = std::cos(degrees * kPi / 180), dy = std::sin(degrees * kPi / 180);
    std::vector<float> differences;
    for (int shift = from; shift <= to; shift += 2) {
        const int sx = static_cast<int>(std::lround(dx * static_cast<float>(shift)));
        const int sy = static_cast<int>(std::lround(dy * static_cast<float>(shift)));
        float sum = 0;
        int n = 0;
        for (int y = 0; y < p.Size(); y += 2)
            for (int x = 0; x < p.Size(); x += 2) {
                const int x2 = x + sx, y2 = y + sy;
                if (x2 < 0 || y2 < 0 || x2 >= p.Size() || y2 >= p.Size()) continue;
                if (!p.OnShirt(x, y) || !p.OnShirt(x2, y2)) continue;
                const Rgb a = p.At(x, y), b = p.At(x2, y2);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++n;
            }
        if (n > 2000) differences.push_back(sum / static_cast<float>(n));
    }
    if (differences.size() < 5) return 0;
    const float least = *std::min_element(differences.begin(), differences.end());
    std::nth_element(differences.begin(), differences.begin() + static_cast<long>(differences.size() / 2), differences.end());
    return differences[differences.size() / 2] / std::max(least, 1e-6f);
}

struct ResistLines {
    float Share = 0;      // of the shirt's dyed and pale pixels, the pale ones (lines and patches)
    float WidthSpread = 0;  // spread of the lines' widths along their middles: deviation over mean
};
// The white lines within the dyed cloth. Widths are read off a distance transform of the pale pixels:
// along a line's middle the distance to the dye is half its width there. Pale patches wider than
// `widest` pixels (cloth the dye never reached) are left out of the widths.
inline ResistLines Resist(const Picture& p, int widest = 16) {
    const int n = p.Size();
    std::vector<int> d(static_cast<size_t>(n * n), 0);
    int pale = 0, dyed = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!p.OnShirt(x, y)) continue;
            const Rgb c = p.At(x, y);
            if (Pale(c)) {
                ++pale;
                d[static_cast<size_t>(y * n + x)] = 1 << 20;
            } else if (Dyed(c)) {
                ++dyed;
            }
        }
    // Chamfer distance (3-4) to the nearest pixel that is not pale, two passes.
    auto at = [&](int x, int y) -> int& { return d[static_cast<size_t>(y * n + x)]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int& v = at(x, y);
            if (!v) continue;
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) v = std::min(v, at(x, y - 1) + 3);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
            if (x + 1 < n && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
        }
    for (int y = n - 1; y >= 0; --y)
        for (int x = n - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (!v) continue;
            if (x + 1 < n) v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < n) v = std::min(v, at(x, y + 1) + 3);
            if (x + 1 < n && y + 1 < n) v = std::min(v, at(x + 1, y + 1) + 4);
            if (x > 0 && y + 1 < n) v = std::min(v, at(x - 1, y + 1) + 4);
        }
    // The middles: pale pixels at least as far from the dye as all eight neighbours.
    std::vector<float> widths;
    for (int y = 1; y + 1 < n; ++y)
        for (int x = 1; x + 1 < n; ++x) {
            const int v = at(x, y);
            if (!v || v > widest * 3 / 2) continue;
            bool ridge = true;
            for (int j = -1; j <= 1 && ridge; ++j)
                for (int i = -1; i <= 1; ++i)
                    if (at(x + i, y + j) > v) ridge = false;
            if (ridge) widths.push_back(2.0f * static_cast<float>(v) / 3.0f);
        }
    ResistLines r;
    r.Share = pale + dyed > 0 ? static_cast<float>(pale) / static_cast<float>(pale + dyed) : 0;
    if (widths.size() < 20) return r;
    float mean = 0, var = 0;
    for (float w : widths) mean += w;
    mean /= static_cast<float>(widths.size());
    for (float w : widths) var += (w - mean) * (w - mean);
    var /= static_cast<float>(widths.size());
    r.WidthSpread = std::sqrt(var) / mean;
    return r;
}
}  // namespace DyePattern
