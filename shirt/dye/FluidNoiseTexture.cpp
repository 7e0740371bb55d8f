/*
 * Builds each channel from periodic gradient noise, summed over octaves and then stretched to the
 * full byte range. The lattice wraps at a whole number of cells, which is what makes the picture
 * tile. Create runs Generate through the image cache and wraps the result in a repeating texture;
 * Shared keeps one such texture for the whole program.
 */
#include "shirt/dye/FluidNoiseTexture.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/render/CachedImage.h"

namespace {
// Gradient noise that repeats every (periodX, periodY) lattice cells.
class PeriodicNoise {
public:
    // The seed fixes both the unit gradients and the shuffled table that spreads them over the
    // lattice.
    explicit PeriodicNoise(uint32_t seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> angle(0.0f, 2 * kPi);
        for (auto& g : gradients_) {
            float a = angle(rng);
            g = {std::cos(a), std::sin(a)};
        }
        for (int i = 0; i < kTable; ++i) perm_[i] = i;
        std::shuffle(perm_.begin(), perm_.begin() + kTable, rng);
    }

    // x, y in lattice cells; about -0.7..0.7.
    float At(float x, float y, int periodX, int periodY) const {
        int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - x0, fy = y - y0;
        auto dot = [&](int ix, int iy, float dx, float dy) {
            // Wrapping the corner makes the noise repeat: with period 4, corner 4 takes the
            // gradient of corner 0.
            const Vec2& g = Gradient(Wrap(ix, periodX), Wrap(iy, periodY));
            return g.x * dx + g.y * dy;
        };
        float n00 = dot(x0, y0, fx, fy), n10 = dot(x0 + 1, y0, fx - 1, fy);
        float n01 = dot(x0, y0 + 1, fx, fy - 1), n11 = dot(x0 + 1, y0 + 1, fx - 1, fy - 1);
        float u = Fade(fx), v = Fade(fy);
        return std::lerp(std::lerp(n00, n10, u), std::lerp(n01, n11, u), v);
    }

private:
    static constexpr int kTable = 256;
    // The second modulo brings negative cells into range: -1 with period 4 gives -1 + 4 = 3.
    static int Wrap(int i, int period) { return ((i % period) + period) % period; }
    // Runs from 0 to 1 with no slope at either end, so cells join without visible creases.
    static float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    // The mask of 255 matches kTable at 256; change both together.
    const Vec2& Gradient(int x, int y) const { return gradients_[perm_[(perm_[x & 255] + y) & 255]]; }

    std::array<Vec2, kTable> gradients_;
    std::array<int, kTable> perm_;
};

// Fractal sum over `octaves`, each twice the frequency of the one before; periods stay whole so the
// sum tiles. u, v in 0..1 over the tile.
float Fractal(const PeriodicNoise& noise, float u, float v, int periodX, int periodY, int octaves) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * noise.At(u * periodX, v * periodY, periodX, periodY);
        norm += amplitude;
        amplitude *= 0.5f;
        // The period must double along with the frequency, or the finer octaves would not meet at
        // the tile's edge.
        periodX *= 2;
        periodY *= 2;
    }
    // Dividing by the summed amplitudes (1.875 for four octaves) keeps the range the same for any
    // octave count.
    return sum / norm;
}

// Stretches a channel to span 0..1.
void Normalise(std::vector<float>& values) {
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // The lower bound avoids a division by zero on a flat channel, which comes out all 0.
    float low = *lo, range = std::max(*hi - *lo, 1e-6f);
    for (float& v : values) v = (v - low) / range;
}
}  // namespace

Image FluidNoiseTexture::Generate(int size, uint32_t seed) {
    // Rounds down to a multiple of 64, at least 64: 200 becomes 192 and 10 becomes 64.
    size = std::max(64, size / 64 * 64);
    const PeriodicNoise blobs(seed), grain(seed + 1), warp(seed + 2), blobs2(seed + 3);
    const size_t count = static_cast<size_t>(size) * size;
    std::vector<float> channels[4];
    for (auto& c : channels) c.resize(count);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            const size_t i = static_cast<size_t>(y) * size + x;
            channels[0][i] = Fractal(blobs, u, v, 4, 4, 4);
            channels[1][i] = Fractal(grain, u, v, 16, 16, 2);
            // Threads: streaks along x and along y, each wobbling a little.
            const float along = Fractal(warp, u, v, 2, 24, 1);
            // Swapping u and v turns the same streaks by a quarter, giving the second thread
            // direction.
            const float across = Fractal(warp, v, u, 2, 24, 1);
            channels[2][i] = along + across;
            channels[3][i] = Fractal(blobs2, u, v, 4, 4, 3);
        }
    }
    Image image(size, size, 4);
    for (int c = 0; c < 4; ++c) {
        Normalise(channels[c]);
        for (size_t i = 0; i < count; ++i)
            image.Pixels[i * 4 + c] = static_cast<uint8_t>(std::lround(channels[c][i] * 255.0f));
    }
    return image;
}

std::shared_ptr<Texture2D> FluidNoiseTexture::Create(int size, uint32_t seed) {
    // The key holds both arguments, so each size and seed has its own cached picture.
    auto texture = Texture2D::FromImage(CachedImage(
        "fluid-noise-" + std::to_string(size) + "-" + std::to_string(seed), [&] { return Generate(size, seed); }));
    texture->Name = "FluidNoise";
    texture->SetWrapMode(WrapMode::Repeat);
    texture->SetFilterMode(FilterMode::Bilinear);
    return texture;
}

std::shared_ptr<Texture2D> FluidNoiseTexture::Shared() {
    static std::shared_ptr<Texture2D> texture = Create();
    return texture;
}
